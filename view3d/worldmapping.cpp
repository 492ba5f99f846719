/*
 * MapWindow derives a scale and an offset per axis, which the other two methods apply.
 */
#include "worldmapping.h"

#include "floatfault.h"

using fp::Ext;

void TWorldMapping::MapWindow(double width, double height, double left, double right, double bottom,
                              double top) {
    ScaleX = fp::Store(fp::Div(width, Ext{right} - left));
    ScaleY = fp::Store(fp::Div(height, Ext{top} - bottom));
    OffsetX = fp::Store(-Ext{left} * ScaleX);
    OffsetY = fp::Store(Ext{top} * ScaleY);
}

std::int32_t TWorldMapping::WorldToColumn(double x) const {
    return fp::ToPixel(Ext{ScaleX} * x + OffsetX);
}

std::int32_t TWorldMapping::WorldToRow(double y) const {
    // Rows grow downwards: for height 100 and y from -1 to 1, y = 1 gives 50 - 50 = 0.
    return fp::ToPixel(Ext{OffsetY} - Ext{ScaleY} * y);
}
