/*
 * Builds the JSON by joining strings from the inside out: JsonString quotes and escapes one text,
 * Member sets a quoted name before a value, Control joins a row's members into one object, and
 * PanelTableJson lists those objects after the panel's own texts and sizes. Nothing checks the
 * result, so each piece must be valid JSON before it is joined. The objects keep the order of
 * scene::kPanelControls.
 */
#include "paneltablejson.h"

#include "paneltable.h"
#include "scene.h"

#include <cstdio>

namespace web {

namespace {

const char* KindName(scene::TControlKind kind) {
    switch (kind) {
    case scene::TControlKind::Button:
        return "button";
    case scene::TControlKind::Edit:
        return "edit";
    case scene::TControlKind::Label:
        return "label";
    case scene::TControlKind::Radio:
        return "radio";
    case scene::TControlKind::TrackBar:
        return "trackbar";
    }
    return "";
}

// The value goes in as it stands: a text must come through JsonString first, while numbers, arrays
// and true or false are passed bare.
std::string Member(std::string_view name, const std::string& value) {
    return JsonString(name) + ": " + value;
}

std::string Control(const scene::TPanelControl& control) {
    const scene::TPanelPlace& place = control.place;
    const std::string members[] = {
        Member("name", JsonString(control.name)),
        Member("kind", JsonString(KindName(control.kind))),
        Member("text", JsonString(control.text)),
        Member("place", '[' + std::to_string(place.left) + ", " + std::to_string(place.top) + ", " +
                            std::to_string(place.width) + ", " + std::to_string(place.height) +
                            ']'),
        Member("captionRoom", std::to_string(scene::CaptionRoom(control))),
        Member("tab", std::to_string(scene::TabPosition(control))),
        Member("accessibleName", JsonString(control.accessibleName)),
        Member("accessibleDescription", JsonString(control.accessibleDescription)),
        Member("maxLength", std::to_string(control.maxLength)),
        Member("minimum", std::to_string(control.minimum)),
        Member("maximum", std::to_string(control.maximum)),
        Member("value", std::to_string(control.value)),
        Member("enabled", control.enabled ? "true" : "false"),
    };
    std::string object = "{";
    for (const std::string& member : members) {
        // Before the first member the object holds only its brace, so a size of 1 means no comma
        // yet.
        object += (object.size() > 1 ? ", " : "") + member;
    }
    return object + '}';
}

} // namespace

// Bytes from 0x80 up pass unchanged, so UTF-8 text stays UTF-8. Without the cast to unsigned char
// they would be negative where char is signed, and be taken for control characters.
std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[7];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            json += escape;
        } else {
            json += c;
        }
    }
    return json + '"';
}

std::string PanelTableJson() {
    std::string json =
        "{\n  " + Member("title", JsonString(scene::kPanelTitle)) + ",\n  " +
        Member("accessibleName", JsonString(scene::kPanelAccessibleName)) + ",\n  " +
        Member("accessibleDescription", JsonString(scene::kPanelAccessibleDescription)) + ",\n  " +
        Member("clientSize", '[' + std::to_string(scene::kPanelClientWidth) + ", " +
                                 std::to_string(scene::kPanelClientHeight) + ']') +
        ",\n  " + Member("pictureSize", std::to_string(scene::kPictureSize)) +
        ",\n  \"controls\": [\n";
    for (std::size_t k = 0; k < scene::kPanelControls.size(); ++k) {
        // JSON allows no comma after the last element, so the last row ends with a line break
        // alone.
        json += "    " + Control(scene::kPanelControls[k]) +
                (k + 1 < scene::kPanelControls.size() ? ",\n" : "\n");
    }
    return json + "  ]\n}\n";
}

} // namespace web
