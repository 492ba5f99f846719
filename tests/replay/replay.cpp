// Replays a script of panel actions through the scene and the run stack and prints what the
// program did: each action and whether it was taken, every repaint (the rectangle it showed and
// a hash of its bytes), fault and beep, and at the end every stored double as its bits.
//
//   replay [--picture FILE] [SCRIPT]   one script (standard input without SCRIPT); FILE gets
//                                      the picture last shown, 500 x 500 RGBA bytes
//   replay --random FIRST COUNT        COUNT seeded random scripts from seed FIRST on
//
// Built natively and for WebAssembly; the two outputs must be equal byte for byte.
#include "randomscript.h"

#include "actionscript.h"
#include "panelsession.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::uint64_t Hash(const std::uint8_t* bytes, std::size_t size, std::uint64_t hash) {
    for (std::size_t k = 0; k < size; ++k) hash = (hash ^ bytes[k]) * 1099511628211ull;
    return hash;
}

std::uint64_t HashRect(const TPixelSurface& surface, const TPixelRect& rect) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::int32_t r = rect.top; r <= rect.bottom; ++r) {
        hash =
            Hash(surface.Row(r) + 3 * rect.left, 3 * std::size_t(rect.right - rect.left + 1), hash);
    }
    return hash;
}

// The bits of a double (std::bit_cast is missing from emscripten's libc++).
std::uint64_t Bits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void PrintBits(const char* name, double value) {
    std::printf(" %s=%016" PRIx64, name, Bits(value));
}

void PrintPoint(const char* name, const TVector4& p) {
    std::printf(" %s=%016" PRIx64 ",%016" PRIx64 ",%016" PRIx64 ",%016" PRIx64, name, Bits(p.x),
                Bits(p.y), Bits(p.z), Bits(p.w));
}

// One script from start to end; `shown` gets the picture as the last repaint showed it.
void Replay(const std::string& script, std::vector<std::uint8_t>* shown) {
    scene::TPanelSession* session = nullptr;
    int repaints = 0;
    scene::TRunHost host;
    host.repaint = [&] {
        TPixelSurface& surface = session->View().Surface;
        const TPixelRect rect = surface.TakeChanged();
        std::printf("repaint %d", ++repaints);
        if (!rect.Empty()) {
            std::printf(" rect=%d,%d,%d,%d bytes=%016" PRIx64, rect.left, rect.top, rect.right,
                        rect.bottom, HashRect(surface, rect));
        }
        PrintPoint("A", session->View().A);
        PrintPoint("B", session->View().B);
        std::printf("\n");
        if (shown != nullptr) {
            // The whole picture, each time: plainly what the screen shows after this repaint.
            for (std::int32_t r = 0; r < surface.Height(); ++r) {
                for (std::int32_t c = 0; c < surface.Width(); ++c) {
                    const std::uint8_t* bgr = surface.Row(r) + 3 * c;
                    std::uint8_t* rgba = shown->data() + 4 * (std::size_t(r) * surface.Width() + c);
                    rgba[0] = bgr[2], rgba[1] = bgr[1], rgba[2] = bgr[0], rgba[3] = 255;
                }
            }
        }
    };
    host.fault = [](const EFloatFault& fault) { std::printf("fault %s.\n", fault.what()); };
    host.beep = [] { std::printf("beep\n"); };
    scene::TPanelSession theSession(host);
    session = &theSession;
    if (shown != nullptr) shown->assign(std::size_t(500) * 500 * 4, 255);

    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        const std::optional<scene::TAction> action = scene::ParseAction(line);
        if (!action) {
            if (!line.empty() && line[0] != '#') std::printf("unreadable %s\n", line.c_str());
            continue;
        }
        std::printf("> %s\n", scene::FormatAction(*action).c_str());
        const bool taken = scene::Perform(theSession, *action);
        if (!taken) std::printf("ignored\n");
        if (taken && action->kind == scene::TAction::TKind::Leave) {
            std::printf("EditY2 \"%s\"\n", theSession.Texts().Y2.c_str());
        }
    }

    const TViewState& v = theSession.View();
    const scene::TRunStack& stack = theSession.Stack();
    std::printf("end runs=%d steps=%d tick=%d box=%d ended=%d EditY2=\"%s\"\n", stack.Depth(),
                stack.TopStepsDone(), stack.TimerTick(), stack.FaultBoxOpen(), stack.Ended(),
                theSession.Texts().Y2.c_str());
    std::printf("doubles");
    PrintBits("Alfa", theSession.Alfa());
    PrintBits("Beta", theSession.Beta());
    PrintBits("X1", v.X1), PrintBits("X2", v.X2), PrintBits("Y1", v.Y1), PrintBits("Y2", v.Y2);
    PrintBits("ScaleX", v.ScaleX), PrintBits("ScaleY", v.ScaleY);
    PrintBits("OffsetX", v.OffsetX), PrintBits("OffsetY", v.OffsetY);
    PrintBits("ProjXh", v.ProjX.h), PrintBits("ProjXv", v.ProjX.v);
    PrintBits("ProjYh", v.ProjY.h), PrintBits("ProjYv", v.ProjY.v);
    PrintBits("ProjZh", v.ProjZ.h), PrintBits("ProjZv", v.ProjZ.v);
    std::printf("\npoints");
    PrintPoint("A", v.A), PrintPoint("B", v.B), PrintPoint("Work1", v.Work1);
    PrintPoint("Work2", v.Work2), PrintPoint("Work3", v.Work3), PrintPoint("Origin", v.Origin);
    const TPixelRect whole{0, 0, v.Surface.Width() - 1, v.Surface.Height() - 1};
    std::printf("\nsurface %016" PRIx64 "\n", HashRect(v.Surface, whole));
}

int Usage() {
    std::fprintf(stderr, "usage: replay [--picture FILE] [SCRIPT] | replay --random FIRST COUNT\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--random") {
        if (args.size() != 3) return Usage();
        const std::uint64_t first = std::stoull(args[1]), count = std::stoull(args[2]);
        for (std::uint64_t seed = first; seed < first + count; ++seed) {
            std::printf("# script %" PRIu64 "\n", seed);
            Replay(replay::RandomScript(seed), nullptr);
        }
        return 0;
    }
    std::string picture;
    if (args.size() >= 2 && args[0] == "--picture") {
        picture = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() > 1) return Usage();
    std::stringstream script;
    if (args.empty()) {
        script << std::cin.rdbuf();
    } else {
        std::ifstream file(args[0], std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "replay: cannot read %s\n", args[0].c_str());
            return 1;
        }
        script << file.rdbuf();
    }
    std::vector<std::uint8_t> shown;
    Replay(script.str(), picture.empty() ? nullptr : &shown);
    if (!picture.empty()) {
        std::ofstream out(picture, std::ios::binary);
        out.write(reinterpret_cast<const char*>(shown.data()), std::streamsize(shown.size()));
        if (!out) {
            std::fprintf(stderr, "replay: cannot write %s\n", picture.c_str());
            return 1;
        }
    }
    return 0;
}
