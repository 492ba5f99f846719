// The vector picture's lines: between the centres of the pixels the picture joins, in the order
// and colours drawn, left out where the picture leaves a line out, and cut just outside the
// picture where its ends lie far beyond, so that no renderer meets coordinates of billions.
#include "scriptactions.h"
#include "stackplayer.h"

#include "picturesvg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

using namespace scene_testing;
using K = TAction::TKind;

namespace {

const scene::TPictureCaption kNoCaption;

// Every number of the paths' data.
std::vector<double> PathNumbers(const std::string& svg) {
    std::vector<double> numbers;
    static const std::regex path("d=\"([^\"]*)\"");
    static const std::regex number("-?[0-9.]+(e[-+]?[0-9]+)?");
    for (auto p = std::sregex_iterator(svg.begin(), svg.end(), path); p != std::sregex_iterator();
         ++p) {
        const std::string data = (*p)[1];
        for (auto n = std::sregex_iterator(data.begin(), data.end(), number);
             n != std::sregex_iterator(); ++n) {
            numbers.push_back(std::stod(n->str()));
        }
    }
    return numbers;
}

std::string Svg(const TScript& script) {
    TStackPlayer player;
    player.Play(script);
    return scene::PictureSvg(player.session->View(), kNoCaption).value();
}

TEST(PictureSvg, TheAxesBetweenPixelCentresThenTheSegment) {
    const std::string svg = Svg({ActionOf(K::Setting)});
    // The default view's axes from the origin's pixel, in blue, then the segment in red.
    const std::size_t blue = svg.find("<path stroke=\"#0000ff\" d=\"M250.5 250.5L");
    const std::size_t red = svg.find("<path stroke=\"#ff0000\" d=\"M");
    ASSERT_NE(blue, std::string::npos) << svg;
    ASSERT_NE(red, std::string::npos) << svg;
    EXPECT_LT(blue, red);
    for (const double number : PathNumbers(svg)) {
        EXPECT_EQ(number - std::floor(number), 0.5) << number;
    }
}

TEST(PictureSvg, ALineThePictureLeavesOutIsLeftOut) {
    // The segment reaches far beyond a small window; the axes stay.
    const TScript zoomed = {TypeAction("EditX1", "-0.5"), TypeAction("EditX2", "0.5"),
                            TypeAction("EditY1", "-0.5"), ActionOf(K::Leave), ActionOf(K::Setting)};
    const std::string whole = Svg(zoomed);
    EXPECT_NE(whole.find("#0000ff"), std::string::npos);
    EXPECT_EQ(whole.find("#ff0000"), std::string::npos) << whole;
    // With Lines up to the edge it is there, cut a little outside the picture.
    TAction edge = ActionOf(K::Lines);
    edge.edge = true;
    const std::string cut = Svg(TScript{edge} + zoomed);
    EXPECT_NE(cut.find("#ff0000"), std::string::npos) << cut;
    for (const double number : PathNumbers(cut)) {
        EXPECT_GE(number, -2.0 - 1e-9);
        EXPECT_LE(number, 502.0 + 1e-9);
    }
}

TEST(PictureSvg, WhiteBeforeTheFirstSettingAndNoneBeyondTheMemory) {
    TStackPlayer player;
    const std::optional<std::string> white = scene::PictureSvg(player.session->View(), kNoCaption);
    ASSERT_TRUE(white.has_value());
    EXPECT_EQ(white->find("<path"), std::string::npos);
    scene::Perform(*player.session, ActionOf(K::Setting));
    TViewState& view = player.session->View();
    for (std::size_t k = 0; k < TDrawnSegments::kCapacity; ++k) view.Drawn.Add(view.A, view.B);
    EXPECT_FALSE(scene::PictureSvg(view, kNoCaption).has_value());
}

} // namespace

namespace {

// The caption: the fields' texts as typed, with the panel's labels as the host translates them,
// and the texts a host translates beforehand are exactly those asked for.
TEST(PictureCaption, TheFieldsTextsUnderTheTranslatedLabels) {
    scene::TFieldTexts texts;
    texts.A1 = "1,5";
    texts.Alfa = "40";
    texts.X1 = "-8";
    texts.Y2 = "10.00";
    std::vector<std::pair<std::string, std::string>> asked;
    const scene::TTranslate translate = [&](const char* context, const char* text) {
        asked.emplace_back(context, text);
        return "<" + std::string(text) + ">";
    };
    const scene::TPictureCaption caption = scene::PictureCaption(texts, scene::TAxis::Y, translate);
    EXPECT_EQ(caption.title, "<Rotational Hyperboloid>");
    EXPECT_EQ(caption.lines, (std::vector<std::string>{
                                 "<A => 1,5, -3, -5    <B => 3, 3, 5",
                                 "<Horizontal angle> 40\u00B0    <Vertical angle> 35\u00B0",
                                 "<Scale>:  <x => -8 \u2026 7    <y => -7 \u2026 10.00",
                                 "<Rotate about the y axis>",
                             }));
    const auto texts_ = scene::PictureCaptionTexts();
    for (const auto& pair : asked) {
        EXPECT_NE(std::find(texts_.begin(), texts_.end(), pair), texts_.end()) << pair.second;
    }
    // Every axis's label among them, each text once.
    for (const char* axis : {"Rotate about the x axis", "Rotate about the z axis"}) {
        EXPECT_NE(std::find(texts_.begin(), texts_.end(),
                            std::pair<std::string, std::string>("ControlPanelAccessible", axis)),
                  texts_.end());
    }
    for (std::size_t k = 0; k < texts_.size(); ++k) {
        EXPECT_EQ(std::count(texts_.begin(), texts_.end(), texts_[k]), 1);
    }
}

// Markup in a field's text is text in the file.
TEST(PictureSvg, TheCaptionIsEscaped) {
    TStackPlayer player;
    scene::TPictureCaption caption;
    caption.title = "a<b";
    caption.lines = {"x & \"y\" > z"};
    const std::string svg = scene::PictureSvg(player.session->View(), caption).value();
    EXPECT_NE(svg.find("<title>a&lt;b</title>"), std::string::npos);
    EXPECT_NE(svg.find(">x &amp; &quot;y&quot; &gt; z</text>"), std::string::npos);
    EXPECT_EQ(svg.find("a<b"), std::string::npos);
}

} // namespace
