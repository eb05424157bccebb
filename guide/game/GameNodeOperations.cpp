/*
 * Supplies node lookups that guide tables call by component and operation name. Register and Names
 * both walk kOperations, so a row added there is registered and listed alike.
 */
#include "guide/game/GameNodeOperations.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/GamingPanel.h"
#include "game/battle/GamingPanel_SkillBtn.h"
#include "guide/core/GuideNodeOperations.h"

#include <span>
#include <string>

namespace Halvern {

namespace {

namespace G = Fenmark::Game;

// Goes through the skill buttons in the HUD's order and returns the first that exists, is active
// itself and shows its full hint. A component that is not a GamingPanel gives null, as does a HUD
// with no such button.
Engine::Transform* ReadySkillButton(Engine::Component& component, std::span<const std::string> /*args*/) {
    const auto* hud = dynamic_cast<const G::GamingPanel*>(&component);
    if (hud == nullptr) return nullptr;
    for (const auto& ref : hud->btnSkills()) {
        G::GamingPanel_SkillBtn* button = ref.Get();
        if (button && button->GetGameObject()->IsActiveSelf() && button->isFullHintShown()) return button->GetTransform();
    }
    return nullptr;
}

struct Entry {
    GameNodeOperations::Name name;
    Engine::Transform* (*operation)(Engine::Component&, std::span<const std::string>);
};

// The one list: what Register joins and what Names answers.
constexpr Entry kOperations[] = {{{"GamingPanel", "ReadySkillButton"}, &ReadySkillButton}};

}  // namespace

const std::vector<GameNodeOperations::Name>& GameNodeOperations::Names() {
    // Built on the first call and kept, so the returned reference stays valid between calls.
    static const std::vector<Name> s_Names = [] {
        std::vector<Name> names;
        for (const Entry& entry : kOperations) names.push_back(entry.name);
        return names;
    }();
    return s_Names;
}

void GameNodeOperations::Register() {
    for (const Entry& entry : kOperations) {
        GuideNodeOperations::Register(entry.name.component, entry.name.operation, entry.operation);
    }
}

}  // namespace Halvern
