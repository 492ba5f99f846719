#include "runstack.h"

#include <utility>

namespace scene {

TRunStack::TRunStack(TViewState& view, TRunHost host) : view_(view), host_(std::move(host)) {}

bool TRunStack::Start(TAxis axis) {
    if (ended_ || faultBoxOpen_) return false;
    if (Depth() >= kMaxNestedRuns) {
        if (host_.beep) host_.beep();
        return false;
    }
    runs_.push_back({StepMatrix(axis), 0});
    StepTop();
    return true;
}

void TRunStack::Tick() {
    if (ended_) return;
    timerTick_ = true;
    EndWaits();
}

void TRunStack::AnswerFault() {
    if (!faultBoxOpen_) return;
    faultBoxOpen_ = false;
    EndWaits();
}

bool TRunStack::Handle(const std::function<void()>& body) {
    if (ended_ || faultBoxOpen_) return false;
    try {
        body();
    } catch (const EFloatFault& fault) {
        Fault(fault);
    }
    return true;
}

bool TRunStack::Exit() {
    if (ended_ || faultBoxOpen_) return false;
    ended_ = true;
    runs_.clear();
    return true;
}

void TRunStack::StepTop() {
    try {
        TurnStep(view_, runs_.back().step);
    } catch (const EFloatFault& fault) {
        // A and B keep the last completed step; the run ends without repainting it. TimerTick
        // is left as it is: set if a tick started this step.
        runs_.pop_back();
        Fault(fault);
        return;
    }
    ++runs_.back().stepsDone;
    timerTick_ = false; // the wait begins; only a tick during it ends it
}

void TRunStack::EndWaits() {
    // A run that returns leaves TimerTick set, so the run it interrupted leaves its wait too.
    while (timerTick_ && !faultBoxOpen_ && !runs_.empty()) {
        if (host_.repaint) host_.repaint();
        if (runs_.back().stepsDone == RotationStepCount) {
            runs_.pop_back();
        } else {
            StepTop();
        }
    }
}

void TRunStack::Fault(const EFloatFault& fault) {
    faultBoxOpen_ = true;
    if (host_.fault) host_.fault(fault);
}

} // namespace scene
