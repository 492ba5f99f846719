// The page's calls into the program: plain C functions over one TWebHost. Strings come in as
// UTF-8 and go out as pointers into storage that stays valid until the next call.
#include "guide.h"
#include "keylist.h"
#include "numbertext.h"
#include "paneltablejson.h"
#include "picturesvg.h"
#include "surfacekind.h"
#include "webhost.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::unique_ptr<TWebHost> host;
std::string returned; // the text most recently handed to the page

int Perform(scene::TAction action) {
    return host->Perform(action) ? 1 : 0;
}

scene::TAction Of(scene::TAction::TKind kind) {
    scene::TAction action;
    action.kind = kind;
    return action;
}

const char* Return(std::string text) {
    returned = std::move(text);
    return returned.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void hb_init() {
    host = std::make_unique<TWebHost>();
}

EMSCRIPTEN_KEEPALIVE int hb_type(const char* field, const char* text) {
    scene::TAction action = Of(scene::TAction::TKind::Type);
    action.field = field;
    action.text = text;
    return Perform(action);
}

EMSCRIPTEN_KEEPALIVE int hb_leave() {
    return Perform(Of(scene::TAction::TKind::Leave));
}

EMSCRIPTEN_KEEPALIVE int hb_setting() {
    return Perform(Of(scene::TAction::TKind::Setting));
}

// Start about the axis of that letter ("x", "y" or "z"); 0 for any other text.
EMSCRIPTEN_KEEPALIVE int hb_start(const char* axis) {
    const std::optional<scene::TAxis> about = scene::AxisOfLetter(axis);
    if (!about) return 0;
    scene::TAction action = Of(scene::TAction::TKind::Start);
    action.axis = *about;
    return Perform(action);
}

// The pacing timer's rule, which the page's timer follows.
EMSCRIPTEN_KEEPALIVE int hb_first_tick_ms() {
    return scene::kFirstTickMs;
}

EMSCRIPTEN_KEEPALIVE int hb_tick_period_ms(int speedPosition) {
    return scene::TickPeriodMs(speedPosition);
}

EMSCRIPTEN_KEEPALIVE int hb_tick() {
    return Perform(Of(scene::TAction::TKind::Tick));
}

EMSCRIPTEN_KEEPALIVE int hb_answer() {
    return Perform(Of(scene::TAction::TKind::Answer));
}

EMSCRIPTEN_KEEPALIVE int hb_exit() {
    return Perform(Of(scene::TAction::TKind::Exit));
}

// Opens a view's link (the address's fragment) over the fields; `axis` is the letter of the one
// checked now. Returns the letter of the axis to check.
EMSCRIPTEN_KEEPALIVE const char* hb_open_link(const char* text, const char* axis) {
    const scene::TAxis checked = scene::AxisOfLetter(axis).value_or(scene::TAxis::Z);
    return Return(std::string(1, scene::AxisLetter(host->OpenLink(text, checked))));
}

// The guide's title and sections (scene/guide.h), the keys the page answers (scene/keylist.h)
// and what About tells, as JSON for the page to translate: {"title", "sections": [{"heading",
// "text"}], "keys": [{"keys", "what"}], "version", "source"}.
EMSCRIPTEN_KEEPALIVE const char* hb_guide() {
    std::string json = "{\"title\":" + web::JsonString(scene::kGuideTitle) + ",\"sections\":[";
    for (const scene::TGuideSection& section : scene::kGuideSections) {
        if (json.back() != '[') json += ',';
        json += "{\"heading\":" + web::JsonString(section.heading) +
                ",\"text\":" + web::JsonString(section.text) + '}';
    }
    json += "],\"keys\":[";
    for (const scene::TKeyRow& row : scene::kKeyRows) {
        if (!row.page) continue;
        if (json.back() != '[') json += ',';
        json += "{\"keys\":" + web::JsonString(row.keys) +
                ",\"what\":" + web::JsonString(row.what) + '}';
    }
    json += "],\"version\":" + web::JsonString(HYPERBOLOID_VERSION) +
            ",\"source\":" + web::JsonString(HYPERBOLOID_SOURCE_URL) + '}';
    return Return(json);
}

// What a whole turn of the segment the six texts give (A's x, y, z, then B's) sweeps about the
// axis of that letter (scene/surfacekind.h), as JSON: a list of lines, each {"context", "text",
// "args"}, for the page to translate and fill in.
EMSCRIPTEN_KEEPALIVE const char* hb_surface(const char* a1, const char* a2, const char* a3,
                                            const char* b1, const char* b2, const char* b3,
                                            const char* axis) {
    scene::TFieldTexts texts;
    texts.A1 = a1, texts.A2 = a2, texts.A3 = a3, texts.B1 = b1, texts.B2 = b2, texts.B3 = b3;
    const scene::TSurfaceDescription description =
        scene::DescribeSurface(texts, scene::AxisOfLetter(axis).value_or(scene::TAxis::Z));
    std::string json = "[";
    for (const scene::TSurfaceLine& line : description.lines) {
        if (json.size() > 1) json += ',';
        json += "{\"context\":" + web::JsonString(line.context) +
                ",\"text\":" + web::JsonString(line.text) + ",\"args\":[";
        for (std::size_t k = 0; k < line.args.size(); ++k) {
            if (k > 0) json += ',';
            json += web::JsonString(line.args[k]);
        }
        json += "]}";
    }
    return Return(json + "]");
}

// The texts the picture's caption translates, as JSON: a list of [context, source text].
EMSCRIPTEN_KEEPALIVE const char* hb_caption_texts() {
    std::string json = "[";
    for (const auto& [context, text] : scene::PictureCaptionTexts()) {
        if (json.size() > 1) json += ',';
        json += '[' + web::JsonString(context) + ',' + web::JsonString(text) + ']';
    }
    return Return(json + "]");
}

extern "C++" {
namespace {

// The caption of the fields the program holds and the axis of that letter, its texts translated
// as `translations` gives them: hb_caption_texts's, in its order, each ended by a U+0001.
scene::TPictureCaption Caption(const char* axis, std::string_view translations) {
    const std::vector<std::pair<std::string, std::string>> sources = scene::PictureCaptionTexts();
    std::vector<std::string> translated;
    for (std::size_t end; (end = translations.find('\x01')) != std::string_view::npos;) {
        translated.emplace_back(translations.substr(0, end));
        translations.remove_prefix(end + 1);
    }
    const scene::TTranslate translate = [&](const char* context, const char* text) {
        for (std::size_t k = 0; k < sources.size() && k < translated.size(); ++k) {
            if (sources[k].first == context && sources[k].second == text) return translated[k];
        }
        return std::string(text);
    };
    return scene::PictureCaption(host->Session().Texts(),
                                 scene::AxisOfLetter(axis).value_or(scene::TAxis::Z), translate);
}

} // namespace
}

// The picture as SVG with its caption; empty where its memory does not hold it whole.
EMSCRIPTEN_KEEPALIVE const char* hb_picture_svg(const char* axis, const char* translations) {
    return Return(scene::PictureSvg(host->Session().View(), Caption(axis, translations))
                      .value_or(std::string()));
}

// The figures the picture draws, as bits: 1 the gorge circle, 2 the meridian, 4 the second
// family, 8 the axes' letters.
EMSCRIPTEN_KEEPALIVE void hb_figures(int bits, const char* axis) {
    TFigureSwitches switches;
    switches.gorge = (bits & 1) != 0;
    switches.meridian = (bits & 2) != 0;
    switches.second = (bits & 4) != 0;
    switches.letters = (bits & 8) != 0;
    host->SetFigures(switches, scene::AxisOfLetter(axis).value_or(scene::TAxis::Z));
}

EMSCRIPTEN_KEEPALIVE int hb_figures_shown() {
    const TFigureSwitches& shown = host->Session().View().Figures.shown;
    return (shown.gorge ? 1 : 0) | (shown.meridian ? 2 : 0) | (shown.second ? 4 : 0) |
           (shown.letters ? 8 : 0);
}

// The names of the fields a view is made of, separated by blanks.
EMSCRIPTEN_KEEPALIVE const char* hb_view_fields() {
    std::string names;
    for (const scene::TFieldOfView& field : scene::kViewFields) {
        if (!names.empty()) names += ' ';
        names += field.name;
    }
    return Return(names);
}

// The parts of a fragment that are the view's, raw; empty for a fragment that carries none.
EMSCRIPTEN_KEEPALIVE const char* hb_view_parts(const char* text) {
    return Return(scene::ViewParts(text));
}

// The link of the fields the program holds, with the axis of that letter checked and the speed
// bar at `speed`.
EMSCRIPTEN_KEEPALIVE const char* hb_link(const char* axis, int speed) {
    return Return(host->Link(scene::AxisOfLetter(axis).value_or(scene::TAxis::Z), speed));
}

// The speed bar's position the link opened last carries; 0 where it carries none.
EMSCRIPTEN_KEEPALIVE int hb_opened_speed() {
    return host->OpenedSpeed();
}

// The window's sides `factor` times as long about (column, row), for a pinch.
EMSCRIPTEN_KEEPALIVE int hb_zoom(double factor, double column, double row) {
    const auto view = host->LookAround().Zoomed(host->Session().Texts(), factor, column, row);
    return view && host->Look({*view}) ? 1 : 0;
}

// Looking around the picture; points are in picture pixels. Each returns 1 when the view
// changed: the page then shows the angle and window fields' new texts.
EMSCRIPTEN_KEEPALIVE void hb_press(double x, double y) {
    host->LookAround().Press(host->Session().Texts(), x, y);
}

EMSCRIPTEN_KEEPALIVE int hb_drag(double x, double y) {
    const auto view = host->LookAround().DragTo(host->Session().Texts(), x, y);
    return view && host->Look({*view}) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void hb_release() {
    host->LookAround().Release();
}

// An arrow key: across -1, 0 or 1 (left, right), down likewise; fine with Shift.
EMSCRIPTEN_KEEPALIVE int hb_key_turn(int across, int down, int fine) {
    const double step = fine ? scene::kFineKeyTurn : scene::kKeyTurn;
    return host->Look(
               scene::TLookAround::KeyTurns(host->Session().Texts(), across * step, down * step))
               ? 1
               : 0;
}

// Wheel notches (or + and - keys) in about (column, row); negative ones zoom out.
EMSCRIPTEN_KEEPALIVE int hb_zoom_notches(double notches, double column, double row) {
    return hb_zoom(scene::ZoomFactor(notches), column, row);
}

// Lines up to the edge on (1) or off (0); 1 when the switch changed. The picture is drawn
// again by the new rule.
EMSCRIPTEN_KEEPALIVE int hb_set_edge_lines(int on) {
    scene::TAction action = Of(scene::TAction::TKind::Lines);
    action.edge = on != 0;
    return Perform(action);
}

EMSCRIPTEN_KEEPALIVE int hb_edge_lines() {
    return host->Session().View().EdgeLines ? 1 : 0;
}

// The lines drawn since the picture was last cleared, and how many of them were left out
// because an end lies beyond it. Doubles: the counts are 64-bit.
EMSCRIPTEN_KEEPALIVE double hb_lines_drawn() {
    return static_cast<double>(host->Session().View().Lines.lines);
}

EMSCRIPTEN_KEEPALIVE double hb_lines_left_out() {
    return static_cast<double>(host->Session().View().Lines.leftOut);
}

// The angle and window fields back to the texts of the last Setting, the picture drawn again in
// that view; 1 when it was shown.
EMSCRIPTEN_KEEPALIVE int hb_reset_view() {
    return Perform(Of(scene::TAction::TKind::Reset));
}

// Whether there is a view to go back to: a Setting has cleared the picture, and the program goes
// on.
EMSCRIPTEN_KEEPALIVE int hb_can_reset_view() {
    const scene::TPanelSession& session = host->Session();
    return session.SettingView().has_value() && !session.Stack().Ended() ? 1 : 0;
}

// The view shown, for the picture's description: the two angles, then x from and to, y from
// and to, two decimals each; empty before the first Setting.
EMSCRIPTEN_KEEPALIVE const char* hb_view_numbers() {
    const scene::TPanelSession& session = host->Session();
    const TViewState& view = session.View();
    if (!view.Drawn.Begun()) return Return({});
    std::string numbers;
    for (const double value :
         {session.Alfa(), session.Beta(), view.X1, view.X2, view.Y1, view.Y2}) {
        if (!numbers.empty()) numbers += ' ';
        numbers += FormatTwoDecimals(value);
    }
    return Return(numbers);
}

// The text the session holds for a field (EditY2 after the upper bound is recomputed).
EMSCRIPTEN_KEEPALIVE const char* hb_field(const char* field) {
    const std::string* text = host->Session().Field(field);
    return Return(text ? *text : std::string{});
}

EMSCRIPTEN_KEEPALIVE const char* hb_take_fault() {
    return Return(host->TakeFault());
}

EMSCRIPTEN_KEEPALIVE unsigned char* hb_frame() {
    return host->Frame();
}

// Fills left, top, width, height of what changed since the last call; 0 when nothing did.
EMSCRIPTEN_KEEPALIVE int hb_take_dirty(int* rect) {
    const TPixelRect dirty = host->TakeDirty();
    if (dirty.Empty()) return 0;
    rect[0] = dirty.left;
    rect[1] = dirty.top;
    rect[2] = dirty.right - dirty.left + 1;
    rect[3] = dirty.bottom - dirty.top + 1;
    return 1;
}

// The program's state, one question each.
EMSCRIPTEN_KEEPALIVE int hb_runs() {
    return host->Session().Stack().Depth();
}

EMSCRIPTEN_KEEPALIVE int hb_timer_tick() {
    return host->Session().Stack().TimerTick() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int hb_fault_box_open() {
    return host->Session().Stack().FaultBoxOpen() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int hb_ended() {
    return host->Session().Stack().Ended() ? 1 : 0;
}

// Of the run on top.
EMSCRIPTEN_KEEPALIVE int hb_steps_done() {
    return host->Session().Stack().TopStepsDone();
}

EMSCRIPTEN_KEEPALIVE int hb_beeps() {
    return host->Beeps();
}

EMSCRIPTEN_KEEPALIVE int hb_repaints() {
    return host->Repaints();
}

// Faults reported so far.
EMSCRIPTEN_KEEPALIVE int hb_faults() {
    return host->Faults();
}

// From now on, the host records every action it performs; a test asks for it before it acts.
EMSCRIPTEN_KEEPALIVE void hb_record_actions() {
    host->RecordActions();
}

// What was recorded, in the replay tool's script form; empty unless recording was asked for.
EMSCRIPTEN_KEEPALIVE const char* hb_actions() {
    return Return(host->Actions());
}

} // extern "C"
