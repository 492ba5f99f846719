#include "picturemenu.h"

#include "controlpanel.h"
#include "draw3d.h"
#include "edgelines.h"
#include "keyshortcuts.h"
#include "panellink.h"
#include "picturedialogs.h"
#include "pictureformats.h"
#include "pictureprint.h"
#include "picturesvg.h"
#include "pixelsurface.h"
#include "surfaceimage.h"
#include "surfacewindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMenu>
#include <QSaveFile>
#include <QStandardPaths>

TPictureMenu::TPictureMenu(TDraw3D* view, TControl_Panel* panel)
    : QObject(view), view_(view), image_(view->Image), panel_(panel) {
    copy_ = new QAction(QCoreApplication::translate("PictureMenu", "Copy picture"), this);
    copy_->setShortcut(KeySequence("copy"));
    save_ = new QAction(QCoreApplication::translate("PictureMenu", "Save picture as..."), this);
    save_->setShortcut(KeySequence("save"));
    print_ = new QAction(QCoreApplication::translate("PictureMenu", "Print..."), this);
    print_->setShortcut(KeySequence("print"));
    copyLink_ = new QAction(QCoreApplication::translate("PictureMenu", "Copy link"), this);
    edgeLines_ = new QAction(QCoreApplication::translate("Picture", "Lines up to the edge"), this);
    edgeLines_->setCheckable(true);
    connect(edgeLines_, &QAction::triggered, this, [this](bool on) {
        SetEdgeLines(*view_, on);
        // Refused while a message box is open: the entry shows the switch as it stands.
        edgeLines_->setChecked(view_->EdgeLines);
    });
    // F9 shows or hides a side panel in many desktop programs; here it can only show it.
    showPanel_ =
        new QAction(QCoreApplication::translate("PictureMenu", "Show control panel"), this);
    showPanel_->setShortcut(KeySequence("showPanel"));
    // I for information: the surface named and measured.
    surface_ = new QAction(QCoreApplication::translate("PictureMenu", "Surface..."), this);
    surface_->setShortcut(KeySequence("surface"));
    for (QAction* action : {copy_, save_, print_, copyLink_, showPanel_, surface_}) {
        // The keys act in the view window only: in the panel's fields Ctrl+C still copies text.
        action->setShortcutContext(Qt::WindowShortcut);
        view->addAction(action);
    }
    connect(copy_, &QAction::triggered, this, &TPictureMenu::CopyPicture);
    connect(save_, &QAction::triggered, this, &TPictureMenu::SavePictureAs);
    connect(print_, &QAction::triggered, this, &TPictureMenu::PrintPicture);
    connect(copyLink_, &QAction::triggered, this, &TPictureMenu::CopyLink);
    connect(showPanel_, &QAction::triggered, this, &TPictureMenu::ShowControlPanel);
    connect(surface_, &QAction::triggered, this, [this] { ShowSurfaceWindow(view_, panel_); });

    // The picture takes the focus, from a click or when its window becomes active, so that the
    // keyboard's menu keys reach it.
    image_->setFocusPolicy(Qt::StrongFocus);
    image_->installEventFilter(this);

    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    folder_ = !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

bool TPictureMenu::eventFilter(QObject* watched, QEvent* event) {
    // Through the picture itself, not the view: its hiding reaches here while the view is being
    // destroyed.
    if (watched != image_) return false;
    // Where a key asks for the menu, it opens in the middle of the picture, as Qt opens a
    // keyboard's context menu; the Menu key arrives as such a request on X11 and as a key
    // elsewhere.
    const QPoint middle = image_->rect().center();
    if (event->type() == QEvent::ContextMenu) {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        ShowMenu(request->reason() == QContextMenuEvent::Mouse ? request->pos() : middle);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
            (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
            ShowMenu(middle);
            return true;
        }
    }
    return false;
}

void TPictureMenu::ShowMenu(const QPoint& at) {
    if (menu_ == nullptr) {
        menu_ = new QMenu(view_);
        menu_->addAction(copy_);
        menu_->addAction(save_);
        menu_->addAction(print_);
        menu_->addAction(copyLink_);
        menu_->addSeparator();
        menu_->addAction(showPanel_);
        menu_->addAction(surface_);
        menu_->addSeparator();
        menu_->addActions(viewEntries_);
        menu_->addAction(edgeLines_);
        if (!helpEntries_.isEmpty()) {
            menu_->addSeparator();
            menu_->addActions(helpEntries_);
        }
    }
    // A link may have switched it meanwhile; while a message box is open it stays as it is.
    edgeLines_->setChecked(view_->EdgeLines);
    edgeLines_->setEnabled(QApplication::activeModalWidget() == nullptr);
    // Without a loop of its own, so that a running animation goes on under the open menu.
    menu_->popup(view_->Image->mapToGlobal(at));
}

void TPictureMenu::ShowControlPanel() {
    // Closing the panel only hid it; it keeps its place, and comes back there.
    if (panel_->isMinimized()) {
        panel_->showNormal();
    } else {
        panel_->show();
    }
    panel_->raise();
    panel_->activateWindow();
}

QImage TPictureMenu::Picture() const {
    // A copy: the surface goes on changing during a run.
    return SurfaceAsImage(view_->Surface).copy();
}

void TPictureMenu::CopyPicture() {
    QGuiApplication::clipboard()->setImage(Picture());
}

void TPictureMenu::CopyLink() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(PanelLink(*panel_)));
}

