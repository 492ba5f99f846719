#include "panelsession.h"

#include "surfacedrawing.h"

#include <utility>

namespace scene {

// host_ and view_ are declared before stack_, so both are built when its constructor receives
// them; keep that member order.
TPanelSession::TPanelSession(TRunHost host) : host_(std::move(host)), stack_(view_, host_) {
    view_.SetImageSize(kPictureSize, kPictureSize);
}

bool TPanelSession::SetField(std::string_view name, std::string text) {
    if (name == "EditY2" || stack_.Ended() || stack_.FaultBoxOpen()) return false;
    std::string* field = FieldText(texts_, name);
    if (field == nullptr) return false;
    *field = std::move(text);
    return true;
}

const std::string* TPanelSession::Field(std::string_view name) const {
    return FieldText(const_cast<TFieldTexts&>(texts_), name);
}

bool TPanelSession::LeaveBound() {
    // On a fault EditY2 keeps its text; the bounds stored before it stay stored.
    return stack_.Handle([this] { texts_.Y2 = SetY2(view_, texts_); });
}

bool TPanelSession::Setting() {
    return stack_.Handle([this] {
        record_.Setting();
        scene::Setting(view_, alfa_, beta_, texts_, &settingView_);
        if (host_.repaint) host_.repaint();
    });
}

bool TPanelSession::Start(TAxis axis) {
    const bool started = stack_.Start(axis);
    if (started) record_.Started(axis);
    // Its first step may have faulted, which ends it at once.
    record_.Unwind(stack_.Depth());
    return started;
}

void TPanelSession::Tick() {
    stack_.Tick();
    record_.Unwind(stack_.Depth());
}

void TPanelSession::AnswerFault() {
    stack_.AnswerFault();
    record_.Unwind(stack_.Depth());
}

bool TPanelSession::Look(const TFieldTexts& wanted) {
    if (stack_.Ended() || stack_.FaultBoxOpen()) return false;
    if (!look_.Show(view_, alfa_, beta_, texts_, wanted)) return false;
    if (host_.repaint) host_.repaint();
    return true;
}

bool TPanelSession::SetEdgeLines(bool on) {
    if (stack_.Ended() || stack_.FaultBoxOpen() || view_.EdgeLines == on) return false;
    // Set before Redraw, which copies the switch from the view; if the redraw is refused, it stays
    // set and the call still returns true.
    view_.EdgeLines = on;
    if (look_.Redraw(view_) && host_.repaint) host_.repaint();
    return true;
}

bool TPanelSession::ResetView() {
    return settingView_.has_value() && Look(*settingView_);
}

bool TPanelSession::SetFigures(const TFigureSwitches& switches, TAxis axis) {
    // As every other window of the page, the switches wait while the fault box is open.
    if (stack_.Ended() || stack_.FaultBoxOpen()) return false;
    scene::SetFigures(view_, switches, axis);
    // Look repaints when it succeeds, so this repaint covers only a refusal; the new switches
    // stand either way.
    if (!Look(texts_) && host_.repaint) host_.repaint();
    return true;
}

} // namespace scene
