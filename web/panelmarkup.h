// The web edition's control panel as the page shows it, written from the panel table at build
// time: its controls' markup, in the table's order (the tab order too), and a stylesheet with
// every control's desktop place. The page carries no style attribute, so that a strict
// Content-Security-Policy (style-src 'self') holds.
#pragma once

#include <string>
#include <string_view>

namespace web {

// The page's element that holds a control's place: the control itself, or for a radio button the
// label around it and its caption ("RadioRotX" stands in "LabelRotX").
std::string PlaceId(std::string_view name);

// The 31 controls, one element a line, for inside <div id="Control_Panel">.
std::string PanelMarkup();

// Each control's place and size as custom properties (--x, --y, --w, --h), which the desktop
// layout of style.css reads, and the panel's and the picture's sizes (--panel-width,
// --panel-height, --picture-size); for the layout in rows, the rows (--panel-rows, as
// grid-template-areas) and each control's area in them (--area, its name).
std::string PanelStyle();

// The page's template with its markers filled: @PANEL_TITLE@, @PANEL_DESCRIPTION@,
// @PANEL_CONTROLS@, @PICTURE_SIZE@ and each of the page's own texts (@TEXT_...@, pagetexts.h).
// Returns false, and names it in `error`, when a marker of
// that form is not one of them.
bool FillPage(std::string_view page, std::string& filled, std::string& error);

} // namespace web
