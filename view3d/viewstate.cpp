#include "viewstate.h"

#include "linerasteriser.h"

void TViewState::SetWorld(double left, double right, double bottom, double top) {
    // The scales come from the surface's size at this moment, so a later resize needs a new call.
    MapWindow(Surface.Width(), Surface.Height(), left, right, bottom, top);
}

void TViewState::DrawLine(TPixel P, TPixel Q, std::uint8_t red, std::uint8_t green,
                          std::uint8_t blue) {
    ++Lines.lines;
    if (Surface.Contains(P.x, P.y) && Surface.Contains(Q.x, Q.y)) {
        ::DrawLine(Surface, P, Q, red, green, blue);
        if (LineWatch != nullptr) LineWatch->Line(P, Q, red, green, blue);
    } else if (EdgeLines) {
        DrawLineToEdge(Surface, P, Q, red, green, blue);
        if (LineWatch != nullptr) LineWatch->Line(P, Q, red, green, blue);
    } else {
        ++Lines.leftOut;
    }
}

void TViewState::DrawSegment(TVector4 P, TVector4 Q, std::uint8_t red, std::uint8_t green,
                             std::uint8_t blue) {
    TScreenPoint p, q;
    ProjectPoint(P, p);
    ProjectPoint(Q, q);
    const TPixel first{WorldToColumn(p.h), WorldToRow(p.v)};
    const TPixel second{WorldToColumn(q.h), WorldToRow(q.v)};
    DrawLine(first, second, red, green, blue);
}
