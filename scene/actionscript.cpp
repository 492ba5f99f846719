#include "actionscript.h"

#include "hexdigit.h"
#include "surfacedrawing.h"

#include <cstdio>
#include <utility>

namespace scene {

namespace {

// Bytes outside printable ASCII become \xHH, so UTF-8 text is escaped byte by byte: the two bytes
// C3 A9 are written as \xC3\xA9. The cast to unsigned char keeps bytes from 0x80 up from turning
// negative where char is signed.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            // Four characters and the terminating zero.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// Undoes Quoted, and is a little wider: a backslash before anything but x stands for that next
// character, and unescaped bytes outside ASCII pass through. A bare quote inside, a lone backslash
// at the end or an x without two hex digits gives nullopt.
std::optional<std::string> Unquoted(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    text = text.substr(1, text.size() - 2);
    std::string plain;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '\\') {
            if (text[k] == '"') return std::nullopt;
            plain += text[k];
            continue;
        }
        if (++k == text.size()) return std::nullopt;
        if (text[k] == 'x') {
            if (k + 2 >= text.size() || HexDigit(text[k + 1]) < 0 || HexDigit(text[k + 2]) < 0)
                return std::nullopt;
            plain += static_cast<char>(HexDigit(text[k + 1]) * 16 + HexDigit(text[k + 2]));
            k += 2;
        } else {
            plain += text[k];
        }
    }
    return plain;
}

// The first quoted text of `rest`, which then holds what follows it and its blank.
std::optional<std::string> QuotedWord(std::string_view& rest) {
    // Starts past the opening quote, which Unquoted checks later. An escape is skipped as a pair
    // so that \" doesn't end the text; the pair can carry end beyond the last character, hence the
    // >= below.
    std::size_t end = 1;
    while (end < rest.size() && rest[end] != '"') end += rest[end] == '\\' ? 2 : 1;
    if (end >= rest.size()) return std::nullopt;
    const std::optional<std::string> text = Unquoted(rest.substr(0, end + 1));
    rest = rest.substr(end + 1);
    if (!rest.empty()) {
        if (rest.front() != ' ') return std::nullopt;
        rest.remove_prefix(1);
    }
    return text;
}

// Cuts at the first blank and drops it. Without a blank the whole rest is the word and rest
// becomes empty; two blanks in a row give an empty word.
std::string_view Word(std::string_view& rest) {
    const std::size_t end = rest.find(' ');
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return word;
}

} // namespace

std::string FormatAction(const TAction& action) {
    using K = TAction::TKind;
    switch (action.kind) {
    case K::Type:
        // The field name goes out unquoted, so it must hold no blank: ParseAction ends it at the
        // first one.
        return "type " + action.field + ' ' + Quoted(action.text);
    case K::Leave:
        return "leave";
    case K::Setting:
        return "setting";
    case K::Start:
        return std::string("start ") + AxisLetter(action.axis);
    case K::Tick:
        return action.count == 1 ? "tick" : "tick " + std::to_string(action.count);
    case K::Answer:
        return "answer";
    case K::View: {
        std::string line = "view";
        for (const TFieldOfView& field : kViewFields) {
            line += ' ';
            line += Quoted(action.view.*field.text);
        }
        return line;
    }
    case K::Lines:
        return action.edge ? "lines edge" : "lines whole";
    case K::Reset:
        return "reset";
    case K::Show: {
        std::string line = std::string("show ") + AxisLetter(action.axis);
        const std::string shown = SwitchesText(action.show);
        if (!shown.empty()) line += ' ' + shown;
        return line;
    }
    case K::Exit:
        break;
    }
    return "exit";
}

// Copies just the fields listed in kViewFields, the table that also sets their order on a "view"
// line.
TAction ViewAction(const TFieldTexts& texts) {
    TAction action;
    action.kind = TAction::TKind::View;
    for (const TFieldOfView& field : kViewFields) action.view.*field.text = texts.*field.text;
    return action;
}

