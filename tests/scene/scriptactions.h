// A script of user actions and what the program shows in answer, for comparing the desktop's
// nested run loop with the run stack.
#pragma once

#include "actionscript.h"
#include "bits.h"
#include "floatfault.h"
#include "pixelsurface.h"
#include "scene.h"
#include "surfacehash.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace scene_testing {

// The program's own actions; a script's ticks come one at a time, so that the log shows in
// which tick each repaint came.
using scene::TAction;
using TScript = std::vector<TAction>;

inline TAction ActionOf(TAction::TKind kind) {
    TAction action;
    action.kind = kind;
    return action;
}
inline TAction TypeAction(std::string field, std::string text) {
    TAction action = ActionOf(TAction::TKind::Type);
    action.field = std::move(field);
    action.text = std::move(text);
    return action;
}
inline TAction StartAction(scene::TAxis axis) {
    TAction action = ActionOf(TAction::TKind::Start);
    action.axis = axis;
    return action;
}

inline TScript Ticks(int count) {
    return TScript(static_cast<std::size_t>(count), ActionOf(TAction::TKind::Tick));
}

inline TScript operator+(TScript a, const TScript& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline const TAction kSetting = ActionOf(TAction::TKind::Setting);
inline const TAction kAnswer = ActionOf(TAction::TKind::Answer);

// Start about the axis and the 80 ticks of the whole run.
inline TScript WholeRun(scene::TAxis axis) {
    return TScript{StartAction(axis)} + Ticks(80);
}

using testing_support::SurfaceHash;

// Every byte of the surface, row by row.
inline std::vector<std::uint8_t> Bytes(const TPixelSurface& surface) {
    std::vector<std::uint8_t> bytes;
    for (int row = 0; row < surface.Height(); ++row) {
        bytes.insert(bytes.end(), surface.Row(row), surface.Row(row) + surface.Stride());
    }
    return bytes;
}

// One thing the user sees: a repaint (with the surface and the segment at that moment), a
// fault box with its text, or a beep; and the ticks of the timer between them.
struct TRecord {
    char kind = '?';
    std::uint64_t surface = 0;
    TVector4 A, B;
    std::string text;

    friend bool operator==(const TRecord& a, const TRecord& b) {
        const auto bits = [](const TVector4& v) {
            using testing_support::DoubleBits;
            return std::vector<std::uint64_t>{DoubleBits(v.x), DoubleBits(v.y), DoubleBits(v.z),
                                              DoubleBits(v.w)};
        };
        return a.kind == b.kind && a.surface == b.surface && bits(a.A) == bits(b.A) &&
               bits(a.B) == bits(b.B) && a.text == b.text;
    }
    friend void PrintTo(const TRecord& r, std::ostream* os) {
        *os << r.kind << " surface " << std::hex << r.surface << std::dec << " A " << r.A.x << ','
            << r.A.y << ',' << r.A.z << " B " << r.B.x << ',' << r.B.y << ',' << r.B.z << ' '
            << r.text;
    }
};

inline TRecord Repainted(const TViewState& view) {
    return {'R', SurfaceHash(view.Surface), view.A, view.B, {}};
}
inline TRecord Faulted(const EFloatFault& fault) {
    return {'F', 0, {}, {}, fault.what()};
}
inline TRecord Beeped() {
    return {'B', 0, {}, {}, {}};
}
inline TRecord Ticked() {
    return {'T', 0, {}, {}, {}};
}

} // namespace scene_testing
