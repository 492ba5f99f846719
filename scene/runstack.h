// The runs of the animation as an explicit stack, for hosts without a nested event loop (the
// browser). The desktop suspends a run inside its wait for the next tick, handling events there,
// so a Start during a run nests a second run inside the first one's wait. Here every suspended
// run is a record of its own step matrix and of the steps it has made; a tick ends the wait of
// the run on top, as it would end the innermost wait on the desktop.
#pragma once

#include "floatfault.h"
#include "scene.h"

#include <functional>
#include <vector>

namespace scene {

// What the stack asks of its host.
struct TRunHost {
    std::function<void()> repaint;                 // show the surface as it is now
    std::function<void(const EFloatFault&)> fault; // open the modal fault box
    std::function<void()> beep;                    // a Start beyond the nesting bound
};

class TRunStack {
  public:
    TRunStack(TViewState& view, TRunHost host);

    // A new run on top of the suspended ones, with the matrix of `axis`; it makes its first step
    // at once and then waits. False when nothing ran: the fault box is open, the program has
    // ended, or the bound is reached (then the host beeps).
    bool Start(TAxis axis);

    // A tick of the pacing timer: sets TimerTick and, unless the fault box is open, ends the wait
    // of the run on top.
    void Tick();

    // The fault box is answered. A tick that came while it was open ends the waiting run's wait.
    void AnswerFault();

    // Runs a handler that is no run (Setting, leaving a bound). Nothing runs while the fault box
    // is open or after Exit (false); a fault opens the box.
    bool Handle(const std::function<void()>& body);

    // Ends every run; afterwards every action is ignored. Not while the fault box is open: the
    // box is modal.
    bool Exit();

    int Depth() const { return static_cast<int>(runs_.size()); }
    bool TimerTick() const { return timerTick_; }
    bool FaultBoxOpen() const { return faultBoxOpen_; }
    bool Ended() const { return ended_; }
    // Steps made by the run on top (0 without a run).
    int TopStepsDone() const { return runs_.empty() ? 0 : runs_.back().stepsDone; }

  private:
    struct TRun {
        TMatrix4 step;
        int stepsDone = 0;
    };

    // The top run's next step, then its wait; a fault ends that run alone.
    void StepTop();
    // While a tick has come, the run on top leaves its wait: repaints, then steps or returns.
    void EndWaits();
    void Fault(const EFloatFault& fault);

    TViewState& view_;
    TRunHost host_;
    std::vector<TRun> runs_;
    bool timerTick_ = false;
    bool faultBoxOpen_ = false;
    bool ended_ = false;
};

} // namespace scene
