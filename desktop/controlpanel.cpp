#include "controlpanel.h"

#include "accessibility.h"
#include "draw3d.h"
#include "ending.h"
#include "faultreport.h"
#include "halt.h"
#include "language.h"
#include "numberfield.h"
#include "outersizerule.h"
#include "scene.h"
#include "surfaceimage.h"
#include "translations.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QSlider>
#include <QTimer>

#include <algorithm>

TControl_Panel* Control_Panel = nullptr;
double Alfa = 0;
double Beta = 0;
bool TimerTick = false;

namespace {

// The panel's client area at its smallest; no control reaches beyond it.
constexpr QSize kClientFloor(scene::kPanelClientWidth, scene::kPanelClientHeight);

// The panel's own face; the characters of Chinese, Japanese and Korean in the faces of their
// desktops (see UseCharacterFaces).
QFont PanelFont(int pixelHeight) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif")} +
                     CharacterFaces(TTranslations::Loaded()));
    font.setStyleHint(QFont::SansSerif); // the desktop's sans serif where neither face is there
    font.setPixelSize(pixelHeight);
    return font;
}

// The table's texts in the program's language, in the contexts the table marks them with.
QString Caption(const char* text) {
    return QCoreApplication::translate("ControlPanel", text);
}

QString SpokenName(const char* text) {
    return QCoreApplication::translate("ControlPanelAccessible", text);
}

QLabel* NewLabel(QWidget* parent, const scene::TPanelControl& control) {
    const QFont font = PanelFont(15);
    const QString caption = Caption(control.text);
    // Where the face sets a caption wider than the original did, the label grows rightwards, as
    // far as the panel allows, so that the caption stays whole at the one size of every label.
    const scene::TPanelPlace& place = control.place;
    const int width = std::clamp(QFontMetrics(font).horizontalAdvance(caption), place.width,
                                 std::max(place.width, kClientFloor.width() - place.left));
    auto* label = new QLabel(caption, parent);
    label->setGeometry(place.left, place.top, width, place.height);
    label->setFont(font);
    return label;
}

QSlider* NewTrackBar(QWidget* parent, const scene::TPanelControl& control) {
    auto* bar = new QSlider(Qt::Vertical, parent);
    bar->setRange(control.minimum, control.maximum);
    bar->setValue(control.value);
    bar->setTickPosition(QSlider::TicksRight);
    bar->setTickInterval(1);
    bar->setPageStep(1);
    // The lowest position ("max") at the top; the up key moves the thumb up.
    bar->setInvertedAppearance(true);
    bar->setInvertedControls(true);
    return bar;
}

// The control as its row of the panel table describes it.
QWidget* NewControl(QWidget* parent, const scene::TPanelControl& control) {
    QWidget* widget = nullptr;
    switch (control.kind) {
    case scene::TControlKind::Button:
        widget = new QPushButton(Caption(control.text), parent);
        break;
    case scene::TControlKind::Edit: {
        auto* edit = new QLineEdit(QString::fromUtf8(control.text), parent);
        if (control.maxLength > 0) BoundNumberField(edit, control.maxLength);
        widget = edit;
        break;
    }
    case scene::TControlKind::Label:
        widget = NewLabel(parent, control);
        break;
    case scene::TControlKind::Radio: {
        auto* radio = new QRadioButton(Caption(control.text), parent);
        radio->setChecked(control.value != 0);
        widget = radio;
        break;
    }
    case scene::TControlKind::TrackBar:
        widget = NewTrackBar(parent, control);
        break;
    }
    widget->setObjectName(QString::fromLatin1(control.name));
    if (control.kind != scene::TControlKind::Label) {
        const scene::TPanelPlace& place = control.place;
        widget->setGeometry(place.left, place.top, place.width, place.height);
    }
    widget->setEnabled(control.enabled);
    widget->setAccessibleName(SpokenName(control.accessibleName));
    widget->setAccessibleDescription(SpokenName(control.accessibleDescription));
    if (scene::HasTooltip(control)) widget->setToolTip(SpokenName(control.accessibleDescription));
    return widget;
}

// The control the table made under that name, of the class its member has.
template <class TWidget> TWidget* Made(const QWidget* panel, const char* name) {
    auto* widget =
        panel->findChild<TWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (widget == nullptr) qFatal("The panel table makes no %s of its kind", name);
    return widget;
}

} // namespace

