// A view's link: written and read back it gives every field, the axis and the Start request
// exactly; a hostile text gives each field no more than typing could; and opening a link takes
// exactly the steps that draw without a fault.
#include "floatfault.h"
#include "linkopening.h"
#include "viewlink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using scene::TAxis;
using scene::TFieldTexts;
using scene::TViewLink;

namespace {

// The eleven fields a link carries, in the panel's order, then Y2, which it never carries.
std::vector<std::string> Fields(const TFieldTexts& t) {
    return {t.A1, t.A2, t.A3, t.B1, t.B2, t.B3, t.Alfa, t.Beta, t.X1, t.X2, t.Y1, t.Y2};
}

TViewLink Link(std::vector<std::string> texts, TAxis axis = TAxis::Z, bool start = false) {
    TViewLink link;
    TFieldTexts& t = link.texts;
    for (std::string* field :
         {&t.A1, &t.A2, &t.A3, &t.B1, &t.B2, &t.B3, &t.Alfa, &t.Beta, &t.X1, &t.X2, &t.Y1}) {
        *field = texts.front();
        texts.erase(texts.begin());
    }
    link.axis = axis;
    link.start = start;
    return link;
}

// Fields unlike any a link below sets, so that a field the link failed to set shows.
TViewLink Base() {
    TViewLink base = Link({"b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b10", "b11"});
    base.texts.Y2 = "upper";
    return base;
}

const std::string k40(40, '9');
const std::string kAstral = "\xF0\x9D\x91\xA5"; // U+1D465, two UTF-16 units

struct TRoundTrip {
    const char* name;
    TViewLink link;
};

class RoundTrip : public testing::TestWithParam<TRoundTrip> {};

TEST_P(RoundTrip, WrittenThenReadGivesEveryFieldBack) {
    const TViewLink& link = GetParam().link;
    const TViewLink read = scene::ReadViewLink(scene::WriteViewLink(link), Base());
    std::vector<std::string> expected = Fields(link.texts);
    expected.back() = "upper"; // a link leaves the upper y bound as it was
    EXPECT_EQ(Fields(read.texts), expected);
    EXPECT_EQ(read.axis, link.axis);
    EXPECT_EQ(read.start, link.start);
    EXPECT_EQ(read.edgeLines, link.edgeLines);
    // And the link read is written as it was.
    EXPECT_EQ(scene::WriteViewLink(read), scene::WriteViewLink(link));
}

INSTANTIATE_TEST_SUITE_P(
    Links, RoundTrip,
    testing::Values(
        TRoundTrip{"Defaults", TViewLink{}},
        TRoundTrip{"NumbersInEveryForm",
                   Link({"-3.25", "2.5E-1", "1e+3", ".5", "5.", "+7", "-0", "1e400", "-1e-400",
                         "0.015", "123456789012345678901234567890"},
                        TAxis::X, true)},
        TRoundTrip{"LinesUpToTheEdge",
                   [] {
                       TViewLink link =
                           Link({"3", "-3", "-5", "3", "3", "5", "30", "35", "-2.8", "2.8", "-2.8"},
                                TAxis::Y, true);
                       link.edgeLines = true;
                       return link;
                   }()},
        TRoundTrip{"TextsThatAreNoNumbers", Link({"1,5", "abc", "-7 ", "", "  -3", "a&b=c", "#x",
                                                  "%41", "50%", "?/:@!$'()*;", "\"\\<>"},
                                                 TAxis::Y)},
        TRoundTrip{"FullFieldsAndOtherScripts",
                   Link({k40, "\xC3\xA9t\xC3\xA9",
                         "\xE2\x88\x92"
                         "5",
                         kAstral + std::string(38, '1'), "\xE4\xB8\x89", "", "", "", "", "", ""})}),
    [](const testing::TestParamInfo<TRoundTrip>& info) { return info.param.name; });

TEST(ViewLink, WritesTheDocumentedForm) {
    EXPECT_EQ(scene::WriteViewLink(TViewLink{}), "A=3,-3,-5&B=3,3,5&view=30,35&x=-7,7&y=-7&axis=z");
    TViewLink link =
        Link({"1,5", " ", "%", "1e+3", "\xC3\xA9", "a&b", "#", "=", "", "1", "2"}, TAxis::X, true);
    EXPECT_EQ(scene::WriteViewLink(link),
              "A=1%2C5,%20,%25&B=1e+3,%C3%A9,a%26b&view=%23,%3D&x=,1&y=2&axis=x&start");
}

// Each text read over Base(); the fields it should give (Y2 never changes), the axis, Start.
struct THostile {
    const char* name;
    std::string text;
    std::vector<std::string> fields;
    TAxis axis = TAxis::Z;
    bool start = false;
};

const std::vector<std::string> kUntouched = {"b1", "b2", "b3", "b4",  "b5",  "b6",
                                             "b7", "b8", "b9", "b10", "b11", "upper"};

std::vector<std::string> With(std::vector<std::pair<int, std::string>> changes) {
    std::vector<std::string> fields = kUntouched;
    for (auto& [index, text] : changes) fields[index] = text;
    return fields;
}

class Hostile : public testing::TestWithParam<THostile> {};

TEST_P(Hostile, GivesEachFieldWhatTypingCould) {
    const THostile& c = GetParam();
    const TViewLink read = scene::ReadViewLink(c.text, Base());
    EXPECT_EQ(Fields(read.texts), c.fields);
    EXPECT_EQ(read.axis, c.axis);
    EXPECT_EQ(read.start, c.start);
    for (const std::string& field : Fields(read.texts)) EXPECT_LE(field.size(), 4u * 40);
}

const std::string kThousands(5000, '7');
std::string Repeated(const std::string& part, int times) {
    std::string text;
    for (int k = 0; k < times; ++k) text += part;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Hostile,
    testing::Values(
        THostile{"Empty", "", kUntouched}, THostile{"OnlyAHash", "#", kUntouched},
        THostile{"UnknownKeysAndTheLanguage", "lang=de&zoom=9&a=1&AA=1&=5&view2=1", kUntouched},
        THostile{"ThePartsGiven", "x=1&A=4,5", With({{0, "4"}, {1, "5"}, {8, "1"}})},
        THostile{"EmptyParts", "&&A=,,&&view=,&",
                 With({{0, ""}, {1, ""}, {2, ""}, {6, ""}, {7, ""}})},
        THostile{"AKeyWithoutValue", "A&B&x&view", kUntouched},
        THostile{"MorePartsThanFields", "y=1,2,3,4&view=1,2,3",
                 With({{6, "1"}, {7, "2"}, {10, "1"}})},
        THostile{"RepeatedKeysTheLastCounts", "A=1,2,3&A=4&axis=x&axis=y",
                 With({{0, "4"}, {1, "2"}, {2, "3"}}), TAxis::Y},
        THostile{"NonNumbersAsTyped", "A=abc,1%2C5,-7%20",
                 With({{0, "abc"}, {1, "1,5"}, {2, "-7 "}})},
        THostile{"HugeNumbersAsTyped", "x=1e400,-1e99999", With({{8, "1e400"}, {9, "-1e99999"}})},
        THostile{"ThousandsOfCharactersKeepTheFirst40", "A=" + kThousands + "&B=" + kThousands,
                 With({{0, std::string(40, '7')}, {3, std::string(40, '7')}})},
        THostile{"ThousandsOfParts", Repeated("&lang=x&A=1,2,3,4", 2000) + "&view=1",
                 With({{0, "1"}, {1, "2"}, {2, "3"}, {6, "1"}})},
        THostile{"BrokenEscapesStandForThemselves", "A=%,%4,%zz&B=50%25,%4G1",
                 With({{0, "%"}, {1, "%4"}, {2, "%zz"}, {3, "50%"}, {4, "%4G1"}})},
        THostile{"EscapedSeparatorsAreText", "A=1%262%3D3%23", With({{0, "1&2=3#"}})},
        THostile{"ControlCharactersAreDropped", "A=1%002%0A3%7F4%095&B=\t\n",
                 With({{0, "12345"}, {3, ""}})},
        THostile{"InvalidUtf8BecomesReplacement", "A=%FF1&B=%C3&x=%ED%A0%80&y=%C0%AF",
                 With({{0, "\xEF\xBF\xBD"
                           "1"},
                       {3, "\xEF\xBF\xBD"},
                       {8, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                       {10, "\xEF\xBF\xBD\xEF\xBF\xBD"}})},
        THostile{"LengthCountsUtf16Units",
                 "A=" + Repeated("%F0%9D%91%A5", 30) + "&B=" + std::string(39, '1') +
                     "%F0%9D%91%A5",
                 With({{0, Repeated(kAstral, 20)}, {3, std::string(39, '1')}})},
        THostile{"EscapesCountAfterDecoding", "A=" + Repeated("%31", 60),
                 With({{0, std::string(40, '1')}})},
        THostile{"AWholeAddress", "https://example.org/p/index.html?q=1#A=1,2,3&lang=fr",
                 With({{0, "1"}, {1, "2"}, {2, "3"}})},
        THostile{"TheFirstHashOnly", "#A=1#2", With({{0, "1#2"}})},
        THostile{"AxisAndStartOnlyInTheirForms", "axis=w&axis=X&axis=&start=0&start=yes",
                 kUntouched},
        THostile{"StartBareOrOne", "start=1", kUntouched, TAxis::Z, true},
        THostile{"KeysAreNotEscaped", "%41=1&a=2", kUntouched}),
    [](const testing::TestParamInfo<THostile>& info) { return info.param.name; });

TEST(ViewLink, LinesUpToTheEdgeAsTheSenderHadThem) {
    TViewLink edge;
    edge.edgeLines = true;
    EXPECT_EQ(scene::WriteViewLink(edge),
              "A=3,-3,-5&B=3,3,5&view=30,35&x=-7,7&y=-7&axis=z&lines=edge");
    // Read over a panel whose switch is on: a view's link without the key switches it off, the
    // last "lines" counts, and a text that is no view's link leaves the switch alone.
    const struct {
        const char* text;
        bool edgeLines;
    } cases[] = {{"lines=edge", true},
                 {"x=-3,3&lines=edge", true},
                 {"x=-3,3", false},
                 {"A=3,-3,-5&B=3,3,5&view=30,35&x=-7,7&y=-7&axis=z", false},
                 {"lines=edge&lines=whole", false},
                 {"lines=whole&lines=edge", true},
                 {"lines=Edge", false},
                 {"lines", false},
                 {"lang=de", true},
                 {"", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(scene::ReadViewLink(c.text, edge).edgeLines, c.edgeLines) << c.text;
    }
    EXPECT_EQ(scene::ViewParts("lang=de&lines=edge"), "lines=edge");
}

TEST(ViewLink, ViewPartsAreTheLinksOwn) {
    EXPECT_EQ(scene::ViewParts("lang=de"), "");
    EXPECT_EQ(scene::ViewParts(""), "");
    EXPECT_EQ(scene::ViewParts("#lang=de&A=1&q&start&view"), "A=1&start&view");
    EXPECT_EQ(scene::ViewParts("http://h/#x=1&lang=de&y=2"), "x=1&y=2");
}

// Opening a link takes the steps typing would, as far as they draw without a fault.
struct TOpening {
    const char* name;
    std::string text;
    bool leaveBound, setting, start;
};

class Opening : public testing::TestWithParam<TOpening> {};

// The steps as a user would take them, on a real view; true where each completed.
struct TTaken {
    bool leaveBound = false, setting = false, start = false;
};
TTaken TypeAndPress(const TViewLink& link) {
    TTaken taken;
    TViewState view;
    view.SetImageSize(scene::kPictureSize, scene::kPictureSize);
    TFieldTexts texts = link.texts;
    double alfa = 0, beta = 0;
    try {
        texts.Y2 = scene::SetY2(view, texts);
        taken.leaveBound = true;
        scene::Setting(view, alfa, beta, texts);
        taken.setting = true;
        const TMatrix4 step = scene::StepMatrix(link.axis);
        for (int k = 0; k < RotationStepCount; ++k) scene::TurnStep(view, step);
        taken.start = true;
    } catch (const EFloatFault&) {
    }
    return taken;
}

TEST_P(Opening, TakesTheStepsThatDrawWithoutAFault) {
    const TOpening& c = GetParam();
    const scene::TLinkOpening opening = scene::PlanLinkOpening(c.text, TViewLink{});
    EXPECT_EQ(opening.leaveBound, c.leaveBound);
    EXPECT_EQ(opening.setting, c.setting);
    EXPECT_EQ(opening.start, c.start);
    // The first step left out is the first that faults when the user takes the steps.
    const TTaken taken = TypeAndPress(opening.link);
    EXPECT_EQ(taken.leaveBound, c.leaveBound);
    if (c.leaveBound) {
        EXPECT_EQ(taken.setting, c.setting);
    }
    if (c.setting && opening.link.start) {
        EXPECT_EQ(taken.start, c.start);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Links, Opening,
    testing::Values(
        TOpening{"TheDefaultsWithoutStart", "A=3,-3,-5", true, true, false},
        TOpening{"AskingForStart", "axis=x&start", true, true, true},
        TOpening{"EqualBounds", "x=2,2&start", true, false, false},
        TOpening{"AVerticalAngleOf0", "view=30,0&start", true, false, false},
        TOpening{"AnOverflowingUpperBound", "x=-1e308,1e308&start", false, false, false},
        TOpening{"AnOverflowingBound", "x=1e400", false, false, false},
        TOpening{"APointBeyondEveryPixel", "A=1e300,0,0&start", true, false, false},
        // Looking down the z axis at a segment along it: the first turn about x throws it far.
        TOpening{"ARunThatFaults", "view=30,90&A=0,0,1e10&B=0,0,-1e10&axis=x&start", true, true,
                 false}),
    [](const testing::TestParamInfo<TOpening>& info) { return info.param.name; });

TEST(LinkOpening, KeepsTheFieldsALinkLeavesOut) {
    TViewLink current = Base();
    current.axis = TAxis::Y;
    const scene::TLinkOpening opening = scene::PlanLinkOpening("view=10,20", current);
    EXPECT_EQ(Fields(opening.link.texts), With({{6, "10"}, {7, "20"}}));
    EXPECT_EQ(opening.link.axis, TAxis::Y);
    // An address with other keys alone is no link: nothing is typed or pressed.
    const scene::TLinkOpening none = scene::PlanLinkOpening("lang=de&zoom=2,2", current);
    EXPECT_EQ(Fields(none.link.texts), kUntouched);
    EXPECT_FALSE(none.leaveBound || none.setting || none.start);
}

} // namespace

namespace {

// The figures the picture shows travel as "show", written only where one is on; read, a word
// the program does not know is passed over, and a link without the key leaves them as they are.
TEST(ViewLink, CarriesTheFiguresShown) {
    TViewLink link;
    EXPECT_EQ(scene::WriteViewLink(link).find("show"), std::string::npos);
    link.show.gorge = link.show.letters = true;
    const std::string text = scene::WriteViewLink(link);
    EXPECT_NE(text.find("&axis=z&show=gorge,letters"), std::string::npos) << text;
    EXPECT_EQ(scene::ReadViewLink(text, TViewLink{}).show, link.show);
    const TFigureSwitches read =
        scene::ReadViewLink("#show=second,%6Deridian,sun", TViewLink{}).show;
    EXPECT_EQ(read, (TFigureSwitches{false, true, true, false}));
    EXPECT_EQ(scene::ReadViewLink("#A=1,2,3", link).show, link.show);
    EXPECT_EQ(scene::ViewParts("#lang=de&show=gorge"), "show=gorge");
}

} // namespace
