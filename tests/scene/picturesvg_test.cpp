// The vector picture's lines: between the centres of the pixels the picture joins, in the order
// and colours drawn, left out where the picture leaves a line out, and cut just outside the
// picture where its ends lie far beyond, so that no renderer meets coordinates of billions.
#include "scriptactions.h"
#include "stackplayer.h"

#include "picturesvg.h"

#include <gtest/gtest.h>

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
