// The panel session as the page drives it: performs the page's actions, records them in the
// replay tool's script form once a test asks for it, and keeps the canvas's RGBA copy of the
// surface, updated at each repaint for the rectangle that changed.
#pragma once

#include "actionscript.h"
#include "panelsession.h"
#include "pixelsurface.h"
#include "viewlink.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TWebHost {
  public:
    TWebHost();

    // Performs the action, and records it when recording, unless the session ignored it.
    bool Perform(const scene::TAction& action);
    // Shows the first of the views that draws (a view action each); whether one did.
    bool Look(const std::vector<scene::TFieldTexts>& views);
    // Where the page's gestures are worked out into views.
    scene::TLookAround& LookAround() { return session_->LookAround(); }

    // Opens a view's link over the fields and `axis`, the axis checked now: sets Lines up to the
    // edge as the link has it, types its texts,
    // leaves a bound, presses Setting and makes the link's runs as far as that draws without a
    // fault (linkopening.h): the first at once, each of the others once the runs before it have
    // returned, unless a Setting or Exit came between. Returns the axis to check; the same where
    // the session takes no typing (the fault box open, or the program ended), which leaves
    // everything as it was.
    scene::TAxis OpenLink(std::string_view text, scene::TAxis axis);
    // The speed bar's position the link last opened carries; 0 where it carries none.
    int OpenedSpeed() const { return openedSpeed_; }
    // The link of the fields' texts as the session holds them, with the axis checked, Lines up to
    // the edge, the figures the picture shows, the runs since the last Setting and, where there
    // are any, the speed bar's position that paced them.
    std::string Link(scene::TAxis axis, int speed) const;
    // What the picture draws besides the traced lines, for the segment turning about `axis`
    // (scene::SetFigures): drawn at once where the picture can be drawn again in its view.
    void SetFigures(const TFigureSwitches& switches, scene::TAxis axis);

    const scene::TPanelSession& Session() const { return *session_; }
    // Records every action performed from now on. A page open all day would otherwise keep a
    // record that only grows, so only the tests that replay the page's actions ask for it.
    void RecordActions() { recording_ = true; }
    // The actions recorded, one line each.
    const std::string& Actions();

    // 500 x 500 pixels, four bytes each (red, green, blue, 255), as the canvas takes them.
    std::uint8_t* Frame() { return frame_.data(); }
    // What the repaints since the last call changed; empty when nothing was repainted.
    TPixelRect TakeDirty();
    // The text of a fault not yet shown, with its full stop; empty when there is none.
    std::string TakeFault();
    int Beeps() const { return beeps_; }
    int Repaints() const { return repaints_; }
    // Faults reported so far: each one opens the page's dialog once.
    int Faults() const { return faults_; }

  private:
    void Repaint();
    void Append(const scene::TAction& action);
    void FlushTicks();
    // The next of a link's runs, once none is going.
    void StartQueuedRun();

    std::unique_ptr<scene::TPanelSession> session_;
    std::vector<std::uint8_t> frame_;
    TPixelRect dirty_;
    std::string fault_;
    bool recording_ = false;
    std::string actions_;
    int beeps_ = 0;
    int repaints_ = 0;
    int faults_ = 0;
    int pendingTicks_ = 0; // ticks in a row, recorded as one line when another action comes
    std::vector<scene::TAxis> queuedRuns_; // a link's runs still to make, the next first
    int openedSpeed_ = 0;
};
