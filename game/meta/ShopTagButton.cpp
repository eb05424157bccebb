/*
 * Lights one shop tab by comparing its own tag with the tag named in each title-change event.
 * Enabling the object subscribes it and disabling unsubscribes it, so a switched-off tab hears
 * nothing in between and keeps its last highlight until the next event arrives.
 */
#include "game/meta/ShopTagButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/Log.h"
#include "framework/core/OnEvent.h"
#include "engine/base/Exceptions.h"
#include "game/core/EventID.h"

namespace Fenmark::Game {

void ShopTagButton::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ShopTagButton>()
        .Field("m_BtnClick", &ShopTagButton::m_BtnClick)
        .Field("m_ObjTagActive", &ShopTagButton::m_ObjTagActive)
        .Field("m_TxtTag", &ShopTagButton::m_TxtTag)
        .Field("m_TxtTagActive", &ShopTagButton::m_TxtTagActive);
}

void ShopTagButton::OnEnable() {
    Halvern::EventSystem::S().Register(EventID::OnShopTitleChange, Halvern::OnEvent(this, &ShopTagButton::OnShopTitleChange));
}

void ShopTagButton::OnDisable() {
    // The OnEvent is built anew here, so the object and method have to stay the same pair as in
    // OnEnable.
    Halvern::EventSystem::S().UnRegister(EventID::OnShopTitleChange, Halvern::OnEvent(this, &ShopTagButton::OnShopTitleChange));
}

void ShopTagButton::OnShopTitleChange(int /*key*/, const Halvern::EventParam& args) {
    if (args.empty()) return;
    try {
        SetActive(Halvern::CustomExtensions::GetStringEnum<Enum_ShopTitleTag>(args[0].ToString()) == m_TagType);
    } catch (const Engine::ArgumentException&) {
        // The parse throws before SetActive runs, so an unknown tag leaves the highlight as it
        // was.
        Halvern::Log::w("ShopTagButton: {0} is no shop tab", args[0].ToString());
    }
}

void ShopTagButton::SetActive(bool state) {
    if (Engine::GameObject* lit = m_ObjTagActive.Get()) lit->SetActive(state);
}

void ShopTagButton::SetText(const std::string& val) {
    Engine::Text* text = m_TxtTag.Get();
    Engine::Text* lit = m_TxtTagActive.Get();
    // Both labels change together or not at all, which keeps the lit and unlit faces on the same
    // text.
    if (text != nullptr && lit != nullptr) {
        text->SetText(val);
        lit->SetText(val);
    }
}

}  // namespace Fenmark::Game
