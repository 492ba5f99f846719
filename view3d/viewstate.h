// The whole state of the 3-D view and its operations, free of any windowing toolkit. The window
// class adds the widgets; the shell reads and writes these fields directly.
#pragma once

#include "drawnsegments.h"
#include "figurememory.h"
#include "geometry.h"
#include "pixelsurface.h"
#include "projection.h"
#include "transforms.h"
#include "worldmapping.h"

#include <cstdint>

// Told each line a view draws on its surface, whole or up to the edge, with its colour; not the
// lines left out. A vector copy of the picture is made from these.
class TLineWatch {
  public:
    virtual void Line(TPixel P, TPixel Q, std::uint8_t red, std::uint8_t green,
                      std::uint8_t blue) = 0;

  protected:
    ~TLineWatch() = default;
};

struct TViewState : TWorldMapping, TViewOrientation, THomogeneous {
    TPixelSurface Surface; // the picture, 24-bit blue-green-red

    TVector4 A;      // first end point of the generating segment
    TVector4 B;      // second end point
    TVector4 Work1;  // A turned by the current step; the end of the x axis
    TVector4 Work2;  // B turned by the current step; the end of the y axis
    TVector4 Work3;  // the end of the z axis
    TVector4 Origin; // where the axes start

    double X1 = 0; // world window: x at the left edge
    double X2 = 0; // x at the right edge
    double Y1 = 0; // y at the bottom edge
    double Y2 = 0; // y at the top edge

    TDrawnSegments Drawn;  // the red segments drawn since the picture was last cleared
    TFigureMemory Figures; // the figures over them, all off unless asked for

    // "Lines up to the edge": a line with an end beyond the picture is drawn as the pixels of
    // its whole line that fall on the surface. Off, such a line is left out, whole.
    bool EdgeLines = false;

    // The lines drawn since the picture was last cleared (or sized), and how many of them were
    // left out because an end lies beyond it; so that a host can say what the picture lacks.
    struct TLineCount {
        std::uint64_t lines = 0;
        std::uint64_t leftOut = 0;
        friend bool operator==(const TLineCount&, const TLineCount&) = default;
    };
    TLineCount Lines;

    TLineWatch* LineWatch = nullptr; // not owned; none but while a vector copy is drawn

    // A white surface of the given size; earlier content is dropped.
    void SetImageSize(std::int32_t width, std::int32_t height) {
        Surface.Reset(width, height);
        Lines = {};
    }
    void FillImage(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        Surface.Fill(red, green, blue);
        Lines = {};
    }

    // Maps the world window onto the whole surface (left/top bound to column/row 0).
    void SetWorld(double left, double right, double bottom, double top);

    // The line from P to Q, counted in Lines; with an end off the surface, left out or, with
    // EdgeLines, drawn up to the edge.
    void DrawLine(TPixel P, TPixel Q, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    // Projects both ends, maps them to pixels and joins them as DrawLine does.
    void DrawSegment(TVector4 P, TVector4 Q, std::uint8_t red, std::uint8_t green,
                     std::uint8_t blue);
};
