// Copying and saving the picture: the context menu on the picture, Ctrl+C and Ctrl+S in the view
// window, during a run, and a save that fails.
#include "appfixture.h"
#include "picturedialogs.h"
#include "programidentity.h"
#include "widgettest.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// The image's pixels, row by row, against the surface's bytes: blue, green, red.
bool SameAsSurface(const QImage& image, const TPixelSurface& surface) {
    if (image.size() != QSize(surface.Width(), surface.Height())) return false;
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    for (int r = 0; r < surface.Height(); ++r) {
        if (std::memcmp(bgr.constScanLine(r), surface.Row(r), 3 * std::size_t(surface.Width())) !=
            0) {
            return false;
        }
    }
    return true;
}

} // namespace

class TestPicture : public QObject {
    Q_OBJECT
    TAppFixture app;
    std::unique_ptr<QTemporaryDir> temporary;
    QDir folder;
    QStringList suggested; // paths the save dialog was opened with
    QStringList notices;   // messages of failed saves
    // What the user answers in the save dialog: a path, or nothing for Cancel.
    std::function<QString()> answer;
    TSavePathAsker fileDialog;     // the program's own
    TSaveFailureNotice failureBox; // the program's own

    static constexpr int kShowPanel = 5; // after Copy, Save, Print, Copy link and a separator

    // How the user asks for each action: the menu's entry, or its key.
    void Ask(const QString& how, int action) {
        if (how == QLatin1String("menu")) {
            QMenu* menu = RightClick(QPoint(250, 250));
            QVERIFY(menu != nullptr);
            menu->actions().at(action)->trigger();
            menu->close();
        } else {
            QVERIFY(Activate(Draw3D));
            if (action == kShowPanel) {
                QTest::keyClick(Draw3D, Qt::Key_F9);
            } else {
                QTest::keyClick(Draw3D, action == 0 ? Qt::Key_C : Qt::Key_S, Qt::ControlModifier);
            }
        }
    }

  private slots:
    // As the program names itself: the application name is the desktop id.
    void initTestCase() { SetProgramIdentity(); }

