// Text made safe inside HTML and SVG markup, as element text or a quoted attribute's value: the
// page's panel and texts, and the vector picture's caption.
#pragma once

#include <string>
#include <string_view>

namespace scene {

// & < > and " as character references; everything else as it is.
std::string EscapeMarkup(std::string_view text);

} // namespace scene
