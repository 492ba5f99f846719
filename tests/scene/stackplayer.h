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
        for (const TAction& action : script) {
            // The log shows in which tick each repaint came; an ended program has no timer.
            if (action.kind == TAction::TKind::Tick && !session->Stack().Ended())
                log.push_back(Ticked());
            scene::Perform(*session, action);
        }
        return log;
    }
};

} // namespace scene_testing