    void init() {
        app.SetUp();
        temporary = std::make_unique<QTemporaryDir>();
        QVERIFY(temporary->isValid());
        folder = QDir(temporary->path());
        suggested.clear();
        notices.clear();
        answer = [this] { return folder.filePath(QStringLiteral("worksheet.png")); };
        TSavePathAsker previous =
            SetSavePathAsker([this](QWidget*, const QString& path, auto chosen) {
                suggested << path;
                const QString answered = answer();
                if (!answered.isEmpty()) chosen(answered);
            });
        if (!fileDialog) fileDialog = previous;
        TSaveFailureNotice previousNotice =
            SetSaveFailureNotice([this](QWidget*, const QString& message) { notices << message; });
        if (!failureBox) failureBox = previousNotice;
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() {
        app.TearDown();
        temporary.reset();
    }

    void aRightClickOnThePictureOffersItsMenu() {
        QMenu* menu = RightClick(QPoint(120, 300));
        QVERIFY(menu != nullptr);
        QStringList entries;
        for (QAction* action : menu->actions()) {
            entries << action->text() + QLatin1Char('|') + action->shortcut().toString();
        }
        QCOMPARE(entries,
                 (QStringList{"Copy picture|Ctrl+C", "Save picture as...|Ctrl+S", "Print...|Ctrl+P",
                              "Copy link|", "|", "Show control panel|F9", "Surface...|Ctrl+I", "|",
                              "Reset view|Home", "Full screen|F11", "Lines up to the edge|", "|",
                              "Help|F1", "About|"}));
        QCOMPARE(menu->pos(), Draw3D->Image->mapToGlobal(QPoint(120, 300)));
        menu->close();
    }

    // The keyboard's menu keys, as everywhere on the desktop: the picture has the focus as soon
    // as its window is active, and the menu opens in its middle.
    void theMenuKeysOpenTheMenu_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier) << true;
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << true;
        QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << false;
        QTest::newRow("Ctrl+F10") << int(Qt::Key_F10) << int(Qt::ControlModifier) << false;
    }

    void theMenuKeysOpenTheMenu() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        QVERIFY(Activate(Draw3D));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Draw3D->Image));
        QTest::keyClick(Draw3D->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(menu != nullptr, opens);
        if (menu == nullptr) return;
        QCOMPARE(menu->actions().value(kShowPanel)->text(), QStringLiteral("Show control panel"));
        QCOMPARE(menu->pos(), Draw3D->Image->mapToGlobal(Draw3D->Image->rect().center()));
        menu->close();
    }

    // The manual page names every entry of the menu and its key.
    void theManualDescribesTheMenu() {
        QFile manual(QStringLiteral(HYPERBOLOID_MANUAL));
        QVERIFY(manual.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString page = QString::fromUtf8(manual.readAll());
        QMenu* menu = RightClick(QPoint(250, 250));
        QVERIFY(menu != nullptr);
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            QVERIFY2(page.contains(QStringLiteral(".B ") + action->text()),
                     qPrintable(action->text()));
            QVERIFY2(page.contains(QStringLiteral(".B ") + action->shortcut().toString()),
                     qPrintable(action->shortcut().toString()));
        }
        menu->close();
        for (const char* key : {"Menu", "Shift+F10"}) {
            QVERIFY2(page.contains(QString::fromLatin1(key)), key);
        }
    }

    // Closing the panel only hides it; the picture's menu or F9 brings it back where it was, in
    // front and active.
    void showControlPanelBringsThePanelBack_data() { asking_data(); }
    void showControlPanelBringsThePanelBack() {
        QFETCH(QString, how);
        Control_Panel->move(40, 300);
        QTRY_COMPARE(Control_Panel->pos(), QPoint(40, 300));
        Control_Panel->close();
        QVERIFY(!Control_Panel->isVisible());
        Ask(how, kShowPanel);
        QVERIFY(Control_Panel->isVisible());
        QCOMPARE(Control_Panel->pos(), QPoint(40, 300));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Control_Panel));
        // Its handlers work as before.
        QTest::mouseClick(Control_Panel->Button1, Qt::LeftButton);
        QCOMPARE(Alfa, 30.0);
    }

    void asking_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu") << "menu";
        QTest::newRow("keys") << "keys";
    }

    void copyPutsThePictureOnTheClipboard_data() { asking_data(); }
    void copyPutsThePictureOnTheClipboard() {
        QFETCH(QString, how);
        Control_Panel->SettingCP(nullptr);
        const TPixelSurface before = Draw3D->Surface;
        Ask(how, 0);
        QVERIFY(SameAsSurface(QGuiApplication::clipboard()->image(), Draw3D->Surface));
        QVERIFY(SameBytes(Draw3D->Surface, before));
        QVERIFY(suggested.isEmpty());
    }

    void saveWritesThePictureAsPng_data() { asking_data(); }
    void saveWritesThePictureAsPng() {
        QFETCH(QString, how);
        Control_Panel->SettingCP(nullptr);
        const TPixelSurface before = Draw3D->Surface;
        Ask(how, 1);
        QCOMPARE(suggested.size(), 1);
        QCOMPARE(QFileInfo(suggested[0]).fileName(), QStringLiteral("hyperboloid.png"));
        QVERIFY(notices.isEmpty());
        const QString path = folder.filePath(QStringLiteral("worksheet.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        file.close();
        // All 500 by 500 pixels, the last column and row too, which the window does not show.
        QVERIFY(SameAsSurface(QImage(path), Draw3D->Surface));
        QVERIFY(SameBytes(Draw3D->Surface, before));
        // The next save starts in the folder of this one.
        Ask(how, 1);
        QCOMPARE(suggested.value(1), folder.filePath(QStringLiteral("hyperboloid.png")));
    }

    // The program's own file dialog: a PNG name suggested, the suffix added to a bare name, and
    // only the view window blocked while it is open.
    void theFileDialogSavesWhereTheUserChooses() {
        SetSavePathAsker(fileDialog);
        Control_Panel->SettingCP(nullptr);
        Ask(QStringLiteral("keys"), 1);
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = Draw3D->findChild<QFileDialog*>()) != nullptr && dialog->isVisible());
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        const QFileInfo offered(dialog->selectedFiles().value(0));
        QCOMPARE(offered.fileName(), QStringLiteral("hyperboloid.png"));
        QVERIFY(offered.dir().exists());
        dialog->selectFile(folder.filePath(QStringLiteral("bare")));
        static_cast<QDialog*>(dialog)->accept();
        QVERIFY(
            SameAsSurface(QImage(folder.filePath(QStringLiteral("bare.png"))), Draw3D->Surface));
        QVERIFY(notices.isEmpty());
    }

    // The name's ending chooses the format, in any case of letters; a name without one is PNG.
    // JPEG is lossy, so only its kind and size are compared.
    void saveWritesTheFormatTheNameAsks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("lossless");
        QTest::newRow("png") << "sheet.png" << QByteArray("png") << true;
        QTest::newRow("jpg") << "sheet.jpg" << QByteArray("jpeg") << false;
        QTest::newRow("JPEG") << "SHEET.JPEG" << QByteArray("jpeg") << false;
        QTest::newRow("bmp") << "sheet.bmp" << QByteArray("bmp") << true;
        QTest::newRow("ppm") << "sheet.ppm" << QByteArray("ppm") << true;
        QTest::newRow("no ending") << "sheet" << QByteArray("png") << true;
        QTest::newRow("dot in the folder's name") << "v1.2/sheet" << QByteArray("png") << true;
    }

    void saveWritesTheFormatTheNameAsks() {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(bool, lossless);
        QVERIFY(folder.mkpath(QStringLiteral("v1.2")));
        Control_Panel->SettingCP(nullptr);
        const QString path = folder.filePath(name);
        answer = [&] { return path; };
        Ask(QStringLiteral("keys"), 1);
        QVERIFY2(notices.isEmpty(), qPrintable(notices.value(0)));
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        const QImage written = reader.read();
        QCOMPARE(written.size(), QSize(500, 500));
        if (lossless) QVERIFY(SameAsSurface(written, Draw3D->Surface));
    }

    // A name whose ending no writer has is refused with a message saying so and naming the
    // endings that can be written; nothing is written under it.
    void aNameOfAFormatNotWrittenIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("gif, which Qt only reads") << "sheet.gif";
        QTest::newRow("pdf") << "sheet.pdf";
        QTest::newRow("a typing slip") << "sheet.pgn";
    }

    void aNameOfAFormatNotWrittenIsRefused() {
        QFETCH(QString, name);
        const QString path = folder.filePath(name);
        answer = [&] { return path; };
        Ask(QStringLiteral("keys"), 1);
        QCOMPARE(notices.size(), 1);
        const QString ending = QFileInfo(name).suffix();
        for (const QString& part :
             {QDir::toNativeSeparators(path),
              QStringLiteral("cannot be written as files ending in .") + ending,
              QStringLiteral(".png"), QStringLiteral(".jpg"), QStringLiteral(".bmp")}) {
            QVERIFY2(notices[0].contains(part), qPrintable(notices[0]));
        }
        QVERIFY(folder.isEmpty());
    }

    // The dialog's filters: PNG first and chosen, then every format written here; choosing one
    // gives the name that format's ending.
    void theFileDialogOffersTheFormatsWritten() {
        SetSavePathAsker(fileDialog);
        Ask(QStringLiteral("keys"), 1);
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = Draw3D->findChild<QFileDialog*>()) != nullptr && dialog->isVisible());
        const QStringList filters = dialog->nameFilters();
        QCOMPARE(filters.value(0), QStringLiteral("PNG image (*.png)"));
        QCOMPARE(dialog->selectedNameFilter(), filters.value(0));
        for (const char* filter :
             {"JPEG image (*.jpg *.jpeg)", "BMP image (*.bmp)", "SVG image (*.svg)"}) {
            QVERIFY2(filters.contains(QString::fromLatin1(filter)), qPrintable(filters.join('|')));
        }
        // As the user chooses: the keyboard on the dialog's list of file types.
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types != nullptr);
        types->setFocus();
        while (types->currentText() != QStringLiteral("JPEG image (*.jpg *.jpeg)")) {
            const int before = types->currentIndex();
            QTest::keyClick(types, Qt::Key_Down);
            QVERIFY(types->currentIndex() != before);
        }
        QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
                 QStringLiteral("hyperboloid.jpg"));
        dialog->selectFile(folder.filePath(QStringLiteral("bare")));
        static_cast<QDialog*>(dialog)->accept();
        QImageReader reader(folder.filePath(QStringLiteral("bare.jpg")));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QVERIFY(notices.isEmpty());
    }

    void cancellingSavesNothing() {
        answer = [] { return QString(); };
        Ask(QStringLiteral("keys"), 1);
        QCOMPARE(suggested.size(), 1);
        QVERIFY(folder.isEmpty());
        QVERIFY(notices.isEmpty());
    }

    // The keys belong to the view window: in a field of the panel Ctrl+C copies the field's text.
    void thePanelKeepsItsOwnKeys() {
        QVERIFY(Activate(Control_Panel));
        Control_Panel->EditA2->setFocus();
        Control_Panel->EditA2->selectAll();
        QTest::keyClick(Control_Panel->EditA2, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(Control_Panel->EditA2, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-3"));
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
        QVERIFY(suggested.isEmpty());
    }

    // During a run: the run goes on while the user chooses a file, and the file holds the
    // picture as it was when the user asked.
    void savingDuringARunKeepsThePictureOfTheRequest() {
        Control_Panel->SettingCP(nullptr);
        std::function<void(const QString&)> pending;
        SetSavePathAsker([&](QWidget*, const QString& path, auto chosen) {
            suggested << path;
            pending = chosen;
        });
        TPixelSurface atRequest;
        bool copiedInRun = false;
        TPaintWatch paints(Draw3D->Image);
        const QString path = folder.filePath(QStringLiteral("run.png"));
        paints.afterPaint = [&](int count) {
            if (count == 10) {
                QTimer::singleShot(0, Draw3D, [&] {
                    Ask(QStringLiteral("menu"), 0);
                    copiedInRun =
                        SameAsSurface(QGuiApplication::clipboard()->image(), Draw3D->Surface);
                    atRequest = Draw3D->Surface;
                    Ask(QStringLiteral("keys"), 1);
                });
            }
            if (count == 40 && pending) pending(path);
        };
        Control_Panel->Hyperboloid(nullptr);
        QCOMPARE(paints.count, 80);
        QVERIFY(app.faults.isEmpty());
        QVERIFY(copiedInRun);
        QCOMPARE(suggested.size(), 1);
        QCOMPARE(atRequest.Width(), 500);
        QVERIFY(SameAsSurface(QImage(path), atRequest));
        QVERIFY(!SameBytes(Draw3D->Surface, atRequest));
    }

    void aFailedSaveIsTold_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("a folder that is a file") << "plain/hyperboloid.png";
        QTest::newRow("a folder that does not exist") << "missing/hyperboloid.png";
    }

    void aFailedSaveIsTold() {
        QFETCH(QString, where);
        QFile plain(folder.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString path = folder.filePath(where);
        answer = [&] { return path; };
        Ask(QStringLiteral("keys"), 1);
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].contains(QDir::toNativeSeparators(path)), qPrintable(notices[0]));
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(app.faults.isEmpty());
    }

    // The program's own failure box: a warning titled as the error box, with the program file's
    // name rather than the desktop id, and modal to the view window only.
    void theFailureBoxIsTitledAndModalAsTheErrorBox() {
        SetSaveFailureNotice(failureBox);
        const QString path = folder.filePath(QStringLiteral("missing/hyperboloid.png"));
        answer = [&] { return path; };
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::WindowModality modality = Qt::NonModal;
        QWidget* parent = nullptr;
        int shown = 0;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            ++shown;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            modality = box->windowModality();
            parent = box->parentWidget();
            box->button(QMessageBox::Ok)->click();
        });
        look.start(10);
        Ask(QStringLiteral("keys"), 1);
        QCOMPARE(shown, 1);
        QCOMPARE(title, QStringLiteral("desktop_tests"));
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(modality, Qt::WindowModal);
        QCOMPARE(parent, static_cast<QWidget*>(Draw3D));
        QVERIFY(app.faults.isEmpty());
    }
};

HYPERBOLOID_WIDGET_TEST(TestPicture, TTestApplication::Widgets)
#include "tst_picture.moc"
