// The page's panel as the native tool writes it: texts made safe for the page and for JSON, and
// the page's markers filled. That the written page agrees with the panel table, control by
// control, the browser suite shows.
#include "pagetexts.h"
#include "panelmarkup.h"

#include "markupescape.h"
#include "paneltable.h"
#include "paneltablejson.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct TEscapeCase {
    const char* text;
    const char* html;
    const char* json;
};

// Captions come from translators in any language; quotes and brackets must not end an attribute
// or open a tag.
const TEscapeCase kEscapeCases[] = {
    {"A =", "A =", "\"A =\""},
    {"Rot. round x", "Rot. round x", "\"Rot. round x\""},
    {"a<b & \"c\" > d", "a&lt;b &amp; &quot;c&quot; &gt; d", "\"a<b & \\\"c\\\" > d\""},
    {"segment's end", "segment's end", "\"segment's end\""},
    {"back\\slash", "back\\slash", "\"back\\\\slash\""},
    {"line\nbreak\t", "line\nbreak\t", "\"line\\u000abreak\\u0009\""},
    {"Ось x, \xC3\xA9", "Ось x, \xC3\xA9", "\"Ось x, \xC3\xA9\""},
    {"", "", "\"\""},
};

TEST(PanelMarkup, EscapesTextForThePageAndForJson) {
    for (const TEscapeCase& c : kEscapeCases) {
        EXPECT_EQ(scene::EscapeMarkup(c.text), c.html) << c.text;
        EXPECT_EQ(web::JsonString(c.text), c.json) << c.text;
    }
}

TEST(PanelMarkup, FillsEveryMarkerAndLeavesOtherAtSignsAlone) {
    std::string filled, error;
    ASSERT_TRUE(web::FillPage("<h2>@PANEL_TITLE@</h2><canvas width=\"@PICTURE_SIZE@\" "
                              "height=\"@PICTURE_SIZE@\">a@b.org @@ @ lower@case@",
                              filled, error))
        << error;
    EXPECT_EQ(filled, "<h2>Control panel</h2><canvas width=\"500\" height=\"500\">"
                      "a@b.org @@ @ lower@case@");
    ASSERT_TRUE(web::FillPage("<div>\n@PANEL_CONTROLS@</div>", filled, error));
    EXPECT_EQ(filled, "<div>\n" + web::PanelMarkup() + "</div>");
}

// The page's own texts, each written once in pagetexts.h, at their markers, made safe for an
// attribute as for an element.
TEST(PanelMarkup, FillsThePagesOwnTexts) {
    std::string filled, error;
    ASSERT_TRUE(web::FillPage("<title>@TEXT_PAGE_TITLE@</title><button aria-description="
                              "\"@TEXT_COPY_LINK_USE@\">@TEXT_COPY_LINK@</button>",
                              filled, error))
        << error;
    EXPECT_EQ(filled, "<title>Rotational Hyperboloid</title><button aria-description=\"Puts an "
                      "address that opens the page with the panel's fields as they are now on "
                      "the clipboard\">Copy link</button>");
    for (const web::TPageText& text : web::kPageTexts) {
        ASSERT_TRUE(web::FillPage(std::string("@") + text.marker + "@", filled, error)) << error;
        EXPECT_EQ(filled, scene::EscapeMarkup(text.text)) << text.marker;
    }
}

TEST(PanelMarkup, RefusesAMarkerItDoesNotKnow) {
    std::string filled, error;
    EXPECT_FALSE(web::FillPage("<p>@PANEL_TITLE@ @PANEL_TITEL@</p>", filled, error));
    EXPECT_EQ(error, "unknown marker @PANEL_TITEL@");
}

TEST(PanelMarkup, PlacesARadioButtonByItsLabel) {
    EXPECT_EQ(web::PlaceId("RadioRotX"), "LabelRotX");
    EXPECT_EQ(web::PlaceId("EditA1"), "EditA1");
    EXPECT_EQ(web::PlaceId("TrackBar1"), "TrackBar1");
}

