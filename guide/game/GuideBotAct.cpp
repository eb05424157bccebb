/*
 * Turns the state of the running guide into one act for the bot and hands it out through the hook
 * table. Current is worked out afresh at each call: a forcing command decides alone, and only
 * without one are the pointing commands' targets looked at. Install puts Current and three
 * progress queries into the hooks; the queries answer false while no guide manager is live.
 */
#include "guide/game/GuideBotAct.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "guide/core/Guide.h"
#include "guide/core/GuideMgr.h"
#include "guide/core/InputHackCommand.h"
#include "guide/game/GuidePointing.h"

#include <algorithm>

namespace Fenmark::Game {
namespace {
constexpr int kTutorialGuideID = 1;  // the guide the level map's bars wait for
}  // namespace

BotGuideAct GuideBotAct::Current() {
    BotGuideAct act;
    if (Halvern::InputHackCommand* forcing = Halvern::InputHackCommand::Current()) {
        // A drag, or a target that is gone: nothing the bot can tap while the block stands.
        if (forcing->forcedInput() == Halvern::ForcedInput::kDrag || !forcing->targetButton()) return act;
        act.kind = BotGuideAct::Kind::kTapNode;
        act.node = forcing->targetButton();
        act.command = forcing->ToString();
        return act;
    }
    const std::vector<GuidePointTarget> targets = GuidePointing::Targets();
    // Targets come oldest start first, so the walk goes backwards. With A started before B, B is
    // tried first, and A gets its turn only if none of B's nodes can be tapped.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (it->isBoardPosition) {
            act.kind = BotGuideAct::Kind::kTouchBoard;
            act.boardPosition = it->position;
            act.command = it->command;
            return act;
        }
        for (const Engine::Ref<Engine::Transform>& node : it->nodes) {
            // A destroyed or hidden node is passed over for the next one of the same command.
            if (!node || !node->GetGameObject()->IsActiveInHierarchy()) continue;
            act.kind = BotGuideAct::Kind::kTapNode;
            act.node = node;
            act.command = it->command;
            return act;
        }
    }
    return act;
}

void GuideBotAct::Install() {
    BotGuideHooks& hooks = BotGuideHooks::Get();
    hooks.currentAct = [] { return Current(); };
    hooks.isTutorialRunning = [] {
        const Halvern::GuideMgr* guides = Halvern::GuideMgr::Live();
        // Being tracked is not enough: a tracked guide that already counts as finished reads as
        // not running.
        return guides != nullptr && guides->FindTrackingGuide(kTutorialGuideID) != nullptr &&
               !Halvern::GuideMgr::IsGuideFinish(kTutorialGuideID);
    };
    hooks.isAnyGuideLeft = [] {
        const Halvern::GuideMgr* guides = Halvern::GuideMgr::Live();
        return guides != nullptr && (!guides->trackingGuides().empty() || !guides->unTrackingGuideIDs().empty());
    };
    hooks.isGuideRunning = [] {
        const Halvern::GuideMgr* guides = Halvern::GuideMgr::Live();
        if (guides == nullptr) return false;
        const auto& tracked = guides->trackingGuides();
        // Narrower than isAnyGuideLeft: a guide that is tracked but not active counts as left, not
        // as running.
        return std::any_of(tracked.begin(), tracked.end(), [](const auto& guide) { return guide->isActive(); });
    };
}

}  // namespace Fenmark::Game
