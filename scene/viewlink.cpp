#include "viewlink.h"

#include "hexdigit.h"
#include "surfacedrawing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace scene {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Letters, digits and the marks that need no escape in an address's fragment; "+" keeps
// exponents ("1e+3") readable, and a fragment never reads it as a blank.
bool Plain(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '+';
}

// The bytes of the value with its %HH escapes undone; a "%" not followed by two hex digits
// stands for itself, as browsers leave it.
class TUnescaper {
  public:
    explicit TUnescaper(std::string_view raw) : raw_(raw) {}
    bool Done() const { return pos_ >= raw_.size(); }
    unsigned char Peek() const {
        if (Escaped()) {
            return static_cast<unsigned char>(HexDigit(raw_[pos_ + 1]) * 16 +
                                              HexDigit(raw_[pos_ + 2]));
        }
        return static_cast<unsigned char>(raw_[pos_]);
    }
    void Next() { pos_ += Escaped() ? 3 : 1; }

  private:
    bool Escaped() const {
        return raw_[pos_] == '%' && pos_ + 2 < raw_.size() && HexDigit(raw_[pos_ + 1]) >= 0 &&
               HexDigit(raw_[pos_ + 2]) >= 0;
    }
    std::string_view raw_;
    std::size_t pos_ = 0;
};

// The next code point of UTF-8 bytes; a byte that starts no valid sequence is U+FFFD by itself.
char32_t NextCodePoint(TUnescaper& bytes) {
    const unsigned char lead = bytes.Peek();
    bytes.Next();
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3, code = lead & 0x07;
    } else {
        return kReplacement;
    }
    // The second byte's range rules out overlong forms, surrogates and code points beyond
    // U+10FFFF; a byte that breaks the sequence is not taken, and starts the next one.
    unsigned char low = 0x80, high = 0xBF;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    for (int k = 0; k < more; ++k) {
        if (bytes.Done()) return kReplacement;
        const unsigned char next = bytes.Peek();
        if (next < (k == 0 ? low : 0x80) || next > (k == 0 ? high : 0xBF)) return kReplacement;
        code = code << 6 | (next & 0x3F);
        bytes.Next();
    }
    return code;
}

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | code >> 18);
        text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Splits at every separator, handing each piece (possibly empty) to `part`.
template <class TPart> void Split(std::string_view text, char separator, TPart part) {
    for (;;) {
        const std::size_t end = text.find(separator);
        part(text.substr(0, end));
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

// The value's comma-separated parts into the fields in order; parts beyond them are passed over.
void ReadFields(std::string_view value, std::initializer_list<std::string*> fields) {
    auto field = fields.begin();
    Split(value, ',', [&](std::string_view part) {
        if (field == fields.end()) return;
        **field++ = LinkFieldText(part);
    });
}

void AppendEscaped(std::string& link, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (Plain(byte)) {
            link += c;
        } else {
            link += '%';
            link += kHex[byte >> 4];
            link += kHex[byte & 0xF];
        }
    }
}

void AppendPart(std::string& link, const char* key,
                std::initializer_list<const std::string*> texts) {
    if (!link.empty()) link += '&';
    link += key;
    link += '=';
    bool first = true;
    for (const std::string* text : texts) {
        if (!first) link += ',';
        first = false;
        AppendEscaped(link, *text);
    }
}

// The text after the first "#", or all of it.
std::string_view Fragment(std::string_view text) {
    const std::size_t hash = text.find('#');
    return hash == std::string_view::npos ? text : text.substr(hash + 1);
}

std::string_view KeyOf(std::string_view part) {
    return part.substr(0, part.find('='));
}

bool KnownKey(std::string_view key) {
    for (const char* known :
         {"A", "B", "view", "x", "y", "axis", "lines", "show", "start", "runs", "speed"}) {
        if (key == known) return true;
    }
    return false;
}

// The axes of a runs value; nullopt where it holds anything but axis letters. Past
// kMaxLinkRuns they are passed over.
std::optional<std::vector<TAxis>> RunsOfText(std::string_view value) {
    std::vector<TAxis> runs;
    for (std::size_t k = 0; k < value.size(); ++k) {
        const std::optional<TAxis> axis = AxisOfLetter(value.substr(k, 1));
        if (!axis) return std::nullopt;
        if (static_cast<int>(runs.size()) < kMaxLinkRuns) runs.push_back(*axis);
    }
    return runs;
}

// A speed bar position, "1" to "10" as written; 0 for any other text.
int SpeedOfText(std::string_view value) {
    const TPanelControl& bar = PanelControl("TrackBar1");
    for (int position = bar.minimum; position <= bar.maximum; ++position) {
        if (value == std::to_string(position)) return position;
    }
    return 0;
}

} // namespace

