// Draws the program's icon with the program's own view core: the default segment turned about the
// z axis, outlined as the waisted surface it sweeps, and the axis. Up to 32 pixels the surface is a
// pale body rather than lines, which would cross into an X at those sizes. Writes SIZE.png for
// each size given and scalable.svg, drawn as the large sizes, into the folder.
#include "floatfault.h"
#include "viewstate.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

namespace {

struct TSegment {
    TVector4 P, Q;
};

struct TScene {
    std::vector<TSegment> lines; // the positions of the turning segment
    TSegment axis;               // the z axis through the waist
};

// `count` positions of a segment skew to the z axis, evenly spaced over one turn about z: a
// narrow waist and wide ends, so that the hourglass reads even at small sizes.
TScene MakeScene(int count) {
    TScene scene;
    TVector4 A{2, -4, -4, 0};
    TVector4 B{2, 4, 4, 0};
    const int stepsPerLine = RotationStepCount / count;
    const TMatrix4 M = THomogeneous::RotationZ(RotationStep * stepsPerLine);
    for (int k = 0; k < count; ++k) {
        scene.lines.push_back({A, B});
        THomogeneous::TransformPoint(A, M, A);
        THomogeneous::TransformPoint(B, M, B);
    }
    scene.axis = {TVector4{0, 0, -5, 0}, TVector4{0, 0, 5, 0}};
    return scene;
}

// Up to this size the icon shows the swept surface as a body rather than as lines.
constexpr int kLargestSmallSize = 32;

// Fewer lines as the icon gets smaller, so that the small sizes do not fill up.
int LineCount(int size) {
    return size <= 16 ? 8 : size <= 32 ? 10 : size <= 64 ? 16 : 20;
}

// Line width in pixels of the finished icon.
double LineWidth(int size) {
    return std::max(1.0, size / 100.0);
}

constexpr double kAlfa = 30;
constexpr double kBeta = 20;
constexpr double kDegree = 3.14159265358979323846 / 180;

// Whether the segment's middle lies on the viewer's side of the axis; the lines behind are drawn
// paler, which gives the surface its depth.
bool InFront(const TSegment& line) {
    const double a = kAlfa * kDegree;
    const double x = line.P.x + line.Q.x, y = line.P.y + line.Q.y;
    return x * std::cos(a) + y * std::sin(a) > 0;
}

// The square of the screen plane that holds the whole scene with a small margin.
struct TFrame {
    double left, right, bottom, top;
};

TFrame FrameOf(const TViewOrientation& view, const TScene& scene) {
    double minH = 0, maxH = 0, minV = 0, maxV = 0;
    auto take = [&](const TVector4& point) {
        TScreenPoint s;
        view.ProjectPoint(point, s);
        minH = std::min(minH, s.h);
        maxH = std::max(maxH, s.h);
        minV = std::min(minV, s.v);
        maxV = std::max(maxV, s.v);
    };
    for (const TSegment& line : scene.lines) {
        take(line.P);
        take(line.Q);
    }
    take(scene.axis.P);
    take(scene.axis.Q);
    const double half = 0.62 * std::max(maxH - minH, maxV - minV);
    const double h = (minH + maxH) / 2;
    const double v = (minV + maxV) / 2;
    return {h - half, h + half, v - half, v + half};
}

struct TColour {
    std::uint8_t red, green, blue;
};

constexpr TColour kFront{255, 0, 0};
constexpr TColour kBehind{255, 120, 120};
constexpr const char* kRim = "#a0a0a0";
constexpr TColour kAxis{0, 0, 255};

// The core draws one-pixel lines; a line `stamp` pixels wide is the same line drawn over a
// square of offsets, each a shifted world window.
void DrawStamped(TViewState& view, const TFrame& frame, int stamp, const TSegment& line,
                 TColour colour) {
    const double unitsPerPixel = (frame.right - frame.left) / view.Surface.Width();
    for (int dx = 0; dx < stamp; ++dx) {
        for (int dy = 0; dy < stamp; ++dy) {
            const double sh = (dx - (stamp - 1) / 2.0) * unitsPerPixel;
            const double sv = (dy - (stamp - 1) / 2.0) * unitsPerPixel;
            view.SetWorld(frame.left + sh, frame.right + sh, frame.bottom + sv, frame.top + sv);
            view.DrawSegment(line.P, line.Q, colour.red, colour.green, colour.blue);
        }
    }
}

// The turning segment sweeps the surface x^2 + y^2 - z^2 = 4 between z = -4 and 4 (MakeScene).
constexpr double kWaist = 2;
constexpr double kHalfHeight = 4;

double RadiusAt(double z) {
    return std::sqrt(kWaist * kWaist + z * z);
}

// The point of the surface at height z and angle phi about the axis.
TVector4 SurfacePoint(double z, double phi) {
    return {RadiusAt(z) * std::cos(phi), RadiusAt(z) * std::sin(phi), z, 0};
}

// The angle off the viewer's azimuth at which the view grazes the surface at height z: its
// outline there. The normal (x, y, -z) is square to the view direction.
double OutlineAngle(double z) {
    return std::acos(z * std::tan(kBeta * kDegree) / RadiusAt(z));
}

using TCurve = std::vector<TVector4>;

// A curve of the surface through 49 points, from parameter t0 to t1.
template <class TPoint> TCurve Curve(double t0, double t1, TPoint point) {
    constexpr int kSteps = 48;
    TCurve curve;
    for (int k = 0; k <= kSteps; ++k) curve.push_back(point(t0 + (t1 - t0) * k / kSteps));
    return curve;
}

// What makes the surface read as a waisted body at any size: its two side outlines, its top rim
// whole and the part of its bottom rim before the body.
std::vector<TCurve> Outline() {
    const double azimuth = kAlfa * kDegree;
    const double bottom = OutlineAngle(-kHalfHeight);
    std::vector<TCurve> curves;
    for (double side : {-1.0, 1.0}) {
        curves.push_back(Curve(-kHalfHeight, kHalfHeight, [&](double z) {
            return SurfacePoint(z, azimuth + side * OutlineAngle(z));
        }));
    }
    curves.push_back(
        Curve(0, 360 * kDegree, [](double phi) { return SurfacePoint(kHalfHeight, phi); }));
    curves.push_back(Curve(azimuth - bottom, azimuth + bottom,
                           [](double phi) { return SurfacePoint(-kHalfHeight, phi); }));
    return curves;
}

void DrawOutline(TViewState& view, const TFrame& frame, int stamp) {
    for (const TCurve& curve : Outline()) {
        for (std::size_t k = 1; k < curve.size(); ++k) {
            DrawStamped(view, frame, stamp, {curve[k - 1], curve[k]}, kFront);
        }
    }
}

constexpr TColour kSurface{255, 206, 206};

// Small sizes: the swept surface as a pale body, every position of a run filling it; a few single
// lines crossing at the waist would read as an X there.
void DrawBody(TViewState& view, const TFrame& frame, int oversample) {
    for (const TSegment& line : MakeScene(RotationStepCount).lines) {
        DrawStamped(view, frame, oversample, line, kSurface);
    }
}

// The frame moved sideways by less than a pixel of the icon, so that the axis (at h = 0) fills
// one column of the icon's pixels instead of blurring across two. Pixel j of the drawing covers
// [j - 1/2, j + 1/2); the icon's pixel k takes the drawing's pixels oversample * k to
// oversample * k + oversample - 1.
TFrame AxisOnAPixel(TFrame frame, int size, int oversample) {
    const double width = frame.right - frame.left;
    const int big = size * oversample;
    const double axis = -frame.left * big / width;
    const double middle = (oversample - 1) / 2.0;
    const double snapped = std::round((axis - middle) / oversample) * oversample + middle;
    frame.left = -snapped * width / big;
    frame.right = frame.left + width;
    return frame;
}

// Drawn at a multiple of the size and averaged down, so that the edges come out smooth.
QImage DrawIcon(int size) {
    constexpr int kOversample = 4;
    const int big = size * kOversample;
    const TScene scene = MakeScene(LineCount(size));

    TViewState view;
    view.SetImageSize(big, big);
    view.FillImage(255, 255, 255);
    view.SetView(kAlfa, kBeta);
    const TFrame frame = AxisOnAPixel(FrameOf(view, scene), size, kOversample);
    const int stamp = static_cast<int>(std::lround(LineWidth(size) * kOversample));
    if (size <= kLargestSmallSize) {
        DrawBody(view, frame, kOversample);
        DrawOutline(view, frame, kOversample);
        DrawStamped(view, frame, kOversample, scene.axis, kAxis);
    } else {
        for (const TSegment& line : scene.lines) {
            if (!InFront(line)) DrawStamped(view, frame, stamp, line, kBehind);
        }
        for (const TSegment& line : scene.lines) {
            if (InFront(line)) DrawStamped(view, frame, stamp, line, kFront);
        }
        DrawOutline(view, frame, stamp);
        // Over the lines: under the lines in front it would break into dashes.
        DrawStamped(view, frame, kOversample, scene.axis, kAxis);
    }

    QImage picture(big, big, QImage::Format_RGB888);
    for (int row = 0; row < big; ++row) {
        const std::uint8_t* from = view.Surface.Row(row);
        std::uint8_t* to = picture.scanLine(row);
        for (int column = 0; column < big; ++column) {
            to[3 * column + 0] = from[3 * column + 2];
            to[3 * column + 1] = from[3 * column + 1];
            to[3 * column + 2] = from[3 * column + 0];
        }
    }
    const QImage small =
        picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // The white picture on a rounded plate with a grey rim, as it looks in the view window; the
    // plate keeps the lines visible on dark desktops too.
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QBrush(small));
    painter.setPen(QPen(QColor(kRim), 1));
    const double radius = size / 8.0;
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), radius, radius);
    painter.end();
    return icon;
}

