// Plays a script of actions on the panel session and its run stack, recording what the user saw.
#pragma once

#include "scriptactions.h"

#include "panelsession.h"

#include <memory>

namespace scene_testing {

struct TStackPlayer {
    std::vector<TRecord> log;
    std::unique_ptr<scene::TPanelSession> session;

    TStackPlayer() {
        scene::TRunHost host;
        host.repaint = [this] { log.push_back(Repainted(session->View())); };
        host.fault = [this](const EFloatFault& fault) { log.push_back(Faulted(fault)); };
        host.beep = [this] { log.push_back(Beeped()); };
        session = std::make_unique<scene::TPanelSession>(host);
    }

    std::vector<TRecord> Play(const TScript& script) {
        using K = TAction::TKind;
        for (const TAction& action : script) {
            switch (action.kind) {
            case K::Type:
                session->SetField(action.field, action.text);
                break;
            case K::LeaveBound:
                session->LeaveBound();
                break;
            case K::Setting:
                session->Setting();
                break;
            case K::Start:
                session->Start(action.axis);
                break;
            case K::Tick:
                // The log shows in which tick each repaint came; an ended program has no timer.
                if (!session->Stack().Ended()) log.push_back(Ticked());
                session->Tick();
                break;
            case K::Answer:
                session->AnswerFault();
                break;
            case K::Exit:
                session->Exit();
                break;
            }
        }
        return log;
    }
};

} // namespace scene_testing