std::string ViewParts(std::string_view text) {
    std::string parts;
    Split(Fragment(text), '&', [&](std::string_view part) {
        if (!KnownKey(KeyOf(part))) return;
        if (!parts.empty()) parts += '&';
        parts.append(part);
    });
    return parts;
}

std::string LinkFieldText(std::string_view raw) {
    std::string text;
    int units = 0; // UTF-16 units, as both editions' fields count their length
    TUnescaper bytes(raw);
    while (!bytes.Done()) {
        const char32_t code = NextCodePoint(bytes);
        // Typing puts no control character into a field.
        if (code < 0x20 || code == 0x7F) continue;
        units += code >= 0x10000 ? 2 : 1;
        if (units > kNumberFieldLength) break;
        AppendUtf8(text, code);
    }
    return text;
}

TViewLink ReadViewLink(std::string_view text, TViewLink link) {
    TFieldTexts& f = link.texts;
    // Off unless the link says otherwise, as its sender saw the picture; a text that is no
    // view's link leaves it.
    bool viewKey = false, edgeLines = false, start = false;
    std::optional<std::vector<TAxis>> runs;
    Split(Fragment(text), '&', [&](std::string_view part) {
        const std::size_t equals = part.find('=');
        const std::string_view key = KeyOf(part);
        viewKey = viewKey || KnownKey(key);
        if (key == "start") {
            if (equals == std::string_view::npos || part.substr(equals + 1) == "1") {
                start = true;
            }
            return;
        }
        if (equals == std::string_view::npos) return;
        const std::string_view value = part.substr(equals + 1);
        if (key == "A") {
            ReadFields(value, {&f.A1, &f.A2, &f.A3});
        } else if (key == "B") {
            ReadFields(value, {&f.B1, &f.B2, &f.B3});
        } else if (key == "view") {
            ReadFields(value, {&f.Alfa, &f.Beta});
        } else if (key == "x") {
            ReadFields(value, {&f.X1, &f.X2});
        } else if (key == "y") {
            ReadFields(value, {&f.Y1});
        } else if (key == "axis") {
            if (const std::optional<TAxis> axis = AxisOfLetter(value)) link.axis = *axis;
        } else if (key == "lines") {
            edgeLines = value == "edge";
        } else if (key == "runs") {
            runs = RunsOfText(value);
        } else if (key == "speed") {
            if (const int speed = SpeedOfText(value)) link.speed = speed;
        } else if (key == "show") {
            link.show = SwitchesOfText(LinkFieldText(value));
        }
    });
    if (viewKey) link.edgeLines = edgeLines;
    // "start" asks for one run about the axis, wherever the axis stands in the link.
    // A view's link without either is a picture without runs.
    if (runs) {
        link.runs = *runs;
    } else if (start) {
        link.runs = {link.axis};
    } else if (viewKey) {
        link.runs.clear();
    }
    link.start = !link.runs.empty();
    return link;
}

std::string WriteViewLink(const TViewLink& link) {
    const TFieldTexts& f = link.texts;
    std::string text;
    AppendPart(text, "A", {&f.A1, &f.A2, &f.A3});
    AppendPart(text, "B", {&f.B1, &f.B2, &f.B3});
    AppendPart(text, "view", {&f.Alfa, &f.Beta});
    AppendPart(text, "x", {&f.X1, &f.X2});
    AppendPart(text, "y", {&f.Y1});
    text.append("&axis=").push_back(AxisLetter(link.axis));
    if (link.edgeLines) text.append("&lines=edge");
    if (link.show.Any()) text.append("&show=").append(SwitchesText(link.show));
    if (link.speed != 0) text.append("&speed=").append(std::to_string(link.speed));
    if (link.runs.size() == 1 && link.runs.front() == link.axis) {
        text.append("&start");
    } else if (!link.runs.empty()) {
        text.append("&runs=");
        const std::size_t count = std::min<std::size_t>(link.runs.size(), kMaxLinkRuns);
        for (std::size_t k = 0; k < count; ++k) text.push_back(AxisLetter(link.runs[k]));
    } else if (link.start) {
        text.append("&start");
    }
    return text;
}

} // namespace scene
