#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Fills its object's text from the language table by key (a format with m_Value when
// given), or, on an image, shows the key's country icon. Translates when it wakes and
// when the key changes. Main thread only.
class AutoTranslate : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] const std::string& sKey() const { return m_Key; }
    void SetKey(std::string key);
    void SetKeyValue(std::string key, std::vector<std::string> values);
    virtual void Translate();
    // Translates again every active AutoTranslate under the UI root (a new language).
    static void ReTranslationAll();

protected:
    void Awake() override;

private:
    std::string m_Key;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Image> m_Image;
    std::vector<std::string> m_Value;  // format arguments; none when empty
};

}  // namespace Fenmark::Game
