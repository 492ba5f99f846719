// The axis's letter, one rule for links, action scripts and the page's radio buttons.
#include "scene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

TEST(AxisLetter, NamesEachAxisAndReadsItBack) {
    for (const auto& [axis, letter] :
         {std::pair{scene::TAxis::X, 'x'}, std::pair{scene::TAxis::Y, 'y'},
          std::pair{scene::TAxis::Z, 'z'}}) {
        EXPECT_EQ(scene::AxisLetter(axis), letter);
        EXPECT_EQ(scene::AxisOfLetter(std::string_view(&letter, 1)), axis);
    }
}

TEST(AxisLetter, ReadsNoOtherText) {
    for (std::string_view text : {"", "X", "Z", "xy", "x ", "0", "2", "w"}) {
        EXPECT_EQ(scene::AxisOfLetter(text), std::nullopt) << '"' << text << '"';
    }
}

} // namespace
