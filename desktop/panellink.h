// The control panel as a view's link (scene/viewlink.h): what "Copy link" puts on the clipboard,
// and what --view opens.
#pragma once

#include <string>
#include <string_view>

class TControl_Panel;

// The link of the fields' texts as they are now, the checked axis and Lines up to the edge.
std::string PanelLink(const TControl_Panel& panel);

// Types the link's texts into the fields, checks its axis, sets Lines up to the edge, recomputes
// the upper y bound and presses Setting, as a user would, as far as that draws without a fault
// (linkopening.h). Start, where the link asks for it, is pressed from the event loop once this has
// returned: the run goes on inside its handler.
void OpenPanelLink(TControl_Panel& panel, std::string_view text);
