// The panel table as JSON, for the browser tests that hold the page to it: the panel window's
// texts and sizes, and one object per control with every field of its row.
#pragma once

#include <string>
#include <string_view>

namespace web {

// A JSON string, quotes included.
std::string JsonString(std::string_view text);

std::string PanelTableJson();

} // namespace web
