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

    // A white surface of the given size; earlier content is dropped.
    void SetImageSize(std::int32_t width, std::int32_t height) { Surface.Reset(width, height); }
    void FillImage(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        Surface.Fill(red, green, blue);
    }

    // Maps the world window onto the whole surface (left/top bound to column/row 0).
    void SetWorld(double left, double right, double bottom, double top);

    void DrawLine(TPixel P, TPixel Q, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    // Projects both ends, maps them to pixels and joins them; an end off the surface draws nothing.
    void DrawSegment(TVector4 P, TVector4 Q, std::uint8_t red, std::uint8_t green,
                     std::uint8_t blue);
};
