#include "surfacewindow.h"

#include "accessibility.h"
#include "controlpanel.h"
#include "draw3d.h"
#include "surfacedrawing.h"
#include "surfaceimage.h"
#include "surfacekind.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Each arg() call fills the lowest-numbered marker left, so the arguments must come in marker
// order: "%1 by %2" with 3 and 4 becomes "3 by %2", then "3 by 4".
QString Translated(const scene::TSurfaceLine& line) {
    QString text = QCoreApplication::translate(line.context.c_str(), line.text.c_str());
    for (const std::string& arg : line.args) text = text.arg(QString::fromStdString(arg));
    return text;
}

} // namespace

TSurfaceWindow::TSurfaceWindow(QWidget* view, TControl_Panel* panel)
    // A window of its own rather than a tool window, whose keys Qt would hand on to the view's
    // shortcuts: Ctrl+C there copies its text, not the picture.
    : QWidget(view, Qt::Window), panel_(panel) {
    // SurfaceWindow() finds the window by this name; change the two together.
    setObjectName(QStringLiteral("SurfaceWindow"));
    setWindowTitle(QCoreApplication::translate("SurfaceWindow", "Surface"));
    setAccessibleName(windowTitle());
    setAccessibleDescription(QCoreApplication::translate(
        "SurfaceWindow", "What a whole turn of the segment AB about the chosen axis sweeps"));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("SurfaceText"));
    text_->setReadOnly(true);
    // setReadOnly resets these flags, so they are set after it.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setAccessibleName(QCoreApplication::translate("SurfaceWindow", "The traced surface"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(text_);
    const auto box = [this, layout](const char* name, const char* caption) {
        auto* check = new QCheckBox(QCoreApplication::translate("SurfaceWindow", caption), this);
        check->setObjectName(QLatin1String(name));
        layout->addWidget(check);
        connect(check, &QCheckBox::toggled, this, &TSurfaceWindow::ApplySwitches);
        return check;
    };
    // The macro only marks the captions for lupdate, which cannot see them through the parameter
    // of box; the lookup happens inside box.
    letters_ = box("ShowLetters", QT_TRANSLATE_NOOP("SurfaceWindow", "Letters at the axes"));
    gorge_ = box("ShowGorge", QT_TRANSLATE_NOOP("SurfaceWindow", "Gorge circle"));
    meridian_ = box("ShowMeridian", QT_TRANSLATE_NOOP("SurfaceWindow", "Meridian"));
    second_ = box("ShowSecond", QT_TRANSLATE_NOOP("SurfaceWindow", "Second family of lines"));
    ShowSwitches(Draw3D->Figures.shown);
    // Room for the longest line of the default description, in the window's own font.
    const QFontMetrics metrics(text_->font());
    resize(metrics.horizontalAdvance(QLatin1Char('x')) * 62, metrics.lineSpacing() * 18);

    for (QLineEdit* field : {panel->EditA1, panel->EditA2, panel->EditA3, panel->EditB1,
                             panel->EditB2, panel->EditB3}) {
        connect(field, &QLineEdit::textChanged, this, &TSurfaceWindow::Refresh);
    }
    for (QRadioButton* radio : {panel->RadioRotX, panel->RadioRotY, panel->RadioRotZ}) {
        connect(radio, &QRadioButton::toggled, this, &TSurfaceWindow::Refresh);
    }
    // The connections report later changes only, so the first text is made here.
    Refresh();
}

void TSurfaceWindow::Refresh() {
    const scene::TSurfaceDescription description =
        scene::DescribeSurface(panel_->FieldTexts(), panel_->CheckedAxis());
    QStringList lines;
    for (const scene::TSurfaceLine& line : description.lines) lines << Translated(line);
    const QString text = lines.join(QLatin1Char('\n'));
    if (text != text_->toPlainText()) text_->setPlainText(text);
}

void TSurfaceWindow::ShowSwitches(const TFigureSwitches& switches) {
    // Unblocked, the first box to change would run ApplySwitches while the others still show their
    // old state, and that mix would overwrite the switches in Draw3D.
    const QSignalBlocker blockLetters(letters_), blockGorge(gorge_), blockMeridian(meridian_),
        blockSecond(second_);
    letters_->setChecked(switches.letters);
    gorge_->setChecked(switches.gorge);
    meridian_->setChecked(switches.meridian);
    second_->setChecked(switches.second);
}

void TSurfaceWindow::ApplySwitches() {
    TFigureSwitches switches;
    switches.letters = letters_->isChecked();
    switches.gorge = gorge_->isChecked();
    switches.meridian = meridian_->isChecked();
    switches.second = second_->isChecked();
    scene::SetFigures(*Draw3D, switches, panel_->CheckedAxis());
    // The picture drawn again in the view the panel shows, as a turn to the same view would;
    // before the first Setting, or where that view cannot be drawn, from the next drawing on.
    if (QApplication::activeModalWidget() != nullptr) return;
    scene::TFieldTexts texts = panel_->FieldTexts();
    if (look_.Show(*Draw3D, Alfa, Beta, texts, texts)) DescribePicture();
    // A second family placed on a picture that cannot be drawn again shows at least itself.
    Draw3D->Image->RepaintNow();
}

QString TSurfaceWindow::Text() const {
    return text_->toPlainText();
}

TSurfaceWindow* SurfaceWindow(QWidget* view) {
    return view->findChild<TSurfaceWindow*>(QStringLiteral("SurfaceWindow"),
                                            Qt::FindDirectChildrenOnly);
}

void FollowAxisWithFigures(TControl_Panel* panel) {
    for (QRadioButton* radio : {panel->RadioRotX, panel->RadioRotY, panel->RadioRotZ}) {
        QObject::connect(radio, &QRadioButton::toggled, radio, [panel](bool checked) {
            if (checked && Draw3D != nullptr) {
                scene::SetFigures(*Draw3D, Draw3D->Figures.shown, panel->CheckedAxis());
            }
        });
    }
}

void ShowSurfaceWindow(QWidget* view, TControl_Panel* panel) {
    TSurfaceWindow* window = SurfaceWindow(view);
    // The view, as parent, deletes the window; later calls reuse it and ignore their panel
    // argument.
    if (window == nullptr) window = new TSurfaceWindow(view, panel);
    window->show();
    window->raise();
    window->activateWindow();
}
