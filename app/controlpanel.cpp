#include "controlpanel.h"

#include "draw3d.h"
#include "ending.h"
#include "faultreport.h"
#include "halt.h"
#include "numberfield.h"
#include "outersizerule.h"
#include "scene.h"
#include "surfaceimage.h"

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

// The panel's client area at its smallest, which a usual frame leaves of 366 by 185; no control
// reaches beyond it.
constexpr QSize kClientFloor(358, 154);

QFont PanelFont(int pixelHeight) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif); // the desktop's sans serif where neither face is there
    font.setPixelSize(pixelHeight);
    return font;
}

template <class TControl>
TControl* Place(TControl* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
    return control;
}

QLineEdit* NewEdit(QWidget* parent, const char* name, const char* text, int left, int top,
                   int width) {
    auto* edit = Place(new QLineEdit(QString::fromLatin1(text), parent), left, top, width, 21);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QLabel* NewLabel(QWidget* parent, const char* name, const char* caption, int left, int top,
                 int width) {
    const QFont font = PanelFont(15);
    // Where the face sets a caption wider than the original did, the label grows rightwards, as
    // far as the panel allows, so that the caption stays whole at the one size of every label.
    const int captionWidth = QFontMetrics(font).horizontalAdvance(QString::fromLatin1(caption));
    width = std::clamp(captionWidth, width, std::max(width, kClientFloor.width() - left));
    auto* label = Place(new QLabel(QString::fromLatin1(caption), parent), left, top, width, 20);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    return label;
}

template <class TButton>
TButton* NewButton(QWidget* parent, const char* name, const char* caption, int left, int top,
                   int width, int height) {
    auto* button =
        Place(new TButton(QString::fromLatin1(caption), parent), left, top, width, height);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

TControl_Panel::TControl_Panel(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Control_Panel"));
    setWindowTitle(QCoreApplication::translate("ControlPanel", "Control panel"));
    // Of the faces a Debian desktop offers, this one sets the captions closest to the widths the
    // original face gave them.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    setFont(PanelFont(10));
    // 366 by 185 with the frame; until the frame is known, the client area of a usual one.
    resize(kClientFloor);
    move(8, 108);
    new TOuterSizeRule(this, QSize(366, 185), kClientFloor);

    // In tab order.
    Start_Button = NewButton<QPushButton>(this, "Start_Button", "Start", 241, 104, 46, 20);
    EditA1 = NewEdit(this, "EditA1", "3", 33, 26, 39);
    EditA2 = NewEdit(this, "EditA2", "-3", 78, 26, 40);
    StaticText1 = NewLabel(this, "StaticText1", "A =", 7, 26, 23);
    StaticText4 = NewLabel(this, "StaticText4", "Line", 33, 7, 29);
    EditA3 = NewEdit(this, "EditA3", "-5", 124, 26, 39);
    EditB1 = NewEdit(this, "EditB1", "3", 33, 52, 39);
    EditB2 = NewEdit(this, "EditB2", "3", 78, 52, 40);
    EditB3 = NewEdit(this, "EditB3", "5", 124, 52, 39);
    StaticText3 = NewLabel(this, "StaticText3", "B =", 7, 52, 23);
    StaticText10 = NewLabel(this, "StaticText10", "View", 33, 78, 33);
    EditAlfa = NewEdit(this, "EditAlfa", "30", 98, 98, 39);
    EditBeta = NewEdit(this, "EditBeta", "35", 98, 124, 39);
    StaticText14 = NewLabel(this, "StaticText14", "Scale", 195, 7, 39);
    StaticText15 = NewLabel(this, "StaticText15", "x =", 169, 26, 20);
    StaticText16 = NewLabel(this, "StaticText16", "y =", 169, 52, 21);
    EditX1 = NewEdit(this, "EditX1", "-7", 195, 26, 40);
    EditX2 = NewEdit(this, "EditX2", "7", 241, 26, 39);
    EditY1 = NewEdit(this, "EditY1", "-7", 195, 52, 40);
    EditY2 = NewEdit(this, "EditY2", "7", 241, 52, 39);
    EditY2->setEnabled(false); // computed from the other bounds
    // EditY2 is left unbounded: it shows whatever Y2 comes to, and Setting reads it back.
    for (QLineEdit* field : {EditA1, EditA2, EditA3, EditB1, EditB2, EditB3, EditAlfa, EditBeta,
                             EditX1, EditX2, EditY1}) {
        BoundNumberField(field);
    }
    Exit_Button = NewButton<QPushButton>(this, "Exit_Button", "Exit", 241, 130, 46, 20);
    RadioRotX = NewButton<QRadioButton>(this, "RadioRotX", "Rot. round x", 143, 91, 92, 14);
    RadioRotY = NewButton<QRadioButton>(this, "RadioRotY", "Rot round y", 143, 111, 92, 13);
    RadioRotZ = NewButton<QRadioButton>(this, "RadioRotZ", "Rot round z", 143, 130, 92, 14);
    // Of the group only the checked button is a tab stop; the others still take a click.
    for (QRadioButton* radio : {RadioRotX, RadioRotY, RadioRotZ}) {
        radio->setFocusPolicy(Qt::ClickFocus);
        connect(radio, &QRadioButton::toggled, radio, [radio](bool checked) {
            radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        });
    }
    RadioRotZ->setChecked(true);
    Button1 = NewButton<QPushButton>(this, "Button1", "Setting", 241, 78, 46, 20);
    StaticText11 = NewLabel(this, "StaticText11", "Horiz. angle", 7, 98, 75);
    StaticText12 = NewLabel(this, "StaticText12", "Vertical angle", 7, 124, 86);

    TrackBar1 = Place(new QSlider(Qt::Vertical, this), 289, 26, 32, 127);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(1, 10);
    TrackBar1->setValue(1);
    TrackBar1->setTickPosition(QSlider::TicksRight);
    TrackBar1->setTickInterval(1);
    TrackBar1->setPageStep(1);
    // Position 1 ("max") at the top; the up key moves the thumb up.
    TrackBar1->setInvertedAppearance(true);
    TrackBar1->setInvertedControls(true);

    StaticText23 = NewLabel(this, "StaticText23", "Speed", 287, 7, 45);
    StaticText24 = NewLabel(this, "StaticText24", "max", 321, 31, 29);
    StaticText25 = NewLabel(this, "StaticText25", "min", 325, 128, 25);

    const QList<QWidget*> tabOrder = {Start_Button, EditA1,    EditA2,   EditA3,      EditB1,
                                      EditB2,       EditB3,    EditAlfa, EditBeta,    EditX1,
                                      EditX2,       EditY1,    EditY2,   Exit_Button, RadioRotX,
                                      RadioRotY,    RadioRotZ, Button1,  TrackBar1};
    for (qsizetype k = 1; k < tabOrder.size(); ++k) setTabOrder(tabOrder[k - 1], tabOrder[k]);
    Start_Button->setFocus();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer); // even spacing of the animation's steps
    Timer1->setInterval(1000);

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
    view->resize(500, view->height());
    view->resize(view->width(), 500);
    view->SetImageSize(500, 500);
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
    RunHandler([this] {
        scene::Setting(*Draw3D, Alfa, Beta, FieldTexts());
        Draw3D->Image->RepaintNow();
    });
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
    // Each Start during a run nests inside that run's wait; past the bound a Start does nothing.
    // Once the program is ending, a new run would only put the end off.
    if (runningRuns_ >= scene::kMaxNestedRuns || EndRequested()) {
        QApplication::beep();
        return;
    }
    ++runningRuns_;
    {
        const TEndingHold hold;
        RunHandler([] { TurnSegment(WaitForTick); });
    }
    --runningRuns_;
}

void TurnSegment(void (*wait)()) {
    // This run's own matrix: another Start or a new choice of axis does not change it.
    TMatrix4 step;
    if (Control_Panel->RadioRotX->isChecked()) step = scene::StepMatrix(scene::TAxis::X);
    if (Control_Panel->RadioRotY->isChecked()) step = scene::StepMatrix(scene::TAxis::Y);
    if (Control_Panel->RadioRotZ->isChecked()) step = scene::StepMatrix(scene::TAxis::Z);
    scene::TurnSegment(*Draw3D, step, wait, [] { Draw3D->Image->RepaintNow(); });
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
    const int interval = TrackBar1->value() * 20;
    if (Timer1->interval() != interval) Timer1->setInterval(interval);
    TimerTick = true;
}
