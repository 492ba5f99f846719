// Seeded random scripts of Settings, runs, ticks and faults: the run stack must show what the
// desktop's nested run loop shows, tick by tick.
#include "desktopmodel.h"
#include "sampled.h"
#include "scriptactions.h"
#include "stackplayer.h"

#include <gtest/gtest.h>

#include <random>

using testing_support::Sampled;

using namespace scene_testing;
using K = TAction::TKind;

namespace {

TScript RandomScript(std::uint64_t seed) {
    std::mt19937_64 random(seed);
    const auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    static const char* const kFields[] = {"EditA1", "EditA2", "EditA3",   "EditB1",
                                          "EditB2", "EditB3", "EditAlfa", "EditBeta",
                                          "EditX1", "EditX2", "EditY1"};
    // Ordinary values, and the ones that fault: a zero angle, equal bounds, beyond the double
    // range, points far enough out that a turn leaves the 32-bit pixels.
    static const char* const kTexts[] = {"3",  "-3", "5",   "-7",   "7",     "0",     "10",
                                         "90", "35", "1e9", "1e10", "-1e10", "1e400", "0.5"};
    TScript script;
    const int length = 60 + static_cast<int>(pick(200));
    for (int k = 0; k < length; ++k) {
        const std::size_t roll = pick(100);
        if (roll < 55) {
            script.push_back(ActionOf(K::Tick));
        } else if (roll < 63) {
            script.push_back(StartAction(scene::TAxis(pick(3))));
        } else if (roll < 71) {
            script.push_back(ActionOf(K::Setting));
        } else if (roll < 85) {
            script.push_back(
                TypeAction(kFields[pick(std::size(kFields))], kTexts[pick(std::size(kTexts))]));
        } else if (roll < 90) {
            script.push_back(ActionOf(K::Leave));
        } else if (roll < 99) {
            script.push_back(ActionOf(K::Answer));
        } else {
            script.push_back(ActionOf(K::Exit));
        }
    }
    return script;
}

} // namespace

TEST(RunStackRandomScripts, ShowWhatTheDesktopShows) {
    int faults = 0, nested = 0;
    for (std::uint64_t seed = 1; seed <= Sampled<std::uint64_t>(150); ++seed) {
        const TScript script = RandomScript(seed);
        TDesktopModel desktop(script);
        const std::vector<TRecord> expected = desktop.Play();
        TStackPlayer web;
        const std::vector<TRecord> actual = web.Play(script);
        ASSERT_EQ(actual, expected) << "seed " << seed;
        faults += std::count_if(expected.begin(), expected.end(),
                                [](const TRecord& r) { return r.kind == 'F'; });
        nested += web.session->Stack().Depth() > 1;
    }
    // The scripts reach faults and nested runs at all.
    EXPECT_GT(faults, Sampled(20));
    EXPECT_GT(nested, Sampled(5) - 1);
}

// The same scripts with Lines up to the edge switched on and off here and there, also while the
// fault box is open (where the desktop lets nothing but ticks through) and during runs.
TEST(RunStackRandomScripts, WithLinesSwitchedShowWhatTheDesktopShows) {
    int redrawn = 0;
    for (std::uint64_t seed = 1; seed <= Sampled<std::uint64_t>(60); ++seed) {
        TScript script = RandomScript(seed);
        std::mt19937_64 random(seed + 1000);
        for (std::size_t k = 0; k < script.size(); k += 1 + random() % 12) {
            TAction lines = ActionOf(K::Lines);
            lines.edge = random() % 2 == 0;
            script.insert(script.begin() + static_cast<std::ptrdiff_t>(k), lines);
        }
        TDesktopModel desktop(script);
        const std::vector<TRecord> expected = desktop.Play();
        TStackPlayer web;
        const std::vector<TRecord> actual = web.Play(script);
        ASSERT_EQ(actual, expected) << "seed " << seed;
        TStackPlayer unswitched;
        redrawn += actual.size() > unswitched.Play(RandomScript(seed)).size();
    }
    // Switching drew the picture again in some of them.
    EXPECT_GT(redrawn, Sampled(10));
}
