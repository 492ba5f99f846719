#include "panelmarkup.h"

#include "markupescape.h"
#include "pagetexts.h"

#include "paneltable.h"
#include "scene.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace web {

namespace {

std::string Attribute(std::string_view name, std::string_view value) {
    return std::string(" ") + std::string(name) + "=\"" + scene::EscapeMarkup(value) + '"';
}

// The accessible name where it is not the caption already, and the description.
std::string Accessible(const scene::TPanelControl& control, std::string_view caption) {
    std::string attributes;
    if (caption != control.accessibleName) {
        attributes += Attribute("aria-label", control.accessibleName);
    }
    return attributes + Attribute("aria-description", control.accessibleDescription);
}

// The description again as the tooltip, where the control shows one (scene::HasTooltip). A
// radio button's goes on its label, which its caption and its circle share.
std::string Tooltip(const scene::TPanelControl& control) {
    return scene::HasTooltip(control) ? Attribute("title", control.accessibleDescription)
                                      : std::string();
}

// A radio button's axis letter: its name ends in the axis's (RadioRotX turns about x). A name
// that names no axis stops the tool that writes the page.
std::string AxisValue(const scene::TPanelControl& control) {
    const std::string letter(1,
                             static_cast<char>(std::string_view(control.name).back() - 'A' + 'a'));
    scene::AxisOfLetter(letter).value();
    return letter;
}

std::string Markup(const scene::TPanelControl& control) {
    const std::string id = Attribute("id", control.name);
    switch (control.kind) {
    case scene::TControlKind::Button:
        return "<button type=\"button\"" + id + Accessible(control, control.text) +
               Tooltip(control) + '>' + scene::EscapeMarkup(control.text) + "</button>";
    case scene::TControlKind::Edit: {
        // A text field, not a number field: it keeps any text typed ("1,5", "abc"), as the
        // desktop's does, and the program reads it. The hint asks a phone for its keypad of digits
        // and the decimal point, which on Android (Gboard) carries the minus sign as well. No value
        // of the attribute brings digits, minus and point on every phone: "numeric" asks for
        // digits alone, and an iPhone's decimal pad has no minus (app.js drops the hint there).
        std::string edit = "<input type=\"text\"" + id + Attribute("value", control.text) +
                           Attribute("inputmode", "decimal");
        if (control.maxLength > 0)
            edit += Attribute("maxlength", std::to_string(control.maxLength));
        edit += Accessible(control, "");
        if (!control.enabled) edit += " disabled";
        return edit + '>';
    }
    case scene::TControlKind::Label:
        // A note, so that it may carry a name and a description of its own.
        return "<span class=\"static\"" + id + " role=\"note\"" + Accessible(control, "") + '>' +
               scene::EscapeMarkup(control.text) + "</span>";
    case scene::TControlKind::Radio: {
        std::string radio = "<label class=\"radio\"" + Attribute("id", PlaceId(control.name)) +
                            Tooltip(control) + "><input type=\"radio\" name=\"axis\"" + id +
                            Attribute("value", AxisValue(control));
        if (control.value != 0) radio += " checked";
        return radio + Accessible(control, "") + '>' + scene::EscapeMarkup(control.text) +
               "</label>";
    }
    case scene::TControlKind::TrackBar:
        return "<div" + id +
               " class=\"trackbar\" role=\"slider\" tabindex=\"0\" aria-orientation=\"vertical\"" +
               Attribute("aria-valuemin", std::to_string(control.minimum)) +
               Attribute("aria-valuemax", std::to_string(control.maximum)) +
               Attribute("aria-valuenow", std::to_string(control.value)) + Accessible(control, "") +
               Tooltip(control) + "><span class=\"thumb\"></span></div>";
    }
    return {};
}

std::string Pixels(int value) {
    return std::to_string(value) + "px";
}

// The rows as grid-template-areas reads them: a string a row, each cell a control's name or "."
// for an empty one.
std::string PanelRowAreas() {
    std::string areas;
    for (const auto& row : scene::kPanelRows) {
        areas += areas.empty() ? "\"" : " \"";
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0) areas += ' ';
            areas += row[column] != nullptr ? row[column] : ".";
        }
        areas += '"';
    }
    return areas;
}

} // namespace

std::string PlaceId(std::string_view name) {
    constexpr std::string_view kRadio = "Radio";
    if (name.starts_with(kRadio)) return "Label" + std::string(name.substr(kRadio.size()));
    return std::string(name);
}

std::string PanelMarkup() {
    std::string markup;
    for (const scene::TPanelControl& control : scene::kPanelControls) {
        markup += Markup(control) + '\n';
    }
    return markup;
}

std::string PanelStyle() {
    std::string style =
        "/* Written from the panel table at build time. */\n:root { --panel-width: " +
        Pixels(scene::kPanelClientWidth) +
        "; --panel-height: " + Pixels(scene::kPanelClientHeight) +
        "; --picture-size: " + Pixels(scene::kPictureSize) +
        ";\n  --panel-rows: " + PanelRowAreas() + "; }\n";
    for (const scene::TPanelControl& control : scene::kPanelControls) {
        const scene::TPanelPlace& place = control.place;
        style += '#' + PlaceId(control.name) + " { --x: " + Pixels(place.left) +
                 "; --y: " + Pixels(place.top) + "; --w: " + Pixels(place.width) +
                 "; --h: " + Pixels(place.height) + "; --area: " + control.name + "; }\n";
    }
    return style;
}

bool FillPage(std::string_view page, std::string& filled, std::string& error) {
    std::vector<std::pair<std::string_view, std::string>> markers = {
        {"PANEL_TITLE", scene::EscapeMarkup(scene::kPanelTitle)},
        {"PANEL_DESCRIPTION", scene::EscapeMarkup(scene::kPanelAccessibleDescription)},
        {"PANEL_CONTROLS", PanelMarkup()},
        {"PICTURE_SIZE", std::to_string(scene::kPictureSize)},
    };
    for (const TPageText& text : kPageTexts)
        markers.emplace_back(text.marker, scene::EscapeMarkup(text.text));
    filled.clear();
    std::size_t at = 0;
    for (;;) {
        const std::size_t open = page.find('@', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = page.find('@', open + 1);
        std::string_view name = close == std::string_view::npos
                                    ? std::string_view{}
                                    : page.substr(open + 1, close - open - 1);
        const bool isMarker =
            !name.empty() &&
            name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_") == std::string_view::npos;
        if (!isMarker) { // an @ that is no marker, as in an address
            filled += page.substr(at, open + 1 - at);
            at = open + 1;
            continue;
        }
        const auto known = std::find_if(markers.begin(), markers.end(),
                                        [name](const auto& m) { return m.first == name; });
        if (known == markers.end()) {
            error = "unknown marker @" + std::string(name) + "@";
            return false;
        }
        filled += page.substr(at, open - at);
        filled += known->second;
        at = close + 1;
    }
    filled += page.substr(at);
    return true;
}

} // namespace web
