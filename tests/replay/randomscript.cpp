/*
 * Turns a seed into replay script text. One generator, seeded once, is handed by reference through
 * the helpers, which build field texts from its draws, while a loop chooses an action for each
 * round and appends its line or lines. Every draw advances the shared state, so adding, dropping
 * or reordering one changes what follows for the same seed. The loop keeps no model of the panel:
 * an answer may come with no box open, and lines may follow an exit.
 */
#include "randomscript.h"

#include <iterator>

namespace replay {

namespace {

class TRandom {
  public:
    // The + 1 gives seed 0 the state 1; from state 0 the shifts and xors would yield 0 forever.
    explicit TRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t Next() { // xorshift64*
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 2685821657736338717ull;
    }
    // Takes the remainder of the upper 32 bits, giving 0 to n - 1; n must not be 0.
    unsigned Below(unsigned n) { return static_cast<unsigned>((Next() >> 32) % n); }
    template <std::size_t N> const char* Pick(const char* const (&list)[N]) {
        return list[Below(static_cast<unsigned>(N))];
    }

  private:
    std::uint64_t state_;
};

// A decimal: sign, digits, maybe a fraction and an exponent.
std::string Decimal(TRandom& random, int maxExponent) {
    std::string text = random.Below(3) == 0 ? "-" : "";
    text += std::to_string(random.Below(1000));
    // The fraction is not padded: a draw of 5 gives ".5", not ".00005".
    if (random.Below(2)) text.append(1, '.').append(std::to_string(random.Below(100000)));
    if (maxExponent > 0 && random.Below(4) == 0) {
        // With maxExponent 3 the draw is 0 to 6 and the exponent -3 to 3; the cast comes before
        // the subtraction so that it can go negative.
        const int exponent = static_cast<int>(random.Below(2 * maxExponent + 1)) - maxExponent;
        text.append(1, 'e').append(std::to_string(exponent));
    }
    return text;
}

std::string Angle(TRandom& random) {
    static const char* const kAngles[] = {"0",   "90",   "180",  "270",   "360",  "-90",
                                          "-30", "45",   "30",   "35",    "1e6",  "-720",
                                          "450", "1e17", "1e-9", "89.99", "179.5"};
    return random.Below(2) ? kAngles[random.Below(std::size(kAngles))] : Decimal(random, 3);
}

// One time in three the text comes from the list, which mixes in an empty text, stray spaces, a
// decimal comma, letters and 1e400, too large for a double.
std::string Coordinate(TRandom& random) {
    static const char* const kPoints[] = {"3",    "-3",    "5",     "-5",    "0",
                                          "1e10", "-1e10", "1e300", "1e400", "1,5",
                                          "abc",  "-7 ",   " 2",    "",      "2.5E-1"};
    return random.Below(3) == 0 ? kPoints[random.Below(std::size(kPoints))] : Decimal(random, 2);
}

std::string Bound(TRandom& random) {
    static const char* const kBounds[] = {"-7",     "7",     "0",     "-1e-12",
                                          "1e-12",  "10",    "-10",   "1e300",
                                          "-1e300", "1e400", "0.015", "7.0000000001"};
    return random.Below(2) ? kBounds[random.Below(std::size(kBounds))] : Decimal(random, 3);
}

// The text goes between the quotes unescaped, so it must hold no quote itself.
std::string Type(const char* field, const std::string& text) {
    return std::string("type ") + field + " \"" + text + "\"\n";
}

} // namespace

std::string RandomScript(std::uint64_t seed) {
    TRandom random(seed);
    static const char* const kPointFields[] = {"EditA1", "EditA2", "EditA3",
                                               "EditB1", "EditB2", "EditB3"};
    static const char* const kBoundFields[] = {"EditX1", "EditX2", "EditY1"};
    static const char* const kAxes[] = {"x", "y", "z"};
    std::string script;
    const unsigned actions = 20 + random.Below(60);
    for (unsigned k = 0; k < actions; ++k) {
        // The limits below are cumulative percentages: 12 to 19, for example, makes an angle 8
        // times in 100.
        const unsigned roll = random.Below(100);
        // One draw a statement: the order of a call's arguments is the compiler's choice.
        if (roll < 12) {
            const char* field = random.Pick(kPointFields);
            script += Type(field, Coordinate(random));
        } else if (roll < 20) {
            const char* field = random.Below(2) ? "EditAlfa" : "EditBeta";
            script += Type(field, Angle(random));
        } else if (roll < 28) {
            const char* field = random.Pick(kBoundFields);
            script += Type(field, Bound(random));
            // One time in three the bound stays typed but not left.
            if (random.Below(3)) script += "leave\n";
        } else if (roll < 31) {
            // Equal or mirrored bounds.
            const std::string bound = Bound(random);
            const bool equal = random.Below(2);
            script += Type("EditX1", bound) + Type("EditX2", equal ? bound : "-7");
            script += "leave\n";
        } else if (roll < 45) {
            script += "setting\n";
        } else if (roll < 58) {
            script += std::string("start ") + random.Pick(kAxes) + "\n";
        } else if (roll < 90) {
            // The inner draw comes first: three times in four it allows 1 to 20 ticks, otherwise 1
            // to 120.
            script += "tick " + std::to_string(1 + random.Below(random.Below(4) ? 20 : 120)) + "\n";
        } else if (roll < 96) {
            script += "answer\n";
        } else if (roll < 99) {
            script += random.Below(2) ? "lines edge\n" : "lines whole\n";
        } else {
            script += "exit\n";
        }
    }
    return script;
}

} // namespace replay
