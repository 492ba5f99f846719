// A script of user actions and what the program shows in answer, for comparing the desktop's
// nested run loop with the run stack.
#pragma once

#include "floatfault.h"
#include "pixelsurface.h"
#include "scene.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace scene_testing {

struct TAction {
    enum class TKind { Type, LeaveBound, Setting, Start, Tick, Answer, Exit };
    TKind kind;
    scene::TAxis axis = scene::TAxis::Z;
    std::string field, text;

    static TAction Type(std::string field, std::string text) {
        return {TKind::Type, scene::TAxis::Z, std::move(field), std::move(text)};
    }
    static TAction Start(scene::TAxis axis) { return {TKind::Start, axis, {}, {}}; }
    static TAction Of(TKind kind) { return {kind, scene::TAxis::Z, {}, {}}; }
};

using TScript = std::vector<TAction>;

inline TScript Ticks(int count) {
    return TScript(static_cast<std::size_t>(count), TAction::Of(TAction::TKind::Tick));
}

inline TScript operator+(TScript a, const TScript& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A hash of every byte of the surface, eight bytes at a time (FNV-1a over 64-bit words, the
// tail zero-padded).
inline std::uint64_t SurfaceHash(const TPixelSurface& surface) {
    std::uint64_t hash = 14695981039346656037ull;
    const std::uint8_t* bytes = surface.Row(0);
    const std::size_t size = static_cast<std::size_t>(surface.Stride()) * surface.Height();
    for (std::size_t k = 0; k < size; k += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + k, std::min<std::size_t>(8, size - k));
        hash = (hash ^ word) * 1099511628211ull;
        hash ^= hash >> 29;
    }
    return hash;
}

// The bits of a double (std::bit_cast is missing from emscripten's libc++).
inline std::uint64_t Bits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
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
            return std::vector<std::uint64_t>{Bits(v.x), Bits(v.y), Bits(v.z), Bits(v.w)};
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