scene::TPictureCaption TPictureMenu::Caption() const {
    const scene::TTranslate translate = [](const char* context, const char* text) {
        return QCoreApplication::translate(context, text).toStdString();
    };
    return scene::PictureCaption(panel_->FieldTexts(), panel_->CheckedAxis(), translate);
}

std::optional<std::string> TPictureMenu::VectorPicture() const {
    return scene::PictureSvg(*view_, Caption());
}

void TPictureMenu::PrintPicture() {
    // The picture as it is when the user asks, whatever a run draws while the dialog is open.
    auto lines = std::make_shared<std::optional<std::vector<scene::TPictureLine>>>(
        scene::PictureLines(*view_));
    auto surface = std::make_shared<TPixelSurface>(view_->Surface);
    auto caption = std::make_shared<scene::TPictureCaption>(Caption());
    AskPrinter(view_, [this, lines, surface, caption](std::shared_ptr<QPrinter> printer) {
        if (!::PrintPicture(*printer, *lines, *surface, *caption).isEmpty()) return;
        NoticeSaveFailure(
            view_, QCoreApplication::translate("PictureMenu", "The picture could not be printed."));
    });
}

void TPictureMenu::SavePictureAs() {
    // The picture as it is when the user asks, whatever a run draws while the dialog is open.
    const QImage picture = Picture();
    const std::optional<std::string> vector = VectorPicture();
    AskSavePath(view_, QDir(folder_).filePath(QStringLiteral("hyperboloid.png")),
                [this, picture, vector](const QString& path) { Save(picture, vector, path); });
}

void TPictureMenu::Save(const QImage& picture, const std::optional<std::string>& vector,
                        const QString& path) {
    if (path.isEmpty()) return;
    const QByteArray format = PictureFormatForName(path);
    // Written beside the target and renamed over it at the end: a failure leaves no half file.
    QSaveFile file(path);
    QImageWriter writer(&file, format);
    QString reason;
    if (format == "svg" && !vector) {
        reason = QCoreApplication::translate(
            "PictureMenu", "The picture holds more lines than the program remembers, so it "
                           "cannot be drawn again as a vector picture. Save it as PNG.");
    } else if (format == "svg") {
        if (!file.open(QIODevice::WriteOnly)) {
            reason = file.errorString();
        } else if (file.write(vector->data(), static_cast<qint64>(vector->size())) !=
                   static_cast<qint64>(vector->size())) {
            reason = file.errorString();
            file.cancelWriting();
        } else if (!file.commit()) {
            reason = file.errorString();
        }
    } else if (format.isEmpty()) {
        // Never a file whose contents are not what its name says.
        reason = QCoreApplication::translate(
                     "PictureMenu",
                     "Pictures cannot be written as files ending in .%1 here. Name the file with "
                     "one of these endings: %2; a name without an ending is saved as PNG.")
                     .arg(QFileInfo(path).suffix(), WritableEndings());
    } else if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
    } else if (!writer.write(picture)) {
        reason = writer.errorString();
        file.cancelWriting();
    } else if (!file.commit()) {
        reason = file.errorString();
    }
    if (reason.isEmpty()) {
        folder_ = QFileInfo(path).absolutePath();
        return;
    }
    NoticeSaveFailure(view_, QCoreApplication::translate(
                                 "PictureMenu", "The picture could not be saved as %1:\n%2")
                                 .arg(QDir::toNativeSeparators(path), reason));
}