TControl_Panel::TControl_Panel(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Control_Panel"));
    setWindowTitle(Caption(scene::kPanelTitle));
    setAccessibleName(SpokenName(scene::kPanelAccessibleName));
    setAccessibleDescription(SpokenName(scene::kPanelAccessibleDescription));
    // Of the faces a Debian desktop offers, this one sets the captions closest to the widths the
    // original face gave them.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    setFont(PanelFont(10));
    // 366 by 185 with the frame; until the frame is known, the client area of a usual one.
    resize(kClientFloor);
    move(8, 108);
    new TOuterSizeRule(this, QSize(366, 185), kClientFloor);

    // In the table's order, which is also the tab order of those the Tab key visits.
    QWidget* previousStop = nullptr;
    for (const scene::TPanelControl& control : scene::kPanelControls) {
        QWidget* widget = NewControl(this, control);
        if (!control.tabStop) continue;
        if (previousStop != nullptr) setTabOrder(previousStop, widget);
        previousStop = widget;
    }
    Start_Button = Made<QPushButton>(this, "Start_Button");
    EditA1 = Made<QLineEdit>(this, "EditA1");
    EditA2 = Made<QLineEdit>(this, "EditA2");
    StaticText1 = Made<QLabel>(this, "StaticText1");
    StaticText4 = Made<QLabel>(this, "StaticText4");
    EditA3 = Made<QLineEdit>(this, "EditA3");
    EditB1 = Made<QLineEdit>(this, "EditB1");
    EditB2 = Made<QLineEdit>(this, "EditB2");
    EditB3 = Made<QLineEdit>(this, "EditB3");
    StaticText3 = Made<QLabel>(this, "StaticText3");
    StaticText10 = Made<QLabel>(this, "StaticText10");
    EditAlfa = Made<QLineEdit>(this, "EditAlfa");
    EditBeta = Made<QLineEdit>(this, "EditBeta");
    StaticText14 = Made<QLabel>(this, "StaticText14");
    StaticText15 = Made<QLabel>(this, "StaticText15");
    StaticText16 = Made<QLabel>(this, "StaticText16");
    EditX1 = Made<QLineEdit>(this, "EditX1");
    EditX2 = Made<QLineEdit>(this, "EditX2");
    EditY1 = Made<QLineEdit>(this, "EditY1");
    EditY2 = Made<QLineEdit>(this, "EditY2");
    Exit_Button = Made<QPushButton>(this, "Exit_Button");
    RadioRotX = Made<QRadioButton>(this, "RadioRotX");
    RadioRotY = Made<QRadioButton>(this, "RadioRotY");
    RadioRotZ = Made<QRadioButton>(this, "RadioRotZ");
    Button1 = Made<QPushButton>(this, "Button1");
    StaticText11 = Made<QLabel>(this, "StaticText11");
    StaticText12 = Made<QLabel>(this, "StaticText12");
    TrackBar1 = Made<QSlider>(this, "TrackBar1");
    StaticText23 = Made<QLabel>(this, "StaticText23");
    StaticText24 = Made<QLabel>(this, "StaticText24");
    StaticText25 = Made<QLabel>(this, "StaticText25");

    // Of the group only the checked button is a tab stop; the others still take a click.
    for (QRadioButton* radio : {RadioRotX, RadioRotY, RadioRotZ}) {
        radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        connect(radio, &QRadioButton::toggled, radio, [radio](bool checked) {
            radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        });
    }
    Start_Button->setFocus();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer); // even spacing of the animation's steps
    Timer1->setInterval(scene::kFirstTickMs);

    connect(Start_Button, &QPushButton::clicked, this, [this] { Hyperboloid(Start_Button); });
    connect(Button1, &QPushButton::clicked, this, [this] { SettingCP(Button1); });
    connect(Exit_Button, &QPushButton::clicked, this, [this] { Exit(Exit_Button); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
    // SetY2 must run every time the focus leaves a bound, changed or not, so watch the focus
    // itself.
    for (QLineEdit* bound : {EditX1, EditX2, EditY1}) bound->installEventFilter(this);
    // Enter presses a focused push button, as on the desktops the program comes from; Qt's own
    // push buttons take only Space outside dialogs.
    for (QPushButton* button : {Start_Button, Button1, Exit_Button}) {
        button->installEventFilter(this);
    }

    Control_Panel = this;
    Timer1->start();
    RunHandler([this] { SetDraw3D(this); });
}

bool TControl_Panel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        (watched == Start_Button || watched == Button1 || watched == Exit_Button)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // A held key presses once, as a held Space does.
            if (!key->isAutoRepeat()) static_cast<QPushButton*>(watched)->click();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut &&
        (watched == EditX1 || watched == EditX2 || watched == EditY1)) {
        // Moving to another window, a menu or a popup does not leave the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason) {
            SetY2(watched);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TControl_Panel::SetDraw3D(QObject*) {
    auto* view = new TDraw3D();
    view->show();
    view->setWindowTitle(QCoreApplication::translate("ViewWindow", "Rotational Hyperboloid"));
    view->resize(scene::kPictureSize, view->height());
    view->resize(view->width(), scene::kPictureSize);
    view->SetImageSize(scene::kPictureSize, scene::kPictureSize);
    view->move(view->x(), 110);
    view->move(380, view->y());
    view->setVisible(true);
}

void TControl_Panel::Exit(QObject*) {
    Draw3D->hide();
    Halt(0);
}

void TControl_Panel::SetY2(QObject*) {
    RunHandler([this] {
        const QString text = QString::fromStdString(scene::SetY2(*Draw3D, FieldTexts()));
        EditY2->setText(text);
        // From its start, as fields show a text set from outside: a minus sign stays in view.
        EditY2->setCursorPosition(0);
        EditY2->setVisible(true);
    });
}

void TControl_Panel::SettingCP(QObject*) {
    ++settings_;
    comingRuns_.clear();
    RunHandler([this] {
        record_.Setting();
        scene::Setting(*Draw3D, Alfa, Beta, FieldTexts(), &settingView_);
        Draw3D->Image->RepaintNow();
        DescribePicture();
    });
    if (settingWatch_) settingWatch_();
}

scene::TFieldTexts TControl_Panel::FieldTexts() const {
    const auto text = [](const QLineEdit* field) { return field->text().toStdString(); };
    scene::TFieldTexts texts;
    texts.A1 = text(EditA1), texts.A2 = text(EditA2), texts.A3 = text(EditA3);
    texts.B1 = text(EditB1), texts.B2 = text(EditB2), texts.B3 = text(EditB3);
    texts.Alfa = text(EditAlfa), texts.Beta = text(EditBeta);
    texts.X1 = text(EditX1), texts.X2 = text(EditX2);
    texts.Y1 = text(EditY1), texts.Y2 = text(EditY2);
    return texts;
}

void TControl_Panel::Hyperboloid(QObject*) {
    Run(CheckedAxis());
}

void TControl_Panel::Run(scene::TAxis axis) {
    // Each Start during a run nests inside that run's wait; past the bound a Start does nothing.
    // Once the program is ending, a new run would only put the end off.
    if (runningRuns_ >= scene::kMaxNestedRuns || EndRequested()) {
        QApplication::beep();
        return;
    }
    ++runningRuns_;
    record_.Started(axis);
    {
        const TEndingHold hold;
        RunHandler([axis] { TurnSegment(axis, WaitForTick); });
    }
    --runningRuns_;
    record_.Unwind(runningRuns_);
}

void TControl_Panel::MakeRuns(const std::vector<scene::TAxis>& runs) {
    const int settings = settings_;
    comingRuns_ = runs;
    while (!comingRuns_.empty()) {
        if (settings_ != settings || EndRequested()) break;
        const scene::TAxis axis = comingRuns_.front();
        comingRuns_.erase(comingRuns_.begin());
        Run(axis);
    }
    if (settings_ != settings || EndRequested()) comingRuns_.clear();
}

std::vector<scene::TAxis> TControl_Panel::Runs() const {
    return scene::WithComingRuns(record_.Runs(), comingRuns_);
}

scene::TAxis TControl_Panel::CheckedAxis() const {
    if (RadioRotX->isChecked()) return scene::TAxis::X;
    if (RadioRotY->isChecked()) return scene::TAxis::Y;
    return scene::TAxis::Z;
}

void TurnSegment(void (*wait)()) {
    TurnSegment(Control_Panel->CheckedAxis(), wait);
}

void TurnSegment(scene::TAxis axis, void (*wait)()) {
    // This run's own matrix: another Start or a new choice of axis does not change it.
    scene::TurnSegment(*Draw3D, scene::StepMatrix(axis), wait, [] { Draw3D->Image->RepaintNow(); });
}

void WaitForTick() {
    TimerTick = false;
    // Sleeps until an event comes, so a waiting animation costs no processor time.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    } while (!TimerTick);
}

void TControl_Panel::Timer1Timer(QObject*) {
    // Setting an active timer's interval restarts it even when unchanged; only a change may.
    const int interval = scene::TickPeriodMs(TrackBar1->value());
    if (Timer1->interval() != interval) Timer1->setInterval(interval);
    TimerTick = true;
}
