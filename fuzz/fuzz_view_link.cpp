// Any bytes as a view's link, read over fields unlike any link's: every field holds valid UTF-8
// with no control character and at most 40 UTF-16 units, the upper y bound is never touched, a
// text without the link's keys changes nothing, and what was read is written and read back to
// the same fields, axis, runs and speed. The runs are at most the bound opening makes, the speed
// a position of the bar or none. Opening it never lets a fault out.
#include "fuzzinput.h"
#include "linkopening.h"
#include "viewlink.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

std::string* Fields(scene::TFieldTexts& t, int k) {
    std::string* fields[] = {&t.A1,   &t.A2,   &t.A3, &t.B1, &t.B2, &t.B3,
                             &t.Alfa, &t.Beta, &t.X1, &t.X2, &t.Y1, &t.Y2};
    return fields[k];
}

// Valid UTF-8 without control characters; its length in UTF-16 units.
int CheckedUnits(const std::string& text) {
    int units = 0;
    for (std::size_t k = 0; k < text.size();) {
        const auto lead = static_cast<unsigned char>(text[k]);
        int more = 0;
        if (lead < 0x80) {
            FUZZ_CHECK(lead >= 0x20 && lead != 0x7F);
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
        } else {
            FUZZ_CHECK(lead >= 0xF0 && lead <= 0xF4);
            more = 3;
        }
        FUZZ_CHECK(k + more < text.size());
        for (int m = 1; m <= more; ++m) {
            FUZZ_CHECK((static_cast<unsigned char>(text[k + m]) & 0xC0) == 0x80);
        }
        units += more == 3 ? 2 : 1;
        k += 1 + more;
    }
    return units;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    scene::TViewLink base;
    for (int k = 0; k < 12; ++k) *Fields(base.texts, k) = "\x01" + std::to_string(k);
    base.axis = scene::TAxis::Y;
    base.edgeLines = size % 2 == 1;

    scene::TViewLink read = scene::ReadViewLink(text, base);
    FUZZ_CHECK(read.texts.Y2 == base.texts.Y2);
    const bool viewParts = !scene::ViewParts(text).empty();
    for (int k = 0; k < 11; ++k) {
        const std::string& field = *Fields(read.texts, k);
        if (field == *Fields(base.texts, k)) continue;
        FUZZ_CHECK(viewParts);
        FUZZ_CHECK(CheckedUnits(field) <= scene::kNumberFieldLength);
    }
    if (!viewParts) {
        FUZZ_CHECK(read.axis == base.axis && !read.start && read.edgeLines == base.edgeLines);
        FUZZ_CHECK(read.runs.empty() && read.speed == 0);
    }
    FUZZ_CHECK(static_cast<int>(read.runs.size()) <= scene::kMaxLinkRuns);
    FUZZ_CHECK(read.start == !read.runs.empty());
    FUZZ_CHECK(read.speed == 0 || (read.speed >= 1 && read.speed <= 10));

    // Round trip, over fields the link would not leave alone.
    for (int k = 0; k < 11; ++k) {
        std::string& field = *Fields(read.texts, k);
        if (field[0] == '\x01') field = field.substr(1);
    }
    const std::string written = scene::WriteViewLink(read);
    scene::TViewLink again = scene::ReadViewLink(written, scene::TViewLink{});
    for (int k = 0; k < 11; ++k) FUZZ_CHECK(*Fields(again.texts, k) == *Fields(read.texts, k));
    FUZZ_CHECK(again.axis == read.axis && again.start == read.start &&
               again.edgeLines == read.edgeLines);
    FUZZ_CHECK(again.runs == read.runs && again.speed == read.speed);
    FUZZ_CHECK(scene::WriteViewLink(again) == written);

    // Faults are found, never thrown; a scratch view answers for the steps.
    const scene::TLinkOpening opening = scene::PlanLinkOpening(text, scene::TViewLink{});
    FUZZ_CHECK(opening.runs >= 0 && opening.runs <= static_cast<int>(opening.link.runs.size()));
    return 0;
}
