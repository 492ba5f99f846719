// The control panel: the fields that describe the scene, and the handlers that draw it and turn
// the segment about an axis.
#pragma once

#include "runrecord.h"
#include "scene.h"

#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;

class TControl_Panel : public QWidget {
  public:
    explicit TControl_Panel(QWidget* parent = nullptr);

    QPushButton* Start_Button;
    QLineEdit* EditA1;
    QLineEdit* EditA2;
    QLabel* StaticText1;
    QLabel* StaticText4;
    QLineEdit* EditA3;
    QLineEdit* EditB1;
    QLineEdit* EditB2;
    QLineEdit* EditB3;
    QLabel* StaticText3;
    QLabel* StaticText10;
    QLineEdit* EditAlfa;
    QLineEdit* EditBeta;
    QLabel* StaticText14;
    QLabel* StaticText15;
    QLabel* StaticText16;
    QLineEdit* EditX1;
    QLineEdit* EditX2;
    QLineEdit* EditY1;
    QLineEdit* EditY2;
    QPushButton* Exit_Button;
    QRadioButton* RadioRotX;
    QRadioButton* RadioRotY;
    QRadioButton* RadioRotZ;
    QPushButton* Button1;
    QLabel* StaticText11;
    QLabel* StaticText12;
    QSlider* TrackBar1;
    QLabel* StaticText23;
    QLabel* StaticText24;
    QLabel* StaticText25;
    QTimer* Timer1;

    // Event handlers; the sender is not used.
    void SetDraw3D(QObject* sender);   // creation: creates and places the view window
    void Exit(QObject* sender);        // Exit button
    void SetY2(QObject* sender);       // focus left an x or y bound
    void SettingCP(QObject* sender);   // Setting button
    void Hyperboloid(QObject* sender); // Start button
    void Timer1Timer(QObject* sender); // tick of the pacing timer

    int RunningRuns() const { return runningRuns_; }
    // The axis the radio buttons check.
    scene::TAxis CheckedAxis() const;
    // The runs since the last Setting, for the view's link.
    // A link's runs still to come (MakeRuns) among them.
    std::vector<scene::TAxis> Runs() const;
    // A link's runs, one after another, each as Start makes it but about its own axis; they stop
    // at a Setting that comes between and once the program is ending.
    void MakeRuns(const std::vector<scene::TAxis>& runs);

    // The texts of the edit fields, as the scene reads them.
    scene::TFieldTexts FieldTexts() const;
    // The angle and window texts of the Setting that last cleared the picture, where a reset of
    // the view returns to; empty before.
    const scene::TSettingView& SettingView() const { return settingView_; }
    // Called after each Setting, whether it drew or faulted.
    void SetSettingWatch(std::function<void()> watch) { settingWatch_ = std::move(watch); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Start's run about `axis`, or a beep past the nesting bound.
    void Run(scene::TAxis axis);

    int runningRuns_ = 0;
    scene::TRunRecord record_;
    int settings_ = 0;                     // Settings pressed, which end a link's runs
    std::vector<scene::TAxis> comingRuns_; // a link's runs not yet started
    scene::TSettingView settingView_;
    std::function<void()> settingWatch_;
};

extern TControl_Panel* Control_Panel;

// Horizontal and vertical viewing angles in degrees, as the last Setting read them.
extern double Alfa;
extern double Beta;

// Set by each tick of Timer1, cleared when a wait begins.
extern bool TimerTick;

// Handles the application's events until the next tick of Timer1.
void WaitForTick();

// One run of the animation: 80 steps about the checked axis, each drawn, then `wait`, then
// repainted. The Start handler waits with WaitForTick; a fault leaves to the caller.
void TurnSegment(void (*wait)());
// The same about `axis`.
void TurnSegment(scene::TAxis axis, void (*wait)());
