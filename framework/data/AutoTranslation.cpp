/*
 * Keeps a UI text element showing the current language's wording for a key. Awake(), SetKey() and
 * SetKeyValue() all end in Translate(), which finds the element, looks the key up, post-processes
 * the result and writes it. A changed type or target is only stored and shows at the next
 * Translate(). After a language switch ReTranslationAll() repeats the step over the UI root that
 * the installed finder returns.
 */
#include "framework/data/AutoTranslation.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "engine/ui/Text.h"
#include "framework/core/Log.h"
#include "framework/data/TDLanguageTable.h"

#include <span>

namespace Halvern {
namespace {

// A function-local static is built on first use, so a finder can be installed from any start-up
// order. It stays empty until then, and callers must test it before calling it.
std::function<Engine::GameObject*()>& UIRootFinder() {
    static std::function<Engine::GameObject*()> s_Finder;
    return s_Finder;
}

bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }

// The first character (code point) of the text upper-cased, the rest as it is.
std::string UpperFirst(const std::string& text) {
    std::size_t pos = 0;
    char32_t first = 0;
    // NextCodePoint moves pos past the first character, so the split never falls inside a
    // multi-byte one: in "élan" the é takes two UTF-8 bytes and pos becomes 2.
    if (!Engine::NextCodePoint(text, pos, first)) return text;
    return Engine::ToUpper(std::string_view(text).substr(0, pos)) + text.substr(pos);
}

}  // namespace

void AutoTranslation::Awake() { Translate(); }

void AutoTranslation::SetKey(std::string key) {
    // m_Value is left alone, so arguments from an earlier SetKeyValue() also apply to the new key.
    m_Key = std::move(key);
    Translate();
}

void AutoTranslation::SetKeyValue(std::string key, std::vector<Engine::Value> args) {
    m_Key = std::move(key);
    m_Value = std::move(args);
    Translate();
}

void AutoTranslation::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<AutoTranslation>()
        .Field("m_Key", &AutoTranslation::m_Key)
        .Field("m_Text", &AutoTranslation::m_Text)
        .Field("m_Type", &AutoTranslation::m_Type);
}

void AutoTranslation::SetTextTarget(Engine::Text* text) { m_Text = text; }

Engine::Text* AutoTranslation::FindText() {
    // When the stored handle gives no element, the search on the owner runs again and a hit is
    // stored for the next call.
    if (Engine::Text* text = m_Text.Get()) return text;
    Engine::GameObject* owner = GetGameObject();
    Engine::Text* text = owner ? owner->GetComponent<Engine::Text>() : nullptr;
    if (text) m_Text = text;
    return text;
}

void AutoTranslation::Translate() {
    Engine::Text* text = FindText();
    if (!text) {
        Engine::GameObject* owner = GetGameObject();
        Log::e("Not Find Text Componment On:{0}", owner ? owner->GetName() : std::string());
        return;
    }
    // It is the presence of m_Value that picks the format lookup, so even an empty argument list
    // goes through GetFormat.
    std::string value = m_Value ? TDLanguageTable::GetFormat(m_Key, std::span<const Engine::Value>(*m_Value))
                                : TDLanguageTable::Get(m_Key);
    text->SetText(PostProcess(std::move(value), m_Type));
}

std::string AutoTranslation::PostProcess(std::string text, TransTxtPostType type) {
    switch (type) {
        case TransTxtPostType::ToUpper: return Engine::ToUpper(text);
        case TransTxtPostType::ToLower: return Engine::ToLower(text);
        case TransTxtPostType::Capital1st: return text.empty() ? text : UpperFirst(text);
        case TransTxtPostType::Capital1stAny:
            // Only a leading lower-case ASCII letter changes.
            if (!text.empty() && IsAsciiLower(text[0])) text[0] = static_cast<char>(text[0] - 'a' + 'A');
            return text;
        case TransTxtPostType::None: break;
    }
    return text;
}

void AutoTranslation::ReTranslationAll() {
    Engine::GameObject* root = UIRootFinder() ? UIRootFinder()() : nullptr;
    // Without a finder, or when the finder returns null, the search covers the loaded objects
    // instead of a root's children.
    const std::vector<AutoTranslation*> all = root ? root->GetComponentsInChildren<AutoTranslation>(false)
                                                   : Engine::Object::FindObjectsOfType<AutoTranslation>();
    // Handles, so a translation that destroys another text does not leave a dangling one.
    std::vector<Engine::Ref<AutoTranslation>> refs(all.begin(), all.end());
    for (const Engine::Ref<AutoTranslation>& ref : refs) {
        AutoTranslation* translation = ref.Get();
        // The handle is tested first because an earlier Translate() in this loop may have
        // destroyed the object. Texts on inactive objects are skipped and keep their old wording
        // until something translates them.
        if (translation && translation->GetGameObject()->IsActiveInHierarchy()) translation->Translate();
    }
}

void AutoTranslation::SetUIRootFinder(std::function<Engine::GameObject*()> finder) {
    UIRootFinder() = std::move(finder);
}

}  // namespace Halvern
