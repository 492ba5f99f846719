// The text form of what a user does to the panel, one action a line: the web edition logs the
// actions its panel session receives in this form, and the replay tool reads it back.
//
//   type EditA1 "1.5"     the text of an edit field, in double quotes (\" \\ and \xHH escapes)
//   leave                 the focus left EditX1, EditX2 or EditY1
//   setting               the Setting button
//   start x|y|z           the Start button, with the axis checked then
//   tick [N]              N ticks of the pacing timer (1 without N)
//   answer                the fault box answered
//   view "30.00" "35.00" "-7.00" "7.00" "-7.00" "7.00"
//                         the picture turned or zoomed to the view of these texts: the two
//                         angles, x from and to, y from and to
//   lines edge|whole      Lines up to the edge switched on, or off
//   reset                 the view back to the last Setting's (TPanelSession::ResetView)
//   show z gorge,second   the figures drawn over the traced lines switched (none after the
//                         axis: all off) for the segment turning about that axis
//   exit                  the Exit button
//
// Blank lines and lines starting with # are no actions.
#pragma once

#include "panelsession.h"

#include <optional>
#include <string>
#include <string_view>

namespace scene {

struct TAction {
    enum class TKind { Type, Leave, Setting, Start, Tick, Answer, Exit, View, Lines, Reset, Show };
    TKind kind = TKind::Tick;
    TAxis axis = TAxis::Z;   // Start, Show
    std::string field, text; // Type
    TFigureSwitches show;    // Show
    int count = 1;           // Tick
    TFieldTexts view;        // View: the angles' and the window's texts; the rest unused
    bool edge = false;       // Lines: Lines up to the edge on
};

// The view action that shows the picture in the view of these texts.
TAction ViewAction(const TFieldTexts& texts);

// One line, without its line end.
std::string FormatAction(const TAction& action);

// The action of one line; nullopt for a blank line, a comment or a line that is no action.
std::optional<TAction> ParseAction(std::string_view line);

// Performs the action on the session; false when the session ignored it.
bool Perform(TPanelSession& session, const TAction& action);

} // namespace scene
