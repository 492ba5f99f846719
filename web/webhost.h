// The panel session as the page drives it: performs the page's actions, keeps a log of them in
// the replay tool's script form, and keeps the canvas's RGBA copy of the surface, updated at
// each repaint for the rectangle that changed.
#pragma once

#include "actionscript.h"
#include "panelsession.h"
#include "pixelsurface.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TWebHost {
  public:
    TWebHost();

    // Performs the action and logs it, unless the session ignored it.
    bool Perform(const scene::TAction& action);

    const scene::TPanelSession& Session() const { return *session_; }
    // Every action performed so far, one line each.
    const std::string& Log();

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

    std::unique_ptr<scene::TPanelSession> session_;
    std::vector<std::uint8_t> frame_;
    TPixelRect dirty_;
    std::string fault_;
    std::string log_;
    int beeps_ = 0;
    int repaints_ = 0;
    int faults_ = 0;
    int pendingTicks_ = 0; // ticks in a row, logged as one line when another action comes
};
