#include "picturesvg.h"

#include "markupescape.h"

#include "lookaround.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace scene {

namespace {

// The caption's lines: their height and the band's margin, in picture pixels.
constexpr int kCaptionLineHeight = 18;
constexpr int kCaptionMargin = 8;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// Collects the lines as the picture draws them.
class TLineList : public TLineWatch {
  public:
    TLineList(int width, int height) : width_(width), height_(height) {}

    void Line(TPixel P, TPixel Q, std::uint8_t red, std::uint8_t green,
              std::uint8_t blue) override {
        // Between the pixels' centres; a line beyond the picture is cut just outside it, so that
        // no renderer meets coordinates of billions, whose single precision would bend it.
        TPictureLine line{P.x + 0.5, P.y + 0.5, Q.x + 0.5, Q.y + 0.5, red, green, blue};
        if (Clip(line.x0, line.y0, line.x1, line.y1)) lines.push_back(line);
    }

    std::vector<TPictureLine> lines;

  private:
    // Liang-Barsky against the picture widened by two pixels a side.
    bool Clip(double& x0, double& y0, double& x1, double& y1) const {
        const double dx = x1 - x0, dy = y1 - y0;
        double from = 0, to = 1;
        const double p[] = {-dx, dx, -dy, dy};
        const double q[] = {x0 + 2, width_ + 2 - x0, y0 + 2, height_ + 2 - y0};
        for (int k = 0; k < 4; ++k) {
            if (p[k] == 0) {
                if (q[k] < 0) return false;
                continue;
            }
            const double t = q[k] / p[k];
            if (p[k] < 0) {
                from = std::max(from, t);
            } else {
                to = std::min(to, t);
            }
        }
        if (from > to) return false;
        const double ax = x0, ay = y0;
        if (from > 0) x0 = ax + from * dx, y0 = ay + from * dy;
        if (to < 1) x1 = ax + to * dx, y1 = ay + to * dy;
        return true;
    }

    int width_, height_;
};

// The lines as paths, one for each run of lines of one colour, in the order drawn.
std::string Paths(const std::vector<TPictureLine>& lines) {
    std::string text;
    for (std::size_t k = 0; k < lines.size();) {
        const TPictureLine& first = lines[k];
        char stroke[8];
        std::snprintf(stroke, sizeof stroke, "%02x%02x%02x", first.red, first.green, first.blue);
        text.append("<path stroke=\"#").append(stroke).append("\" d=\"");
        for (; k < lines.size() && lines[k].red == first.red && lines[k].green == first.green &&
               lines[k].blue == first.blue;
             ++k) {
            const TPictureLine& line = lines[k];
            text.append("M").append(Number(line.x0)).append(" ").append(Number(line.y0));
            text.append("L").append(Number(line.x1)).append(" ").append(Number(line.y1));
        }
        text.append("\"/>\n");
    }
    return text;
}

} // namespace

TPictureCaption PictureCaption(const TFieldTexts& texts, TAxis axis, const TTranslate& translate) {
    const auto caption = [&](const char* name) {
        return translate("ControlPanel", PanelControl(name).text);
    };
    const auto accessible = [&](const char* name) {
        return translate("ControlPanelAccessible", PanelControl(name).accessibleName);
    };
    TPictureCaption result;
    result.title = translate("ViewWindow", "Rotational Hyperboloid");
    result.lines.push_back(caption("StaticText1") + " " + texts.A1 + ", " + texts.A2 + ", " +
                           texts.A3 + "    " + caption("StaticText3") + " " + texts.B1 + ", " +
                           texts.B2 + ", " + texts.B3);
    result.lines.push_back(accessible("StaticText11") + " " + texts.Alfa + "\u00B0    " +
                           accessible("StaticText12") + " " + texts.Beta + "\u00B0");
    result.lines.push_back(caption("StaticText14") + ":  " + caption("StaticText15") + " " +
                           texts.X1 + " \u2026 " + texts.X2 + "    " + caption("StaticText16") +
                           " " + texts.Y1 + " \u2026 " + texts.Y2);
    static constexpr const char* kRadios[] = {"RadioRotX", "RadioRotY", "RadioRotZ"};
    result.lines.push_back(accessible(kRadios[static_cast<int>(axis)]));
    return result;
}

std::vector<std::pair<std::string, std::string>> PictureCaptionTexts() {
    std::vector<std::pair<std::string, std::string>> texts;
    const TTranslate note = [&](const char* context, const char* text) {
        const std::pair<std::string, std::string> pair{context, text};
        if (std::find(texts.begin(), texts.end(), pair) == texts.end()) texts.push_back(pair);
        return std::string();
    };
    for (const TAxis axis : {TAxis::X, TAxis::Y, TAxis::Z}) PictureCaption({}, axis, note);
    return texts;
}

std::optional<std::vector<TPictureLine>> PictureLines(const TViewState& view) {
    const int width = view.Surface.Width(), height = view.Surface.Height();
    TLineList lines(width, height);
    TViewState scratch;
    scratch.SetImageSize(width, height);
    scratch.LineWatch = &lines;
    // Before the first Setting the picture is white, and so is its drawing.
    if (view.Drawn.Begun() && !DrawRemembered(scratch, view, view.Drawn.View())) {
        return std::nullopt;
    }
    return std::move(lines.lines);
}

std::optional<std::string> PictureSvg(const TViewState& view, const TPictureCaption& caption) {
    const std::optional<std::vector<TPictureLine>> lines = PictureLines(view);
    if (!lines) return std::nullopt;
    const int width = view.Surface.Width(), height = view.Surface.Height();
    const int lineCount = static_cast<int>(caption.lines.size());
    const int band = lineCount == 0 ? 0 : 2 * kCaptionMargin + lineCount * kCaptionLineHeight;
    const std::string w = std::to_string(width), h = std::to_string(height);
    const std::string total = std::to_string(height + band);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      w + "\" height=\"" + total + "\" viewBox=\"0 0 " + w + " " + total +
                      "\">\n<title>" + EscapeMarkup(caption.title) + "</title>\n<desc>";
    for (int k = 0; k < lineCount; ++k) {
        if (k > 0) svg += '\n';
        svg += EscapeMarkup(caption.lines[static_cast<std::size_t>(k)]);
    }
    svg += "</desc>\n<rect width=\"" + w + "\" height=\"" + total + "\" fill=\"#ffffff\"/>\n";
    svg += "<clipPath id=\"picture\"><rect width=\"" + w + "\" height=\"" + h + "\"/></clipPath>\n";
    // Square caps: a line covers its end pixels whole, and a line of one pixel is that pixel.
    // Crisp edges: each line in its own colour, pixels whole, as the picture draws it, rather
    // than blurred into its neighbours at the picture's own size.
    svg += "<g clip-path=\"url(#picture)\" fill=\"none\" stroke-width=\"1\" "
           "stroke-linecap=\"square\" shape-rendering=\"crispEdges\">\n" +
           Paths(*lines) + "</g>\n";
    if (lineCount > 0) {
        svg += "<g font-family=\"DejaVu Sans, Liberation Sans, sans-serif\" font-size=\"13\" "
               "fill=\"#000000\">\n";
        for (int k = 0; k < lineCount; ++k) {
            const int baseline = height + kCaptionMargin + (k + 1) * kCaptionLineHeight - 5;
            svg += "<text x=\"" + std::to_string(kCaptionMargin) + "\" y=\"" +
                   std::to_string(baseline) + "\">" +
                   EscapeMarkup(caption.lines[static_cast<std::size_t>(k)]) + "</text>\n";
        }
        svg += "</g>\n";
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace scene
