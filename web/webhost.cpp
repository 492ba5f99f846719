#include "webhost.h"

#include "linkopening.h"
#include "surfacedrawing.h"

#include <utility>

TWebHost::TWebHost() {
    scene::TRunHost host;
    // The callbacks hold this object's address, so the host must stay where it was built for as
    // long as the session lives.
    host.repaint = [this] { Repaint(); };
    host.fault = [this](const EFloatFault& fault) {
        fault_ = std::string(fault.what()) + '.';
        ++faults_;
    };
    host.beep = [this] { ++beeps_; };
    session_ = std::make_unique<scene::TPanelSession>(host);
    const TPixelSurface& surface = session_->View().Surface;
    // Starts white and opaque. Repaint writes only red, green and blue, so the fourth byte of each
    // pixel keeps the 255 set here.
    frame_.assign(static_cast<std::size_t>(surface.Width()) * surface.Height() * 4, 255);
}

bool TWebHost::Perform(const scene::TAction& action) {
    using K = scene::TAction::TKind;
    const bool done = scene::Perform(*session_, action);
    if (done && recording_) Append(action);
    // A new picture, or the end: the link's picture is no longer the one to finish.
    if (action.kind == K::Setting || action.kind == K::Exit) queuedRuns_.clear();
    if (action.kind == K::Tick || action.kind == K::Answer) StartQueuedRun();
    return done;
}

scene::TAxis TWebHost::OpenLink(std::string_view text, scene::TAxis axis) {
    const scene::TRunStack& stack = session_->Stack();
    if (stack.Ended() || stack.FaultBoxOpen()) return axis;
    scene::TViewLink current;
    current.texts = session_->Texts();
    current.axis = axis;
    current.edgeLines = session_->View().EdgeLines;
    current.show = session_->View().Figures.shown;
    const scene::TLinkOpening opening = scene::PlanLinkOpening(text, current);
    // The link's rule for lines beyond the picture first, so that its Setting draws by it.
    if (opening.link.edgeLines != current.edgeLines) {
        scene::TAction lines;
        lines.kind = scene::TAction::TKind::Lines;
        lines.edge = opening.link.edgeLines;
        Perform(lines);
    }
    scene::SetFigures(session_->View(), opening.link.show, opening.link.axis);
    // Only the fields that change, as a user types only those.
    scene::TFieldTexts texts = opening.link.texts;
    for (const scene::TPanelControl& control : scene::kPanelControls) {
        if (control.kind != scene::TControlKind::Edit || !control.enabled) continue;
        const std::string& wanted = *scene::FieldText(texts, control.name);
        if (*session_->Field(control.name) == wanted) continue;
        scene::TAction type;
        type.kind = scene::TAction::TKind::Type;
        type.field = control.name;
        type.text = wanted;
        Perform(type);
    }
    const auto press = [this, &axis](scene::TAction::TKind kind) {
        scene::TAction action;
        action.kind = kind;
        action.axis = axis;
        Perform(action);
    };
    axis = opening.link.axis;
    if (opening.leaveBound) press(scene::TAction::TKind::Leave);
    if (opening.setting) press(scene::TAction::TKind::Setting);
    openedSpeed_ = opening.link.speed;
    if (opening.runs > 0) {
        queuedRuns_.assign(opening.link.runs.begin() + 1, opening.link.runs.begin() + opening.runs);
        scene::TAction run;
        run.kind = scene::TAction::TKind::Start;
        run.axis = opening.link.runs.front();
        Perform(run);
    }
    return axis;
}

void TWebHost::StartQueuedRun() {
    const scene::TRunStack& stack = session_->Stack();
    if (queuedRuns_.empty() || stack.Depth() > 0 || stack.FaultBoxOpen() || stack.Ended()) return;
    scene::TAction run;
    run.kind = scene::TAction::TKind::Start;
    run.axis = queuedRuns_.front();
    queuedRuns_.erase(queuedRuns_.begin());
    Perform(run);
}

std::string TWebHost::Link(scene::TAxis axis, int speed) const {
    scene::TViewLink link;
    // A link's runs still to come belong to the picture being drawn.
    link.runs = scene::WithComingRuns(session_->Runs(), queuedRuns_);
    if (!link.runs.empty()) link.speed = speed;
    link.texts = session_->Texts();
    link.axis = axis;
    link.edgeLines = session_->View().EdgeLines;
    link.show = session_->View().Figures.shown;
    return scene::WriteViewLink(link);
}

void TWebHost::SetFigures(const TFigureSwitches& switches, scene::TAxis axis) {
    scene::TAction show;
    show.kind = scene::TAction::TKind::Show;
    show.show = switches;
    show.axis = axis;
    Perform(show);
}

bool TWebHost::Look(const std::vector<scene::TFieldTexts>& views) {
    for (const scene::TFieldTexts& view : views) {
        if (Perform(scene::ViewAction(view))) return true;
    }
    return false;
}

void TWebHost::Append(const scene::TAction& action) {
    // A waiting page ticks all the time: runs of ticks make one line.
    if (action.kind == scene::TAction::TKind::Tick) {
        // Ticks of 1, 1 and 3 followed by a Setting give one line for 5 ticks, then the Setting's
        // line.
        pendingTicks_ += action.count;
        return;
    }
    FlushTicks();
    actions_ += scene::FormatAction(action) + '\n';
}

void TWebHost::FlushTicks() {
    if (pendingTicks_ == 0) return;
    // The kind is not set here, so the line relies on the default kind of TAction.
    scene::TAction ticks;
    ticks.count = pendingTicks_;
    actions_ += scene::FormatAction(ticks) + '\n';
    pendingTicks_ = 0;
}

const std::string& TWebHost::Actions() {
    // Writes out ticks still waiting, which no later action has flushed. A call in the middle of a
    // run therefore splits it into two lines.
    FlushTicks();
    return actions_;
}

TPixelRect TWebHost::TakeDirty() {
    return std::exchange(dirty_, TPixelRect{});
}

std::string TWebHost::TakeFault() {
    return std::exchange(fault_, std::string{});
}

void TWebHost::Repaint() {
    ++repaints_;
    TPixelSurface& surface = session_->View().Surface;
    const TPixelRect changed = surface.TakeChanged();
    if (changed.Empty()) return;
    const std::int32_t width = surface.Width();
    for (std::int32_t r = changed.top; r <= changed.bottom; ++r) {
        // The surface has three bytes a pixel, blue first, and the frame four, red first. With a
        // width of 500, row 2 and column 10 start at byte 4 * (2 * 500 + 10) = 4040 of the frame.
        // The right and bottom edges belong to the rectangle, hence <= in both loops.
        const std::uint8_t* bgr = surface.Row(r) + 3 * changed.left;
        std::uint8_t* rgba =
            frame_.data() + 4 * (static_cast<std::size_t>(r) * width + changed.left);
        for (std::int32_t c = changed.left; c <= changed.right; ++c, bgr += 3, rgba += 4) {
            rgba[0] = bgr[2];
            rgba[1] = bgr[1];
            rgba[2] = bgr[0];
        }
    }
    // Added to what is already there, so several repaints before one TakeDirty lose no change.
    dirty_.Include(changed);
}
