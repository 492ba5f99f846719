// The page's panel as the native tool writes it: texts made safe for the page and for JSON, and
// the page's markers filled. That the written page agrees with the panel table, control by
// control, the browser suite shows.
#include "panelmarkup.h"
#include "paneltablejson.h"

#include <gtest/gtest.h>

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
        EXPECT_EQ(web::EscapeHtml(c.text), c.html) << c.text;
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

} // namespace
