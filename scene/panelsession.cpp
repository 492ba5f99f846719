#include "panelsession.h"

#include <utility>

namespace scene {

TPanelSession::TPanelSession(TRunHost host) : host_(std::move(host)), stack_(view_, host_) {
    view_.SetImageSize(500, 500);
}

std::string* TPanelSession::MutableField(std::string_view name) {
    struct TEntry {
        std::string_view name;
        std::string TFieldTexts::*text;
    };
    static constexpr TEntry kFields[] = {
        {"EditA1", &TFieldTexts::A1},     {"EditA2", &TFieldTexts::A2},
        {"EditA3", &TFieldTexts::A3},     {"EditB1", &TFieldTexts::B1},
        {"EditB2", &TFieldTexts::B2},     {"EditB3", &TFieldTexts::B3},
        {"EditAlfa", &TFieldTexts::Alfa}, {"EditBeta", &TFieldTexts::Beta},
        {"EditX1", &TFieldTexts::X1},     {"EditX2", &TFieldTexts::X2},
        {"EditY1", &TFieldTexts::Y1},     {"EditY2", &TFieldTexts::Y2},
    };
    for (const TEntry& entry : kFields) {
        if (entry.name == name) return &(texts_.*entry.text);
    }
    return nullptr;
}

bool TPanelSession::SetField(std::string_view name, std::string text) {
    if (name == "EditY2" || stack_.Ended() || stack_.FaultBoxOpen()) return false;
    std::string* field = MutableField(name);
    if (field == nullptr) return false;
    *field = std::move(text);
    return true;
}

const std::string* TPanelSession::Field(std::string_view name) const {
    return const_cast<TPanelSession*>(this)->MutableField(name);
}

bool TPanelSession::LeaveBound() {
    // On a fault EditY2 keeps its text; the bounds stored before it stay stored.
    return stack_.Handle([this] { texts_.Y2 = SetY2(view_, texts_); });
}

bool TPanelSession::Setting() {
    return stack_.Handle([this] {
        scene::Setting(view_, alfa_, beta_, texts_);
        if (host_.repaint) host_.repaint();
    });
}

} // namespace scene
