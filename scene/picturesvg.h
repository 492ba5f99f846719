// The picture as a vector drawing (SVG), for paper and for any size: the picture the view
// remembers (the axes, every remembered segment and the figures, in their colours and in the order
// they were drawn), each line between the centres of the pixels the raster joins, so that drawn at
// 500 x 500 every line lies on its pixels; a line that the picture leaves out is left out here
// too. Under it a caption with the fields' values, its labels in the user's language.
#pragma once

#include "scene.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace scene {

// The program's translation of a text of the panel table or the program (context, source text),
// as UTF-8.
using TTranslate = std::function<std::string(const char* context, const char* text)>;

struct TPictureCaption {
    std::string title;              // the file's title, the program's name
    std::vector<std::string> lines; // shown under the picture, in order
};

// The fields' texts as typed (A, B, the angles, the window with the upper y bound shown) and the
// axis, with the panel's own labels, translated.
TPictureCaption PictureCaption(const TFieldTexts& texts, TAxis axis, const TTranslate& translate);

// A line of the picture in its pixels' coordinates (a pixel's centre is at its column and row
// plus one half), cut a little outside the picture where it reaches beyond.
struct TPictureLine {
    double x0, y0, x1, y1;
    std::uint8_t red, green, blue;
};

// The lines of the picture `view` remembers, in the order drawn, as PictureSvg draws them;
// nullopt where it would.
std::optional<std::vector<TPictureLine>> PictureLines(const TViewState& view);

// The texts PictureCaption translates, as (context, source text) pairs, each once: for a host
// that translates them all beforehand.
std::vector<std::pair<std::string, std::string>> PictureCaptionTexts();

// The SVG document of the picture `view` remembers, in the view it was drawn in (before the
// first Setting a white one); nullopt where the memory does not hold it whole (past its bound).
std::optional<std::string> PictureSvg(const TViewState& view, const TPictureCaption& caption);

} // namespace scene