// The page hands the program the checked radio button's value: its axis's letter, whatever the
// buttons' order.
TEST(PanelMarkup, GivesEachRadioButtonItsAxisLetter) {
    const std::string markup = web::PanelMarkup();
    for (const char* radio : {"id=\"RadioRotX\" value=\"x\"", "id=\"RadioRotY\" value=\"y\"",
                              "id=\"RadioRotZ\" value=\"z\""}) {
        EXPECT_NE(markup.find(radio), std::string::npos) << radio;
    }
}

// The line of the markup or the stylesheet that holds `key`.
std::string LineWith(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(key) != std::string::npos) return line;
    }
    return {};
}

// A field keeps any text, as the desktop's does, and asks a phone for its keypad of digits.
TEST(PanelMarkup, AsksForTheDecimalKeypadInEveryFieldThatStaysText) {
    const std::string markup = web::PanelMarkup();
    int fields = 0;
    for (const scene::TPanelControl& control : scene::kPanelControls) {
        const std::string line = LineWith(markup, "id=\"" + std::string(control.name) + '"');
        const bool isField = control.kind == scene::TControlKind::Edit;
        fields += isField;
        EXPECT_EQ(line.find(" inputmode=\"decimal\"") != std::string::npos, isField) << line;
        if (isField) {
            EXPECT_TRUE(line.starts_with("<input type=\"text\"")) << line;
        }
    }
    EXPECT_EQ(fields, 12);
}

// The controls that act say what they do when hovered, in the words a screen reader reads: a
// button and the speed bar themselves, a radio button on the label around it; a field or a
// label shows no tooltip.
TEST(PanelMarkup, GivesTheActingControlsTheirDescriptionAsATooltip) {
    const std::string markup = web::PanelMarkup();
    int tooltips = 0;
    for (const scene::TPanelControl& control : scene::kPanelControls) {
        const std::string id = "id=\"" + web::PlaceId(control.name) + '"';
        const std::string line = LineWith(markup, id);
        const std::string title =
            " title=\"" + scene::EscapeMarkup(control.accessibleDescription) + '"';
        const std::size_t at = line.find(title);
        const bool acts = control.kind == scene::TControlKind::Button ||
                          control.kind == scene::TControlKind::Radio ||
                          control.kind == scene::TControlKind::TrackBar;
        EXPECT_EQ(at != std::string::npos, acts) << line;
        EXPECT_EQ(line.find(" title=") == std::string::npos, !acts) << line;
        // On the element of the id: before its first closing bracket.
        if (acts) {
            EXPECT_LT(at, line.find('>')) << line;
        }
        tooltips += acts;
    }
    EXPECT_EQ(tooltips, 7);
}

// The layout in rows, as the stylesheet hands it to the page's grid: the table's rows, a string
// each, and every control in the area of its name.
TEST(PanelMarkup, WritesThePanelRowsAndEachControlsArea) {
    const std::string style = web::PanelStyle();
    const std::string rows = LineWith(style, "--panel-rows:");
    EXPECT_EQ(rows.find("--panel-rows: \"Button1 Button1 Start_Button Start_Button StaticText23\" "
                        "\"RadioRotX RadioRotX RadioRotX RadioRotX StaticText24\" "),
              2u)
        << rows;
    EXPECT_TRUE(rows.ends_with(" \"StaticText12 StaticText12 StaticText12 EditBeta .\" "
                               "\". . . Exit_Button Exit_Button\"; }"))
        << rows;
    std::size_t quotes = 0;
    for (const char c : rows) quotes += c == '"';
    EXPECT_EQ(quotes, 2 * scene::kPanelRows.size());
    for (const scene::TPanelControl& control : scene::kPanelControls) {
        const std::string rule = LineWith(style, '#' + web::PlaceId(control.name) + " {");
        EXPECT_TRUE(rule.ends_with("; --area: " + std::string(control.name) + "; }")) << rule;
    }
}

} // namespace
