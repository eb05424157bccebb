/*
 * Puts the language table's text, or a country icon, on the object that carries the component.
 * Waking, a new key and ReTranslationAll all end in Translate, which looks the target component up
 * afresh each time.
 */
#include "game/ui/AutoTranslate.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Log.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/UIRoot.h"
#include "game/ui/SpriteHandler.h"

namespace Fenmark::Game {

void AutoTranslate::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<AutoTranslate>().Field("m_Key", &AutoTranslate::m_Key).Field("m_Value", &AutoTranslate::m_Value);
}

void AutoTranslate::Awake() { Translate(); }

void AutoTranslate::SetKey(std::string key) {
    // Stored values stay as they are, so a key set here is still formatted with them; SetKeyValue
    // with an empty list returns to plain text.
    m_Key = std::move(key);
    Translate();
}

void AutoTranslate::SetKeyValue(std::string key, std::vector<std::string> values) {
    m_Key = std::move(key);
    m_Value = std::move(values);
    Translate();
}

void AutoTranslate::Translate() {
    m_Text = GetGameObject()->GetComponent<Engine::Text>();
    // Text wins: on an object with both components the image is left alone.
    if (Engine::Text* text = m_Text.Get()) {
        if (m_Value.empty()) {
            text->SetText(Halvern::TDLanguageTable::Get(m_Key));
        } else {
            const std::vector<Engine::Value> args(m_Value.begin(), m_Value.end());
            text->SetText(Halvern::TDLanguageTable::GetFormat(m_Key, std::span<const Engine::Value>(args)));
        }
        return;
    }
    m_Image = GetGameObject()->GetComponent<Engine::Image>();
    if (Engine::Image* image = m_Image.Get()) {
        SpriteHandler::S().SetCountriesIcon(image, m_Key, true);
        return;
    }
    Halvern::Log::e("Not Find Text Or Image Componment On:{0}", GetGameObject()->GetName());
}

void AutoTranslate::ReTranslationAll() {
    Halvern::UIMgr* mgr = Halvern::UIMgr::S();
    Halvern::UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
    // Without a UI root there is nothing to refresh; components created later translate when they
    // wake.
    if (!root) return;
    for (AutoTranslate* item : root->GetGameObject()->GetComponentsInChildren<AutoTranslate>()) item->Translate();
}

}  // namespace Fenmark::Game
