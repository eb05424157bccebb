#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Value.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class ComponentRegistry;
class Text;
}  // namespace Engine

namespace Halvern {

// Puts the text of its key in the current language into a UI text element, on waking and
// again whenever the language table was switched (ReTranslationAll). Placed on UI
// templates with its key, post-processing and optional format arguments. Main thread only.
class AutoTranslation : public Engine::Behaviour {
public:
    enum class TransTxtPostType { None = 0, ToUpper = 1, ToLower = 2, Capital1st = 3, Capital1stAny = 4 };
    ENGINE_ENUM_NAMES_IN_CLASS(TransTxtPostType, None, ToUpper, ToLower, Capital1st, Capital1stAny)

    // Template fields: "m_Key", "m_Text", "m_Type".
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // --- what it shows
    [[nodiscard]] const std::string& sKey() const { return m_Key; }
    void SetKey(std::string key);
    // The key's text is then a format text filled with args ({0}, {1} ...).
    void SetKeyValue(std::string key, std::vector<Engine::Value> args);
    void SetType(TransTxtPostType type) { m_Type = type; }
    [[nodiscard]] TransTxtPostType type() const { return m_Type; }
    // The text element to write to; when not set, the one on the same object (found once).
    void SetTextTarget(Engine::Text* text);

    // Looks the key up, formats and post-processes the text, and writes it to the element.
    virtual void Translate();

    // --- every translated text
    // Translate() on every AutoTranslation on an active object under the UI root (every one in
    // the loaded scenes until a root is set). Called when a language reload has finished.
    static void ReTranslationAll();
    // The UI root whose texts ReTranslationAll refreshes; installed by the UI manager.
    static void SetUIRootFinder(std::function<Engine::GameObject*()> finder);

    // The post-processing of TransTxtPostType on a text.
    [[nodiscard]] static std::string PostProcess(std::string text, TransTxtPostType type);

protected:
    void Awake() override;

private:
    Engine::Text* FindText();

    std::string m_Key;                                 // the text id
    Engine::Ref<Engine::Text> m_Text;                  // the element written to
    TransTxtPostType m_Type = TransTxtPostType::None;
    std::optional<std::vector<Engine::Value>> m_Value;  // format arguments, when the text is a format
};

}  // namespace Halvern