std::optional<TAction> ParseAction(std::string_view line) {
    using K = TAction::TKind;
    // A line cut at \n from text with \r\n endings still carries the \r.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view rest = line;
    const std::string_view verb = Word(rest);
    TAction action;
    if (verb == "type") {
        action.kind = K::Type;
        action.field = std::string(Word(rest));
        // Takes all that is left, so anything after the closing quote makes the line invalid.
        const std::optional<std::string> text = Unquoted(rest);
        if (action.field.empty() || !text) return std::nullopt;
        action.text = *text;
        return action;
    }
    if (verb == "start") {
        action.kind = K::Start;
        const std::optional<TAxis> axis = AxisOfLetter(rest);
        if (!axis) return std::nullopt;
        action.axis = *axis;
        return action;
    }
    if (verb == "view") {
        action.kind = K::View;
        for (const TFieldOfView& field : kViewFields) {
            std::optional<std::string> read = QuotedWord(rest);
            if (!read) return std::nullopt;
            action.view.*field.text = std::move(*read);
        }
        if (!rest.empty()) return std::nullopt;
        return action;
    }
    if (verb == "lines") {
        action.kind = K::Lines;
        if (rest != "edge" && rest != "whole") return std::nullopt;
        action.edge = rest == "edge";
        return action;
    }
    if (verb == "show") {
        action.kind = K::Show;
        const std::optional<TAxis> axis = AxisOfLetter(Word(rest));
        if (!axis) return std::nullopt;
        action.axis = *axis;
        // The switches as the program writes them, in their order: nothing else is a show.
        const std::string_view shown = Word(rest);
        action.show = SwitchesOfText(shown);
        // Writing the switches back must give the same word, which turns down unknown, repeated or
        // reordered ones whatever SwitchesOfText makes of them.
        if (!rest.empty() || SwitchesText(action.show) != shown) return std::nullopt;
        return action;
    }
    if (verb == "tick") {
        action.kind = K::Tick;
        // A bare "tick" keeps the count of a fresh TAction.
        if (rest.empty()) return action;
        int count = 0;
        for (const char c : rest) {
            // Tested before the multiplication, so the largest result is 100000000 * 10 + 9 =
            // 1000000009, which fits a 32-bit int.
            if (c < '0' || c > '9' || count > 100000000) return std::nullopt;
            count = count * 10 + (c - '0');
        }
        action.count = count;
        return action;
    }
    if (!rest.empty()) return std::nullopt;
    if (verb == "leave")
        action.kind = K::Leave;
    else if (verb == "setting")
        action.kind = K::Setting;
    else if (verb == "answer")
        action.kind = K::Answer;
    else if (verb == "exit")
        action.kind = K::Exit;
    else if (verb == "reset")
        action.kind = K::Reset;
    else
        return std::nullopt;
    return action;
}

// Mostly hands back the session's own answer. A tick action runs its full count even if the stack
// ends midway, then returns whether it is still going; an answer is refused, with the session
// unchanged, unless a fault box is open.
bool Perform(TPanelSession& session, const TAction& action) {
    using K = TAction::TKind;
    switch (action.kind) {
    case K::Type:
        return session.SetField(action.field, action.text);
    case K::Leave:
        return session.LeaveBound();
    case K::Setting:
        return session.Setting();
    case K::Start:
        return session.Start(action.axis);
    case K::Tick:
        for (int k = 0; k < action.count; ++k) session.Tick();
        return !session.Stack().Ended();
    case K::Answer:
        if (!session.Stack().FaultBoxOpen()) return false;
        session.AnswerFault();
        return true;
    case K::View:
        return session.Look(action.view);
    case K::Lines:
        return session.SetEdgeLines(action.edge);
    case K::Reset:
        return session.ResetView();
    case K::Show:
        return session.SetFigures(action.show, action.axis);
    case K::Exit:
        break;
    }
    return session.Exit();
}

} // namespace scene