// The same drawing as SVG, for the scalable size.
bool WriteSvg(const QString& path) {
    constexpr int kSize = 256;
    const TScene scene = MakeScene(LineCount(kSize));
    TViewOrientation view;
    view.SetView(kAlfa, kBeta);
    const TFrame frame = FrameOf(view, scene);
    const double scale = kSize / (frame.right - frame.left);
    std::FILE* out = std::fopen(path.toLocal8Bit().constData(), "w");
    if (out == nullptr) return false;
    auto line = [&](const TSegment& segment, const char* style) {
        TScreenPoint p, q;
        view.ProjectPoint(segment.P, p);
        view.ProjectPoint(segment.Q, q);
        std::fprintf(out, "  <line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" %s/>\n",
                     (p.h - frame.left) * scale, (frame.top - p.v) * scale,
                     (q.h - frame.left) * scale, (frame.top - q.v) * scale, style);
    };
    std::fprintf(out,
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                 "viewBox=\"0 0 %d %d\">\n",
                 kSize, kSize, kSize, kSize);
    std::fprintf(out,
                 " <rect x=\"0.5\" y=\"0.5\" width=\"%d\" height=\"%d\" rx=\"%d\" "
                 "fill=\"#ffffff\" stroke=\"%s\"/>\n",
                 kSize - 1, kSize - 1, kSize / 8, kRim);
    std::fprintf(out, " <g stroke-width=\"%.2f\" stroke-linecap=\"round\" fill=\"none\">\n",
                 LineWidth(kSize));
    for (const TSegment& segment : scene.lines) {
        if (!InFront(segment)) line(segment, "stroke=\"#ff7878\"");
    }
    for (const TSegment& segment : scene.lines) {
        if (InFront(segment)) line(segment, "stroke=\"#ff0000\"");
    }
    for (const TCurve& curve : Outline()) {
        std::fprintf(out, "  <path stroke=\"#ff0000\" fill=\"none\" d=\"");
        char command = 'M';
        for (const TVector4& point : curve) {
            TScreenPoint p;
            view.ProjectPoint(point, p);
            std::fprintf(out, "%s%c%.2f,%.2f", command == 'M' ? "" : " ", command,
                         (p.h - frame.left) * scale, (frame.top - p.v) * scale);
            command = 'L';
        }
        std::fprintf(out, "\"/>\n");
    }
    line(scene.axis, "stroke=\"#0000ff\" stroke-width=\"1\"");
    std::fprintf(out, " </g>\n</svg>\n");
    return std::fclose(out) == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [SIZE...]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    try {
        for (int k = 2; k < argc; ++k) {
            const int size = std::atoi(argv[k]);
            if (size < 8 || size > 1024) {
                std::fprintf(stderr, "not an icon size: %s\n", argv[k]);
                return 2;
            }
            const QString path = QStringLiteral("%1/%2.png").arg(folder).arg(size);
            if (!DrawIcon(size).save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
        if (!WriteSvg(folder + QStringLiteral("/scalable.svg"))) {
            std::fprintf(stderr, "cannot write the SVG into %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "drawing the icon failed: %s\n", fault.what());
        return 1;
    }
    return 0;
}
