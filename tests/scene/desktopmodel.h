// The desktop program's control flow for a script of actions: the Start handler runs
// scene::TurnSegment, whose wait handles the script's next actions until a tick (a Start there
// nests a whole run inside the wait), and a fault shows a modal box that lets only ticks through
// until it is answered. The run stack must show the same for the same script.
#pragma once

#include "scriptactions.h"

#include "floatfault.h"
#include "lookaround.h"
#include "scene.h"
#include "surfacedrawing.h"
#include "viewstate.h"

#include <cstddef>
#include <functional>

namespace scene_testing {

class TDesktopModel {
  public:
    explicit TDesktopModel(const TScript& script) : script_(script) { view.SetImageSize(500, 500); }

    // Plays the whole script (or until Exit) and returns what the user saw.
    std::vector<TRecord> Play() {
        try {
            while (next_ < script_.size()) Dispatch(script_[next_++]);
        } catch (const TScriptEnd&) {
            // Runs still suspended when the script ends stay as they are.
        } catch (const TExit&) {
        }
        return log;
    }

    TViewState view;
    double alfa = 0, beta = 0;
    scene::TFieldTexts texts;
    scene::TSettingView settingView;
    std::vector<TRecord> log;

  private:
    struct TScriptEnd {};
    struct TExit {};

    const TAction& Next() {
        if (next_ == script_.size()) throw TScriptEnd{};
        return script_[next_++];
    }

    void Dispatch(const TAction& action) {
        using K = TAction::TKind;
        switch (action.kind) {
        case K::Type:
            if (action.field != "EditY2") Field(action.field) = action.text;
            break;
        case K::Leave:
            RunHandler([this] { texts.Y2 = scene::SetY2(view, texts); });
            break;
        case K::Setting:
            RunHandler([this] {
                scene::Setting(view, alfa, beta, texts, &settingView);
                log.push_back(Repainted(view));
            });
            break;
        case K::Start:
            Hyperboloid(action.axis);
            break;
        case K::Tick:
            log.push_back(Ticked());
            timerTick_ = true;
            break;
        case K::Answer:
            break; // no box is open
        case K::View:
            if (look_.Show(view, alfa, beta, texts, action.view)) log.push_back(Repainted(view));
            break;
        case K::Lines:
            if (view.EdgeLines == action.edge) break;
            view.EdgeLines = action.edge;
            if (look_.Redraw(view)) log.push_back(Repainted(view));
            break;
        case K::Reset:
            if (settingView && look_.Show(view, alfa, beta, texts, *settingView)) {
                log.push_back(Repainted(view));
            }
            break;
        case K::Show: // the Surface window's switches: drawn again in the fields' view
            scene::SetFigures(view, action.show, action.axis);
            look_.Show(view, alfa, beta, texts, texts);
            log.push_back(Repainted(view));
            break;
        case K::Exit:
            throw TExit{};
        }
    }

    void RunHandler(const std::function<void()>& body) {
        try {
            body();
        } catch (const EFloatFault& fault) {
            log.push_back(Faulted(fault));
            ErrorBox();
        }
    }

    // Modal: the timer still ticks, every other window ignores the user.
    void ErrorBox() {
        for (;;) {
            const TAction& action = Next();
            if (action.kind == TAction::TKind::Tick) {
                log.push_back(Ticked());
                timerTick_ = true;
            }
            if (action.kind == TAction::TKind::Answer) return;
        }
    }

    void Hyperboloid(scene::TAxis axis) {
        if (runs_ >= scene::kMaxNestedRuns) {
            log.push_back(Beeped());
            return;
        }
        ++runs_;
        RunHandler([this, axis] {
            scene::TurnSegment(
                view, scene::StepMatrix(axis), [this] { WaitForTick(); },
                [this] { log.push_back(Repainted(view)); });
        });
        --runs_;
    }

    void WaitForTick() {
        timerTick_ = false;
        do {
            Dispatch(Next());
        } while (!timerTick_);
    }

    std::string& Field(const std::string& name) {
        std::string* field = scene::FieldText(texts, name);
        if (field == nullptr) throw std::invalid_argument("no such field: " + name);
        return *field;
    }

    const TScript& script_;
    std::size_t next_ = 0;
    bool timerTick_ = false;
    int runs_ = 0;
    scene::TLookAround look_;
};

} // namespace scene_testing
