/*
 * Checks the component that writes a language table's text into a text element. Setting a key
 * looks up its row, fills in parameters, applies the case change and writes the result to the
 * target. Reloading the table does not touch texts already written; ReTranslationAll() does that,
 * for active objects and, once a root finder is set, only for those under the root. The table and
 * the finder are shared state, so the fixture loads the one before each test and clears the other
 * after it.
 */
#include "framework/data/AutoTranslation.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/ui/Text.h"
#include "framework/data/DataComponents.h"
#include "framework/data/TDLanguageTable.h"
#include "tests/framework/data/TableTestSupport.h"

#include <gtest/gtest.h>

namespace Halvern::TableTesting {
namespace {

using Engine::LogKind;
using PostType = AutoTranslation::TransTxtPostType;

class AutoTranslationTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        Load("hello\thello world\ngain\t{0}: +{1}\n");
        // Drops what loading the table logged, so that the tests see only their own lines.
        Log().Clear();
    }
    void TearDown() override {
        // The finder is static and may hold a pointer to an object of the finished test, so it
        // must not survive into the next one.
        AutoTranslation::SetUIRootFinder(nullptr);
        TableTest::TearDown();
    }
    static void Load(std::string_view rows) {
        // The three header rows are a title, the column types and the column names; callers pass
        // only data rows, each a key and its text split by a tab.
        const TableBytes bytes = Bytes("Text id\tText\nstring\tstring\nId\tValue\n" + std::string(rows));
        // ASSERT_TRUE returns from this helper only, so a failed parse is recorded but the calling
        // test runs on.
        ASSERT_TRUE(TDLanguageTable::Parse(&bytes));
    }
    // A text element with a translation on it, under parent when given.
    static std::pair<Engine::Text*, AutoTranslation*> MakeText(const char* name, const char* key,
                                                          Engine::GameObject* parent = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
        auto* text = go->AddComponent<Engine::Text>();
        auto* translation = go->AddComponent<AutoTranslation>();
        // The key is set last, when the text element is already on the object to receive the text.
        translation->SetKey(key);
        return {text, translation};
    }
};

TEST_F(AutoTranslationTest, TheKeysTextIsWrittenWhenItWakesAndWhenTheKeyChanges) {
    auto [text, translation] = MakeText("Title", "hello");
    EXPECT_EQ(text->GetText(), "hello world");
    // The values fill the placeholders by index: {0} becomes Gold and {1} becomes 5 in "{0}:
    // +{1}".
    translation->SetKeyValue("gain", {Engine::Value("Gold"), Engine::Value(5)});
    EXPECT_EQ(text->GetText(), "Gold: +5");
    translation->SetKey("missing_text");
    // A key without a row is shown as it is, which keeps a missing translation visible on screen.
    EXPECT_EQ(text->GetText(), "missing_text");
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "Can't find key missing_text in TDLanguage"));
}

TEST_F(AutoTranslationTest, PostProcessingChangesTheCaseAsAsked) {
    struct Case {
        const char* text;
        PostType type;
        const char* expected;
    };
    // The rows starting with a digit stay unchanged in both capital modes: neither goes on to the
    // first letter. The empty rows guard the access to a first character that isn't there.
    const Case cases[] = {
        {"hello world", PostType::None, "hello world"},
        {"hello world", PostType::ToUpper, "HELLO WORLD"},
        {"Hello World", PostType::ToLower, "hello world"},
        {"hello world", PostType::Capital1st, "Hello world"},
        {"hello world", PostType::Capital1stAny, "Hello world"},
        {"9 lives", PostType::Capital1st, "9 lives"},
        {"9 lives", PostType::Capital1stAny, "9 lives"},
        {"", PostType::Capital1st, ""},
        {"", PostType::Capital1stAny, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(static_cast<int>(c.type)));
        EXPECT_EQ(AutoTranslation::PostProcess(c.text, c.type), c.expected);
    }
    auto [text, translation] = MakeText("Title", "hello");
    translation->SetType(PostType::ToUpper);
    // The text was written as "hello world" under the earlier type; translating again applies the
    // new one.
    translation->Translate();
    EXPECT_EQ(text->GetText(), "HELLO WORLD");
}

TEST_F(AutoTranslationTest, WithoutATextElementItLogsTheObjectsName) {
    Engine::GameObject* go = Engine::GameObject::Create("Lonely");
    go->AddComponent<AutoTranslation>()->SetKey("hello");
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Not Find Text Componment On:Lonely"));
}

TEST_F(AutoTranslationTest, ATextElementElsewhereCanBeNamed) {
    Engine::GameObject* label = Engine::GameObject::Create("Label");
    auto* text = label->AddComponent<Engine::Text>();
    Engine::GameObject* go = Engine::GameObject::Create("Translator");
    auto* translation = go->AddComponent<AutoTranslation>();
    // The target is named before the key is set, since this object has no text element of its own
    // for the key's text to go to.
    translation->SetTextTarget(text);
    translation->SetKey("hello");
    EXPECT_EQ(text->GetText(), "hello world");
}

TEST_F(AutoTranslationTest, ReTranslationAllRefreshesTheTextsOnActiveObjectsUnderTheRoot) {
    Engine::GameObject* uiRoot = Engine::GameObject::Create("UIRoot");
    auto [shown, shownTranslation] = MakeText("Shown", "hello", uiRoot);
    auto [hidden, hiddenTranslation] = MakeText("Hidden", "hello", uiRoot);
    auto [outside, outsideTranslation] = MakeText("Outside", "hello");
    hidden->GetGameObject()->SetActive(false);

    Load("hello\tolá mundo\n");
    AutoTranslation::ReTranslationAll();  // no root yet: every active text
    EXPECT_EQ(shown->GetText(), "olá mundo");
    // An inactive object is skipped and keeps the text from the first table.
    EXPECT_EQ(hidden->GetText(), "hello world");
    EXPECT_EQ(outside->GetText(), "olá mundo");

    AutoTranslation::SetUIRootFinder([uiRoot] { return uiRoot; });
    Load("hello\thallo welt\n");
    AutoTranslation::ReTranslationAll();
    EXPECT_EQ(shown->GetText(), "hallo welt");
    // Still the second table's text: with a root set, an element outside it is left alone.
    EXPECT_EQ(outside->GetText(), "olá mundo");
}

TEST_F(AutoTranslationTest, UITemplatesSetTheKeyAndTheCase) {
    // The template names its components by type, so both sets of types are registered before it is
    // parsed and instantiated.
    Engine::RegisterEngineComponents(Engine::ComponentRegistry::Get());
    RegisterDataComponents(Engine::ComponentRegistry::Get());
    std::vector<Engine::TemplateProblem> problems;
    auto tmpl = Engine::Template::Parse("UI/Title", R"({
        "name": "Title",
        "components": [
            { "type": "Text", "text": "placeholder" },
            { "type": "AutoTranslation", "m_Key": "hello", "m_Type": "Capital1st", "m_Text": { "ref": ":Text" } }
        ] })",
                                        problems);
    ASSERT_TRUE(tmpl) << (problems.empty() ? "" : problems.front().text);
    Engine::GameObject* title = Engine::Instantiate(tmpl);
    ASSERT_NE(title, nullptr);
    // The key's text has replaced the placeholder, with its first letter raised by the template's
    // m_Type.
    EXPECT_EQ(title->GetComponent<Engine::Text>()->GetText(), "Hello world");
    EXPECT_EQ(title->GetComponent<AutoTranslation>()->sKey(), "hello");
}

}  // namespace
}  // namespace Halvern::TableTesting
