/*
 * Checks how a text field filters what it is given, shows it, and starts and ends an edit. The
 * fixture builds a field with its label and hint and records the two events in order. Some tests
 * set the text directly; others tap the field, queue typed text and step a frame, since queued
 * text is read during the step. Focus must come before typing, or the text is dropped.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// Holds one field in the middle of a canvas. The field sits on the box image, which gives it an
// area to tap, and the label and hint are children of that box.
class InputFieldTest : public UITestFixture {
protected:
    void SetUp() override {
        UITestFixture::SetUp();
        MakeEventSystem();
        Canvas* canvas = MakeCanvas("Root");
        Image* box = MakeImage("Name", canvas->GetTransform(), {}, {400, 80});
        m_Label = MakeRect("Label", box->GetTransform(), {}, {380, 60})->GetGameObject()->AddComponent<Text>();
        m_Placeholder = MakeRect("Hint", box->GetTransform(), {}, {380, 60})->GetGameObject()->AddComponent<Text>();
        m_Field = box->GetGameObject()->AddComponent<InputField>();
        m_Field->SetTextComponent(m_Label);
        m_Field->SetPlaceholder(m_Placeholder);
        // The listeners capture the fixture, so the vectors must still exist whenever the field
        // raises an event.
        m_Field->onValueChanged.AddListener(
            Delegate<void(std::string)>::FromLambda(1, [this](std::string s) { m_Changes.push_back(s); }));
        m_Field->onEndEdit.AddListener(
            Delegate<void(std::string)>::FromLambda(2, [this](std::string s) { m_Ends.push_back(s); }));
    }

    InputField* m_Field = nullptr;
    Text* m_Label = nullptr;
    Text* m_Placeholder = nullptr;
    std::vector<std::string> m_Changes;
    std::vector<std::string> m_Ends;
};

// A limit of 0 means no limit: "Hero 1" keeps its six characters.
struct TextCase {
    const char* name;
    InputField::ContentType type;
    int limit;
    const char* input;
    const char* expected;
};

const TextCase kTexts[] = {
    {"plain text", InputField::ContentType::kStandard, 0, "Hero 1", "Hero 1"},
    {"cut to the limit", InputField::ContentType::kStandard, 4, "Dragon", "Drag"},
    {"the limit counts characters, not bytes", InputField::ContentType::kStandard, 2, "勇者大人", "勇者"},
    {"one line drops new lines", InputField::ContentType::kStandard, 0, "a\nb\r\nc", "abc"},
    {"integers", InputField::ContentType::kIntegerNumber, 0, "-12a3-4", "-1234"},
    {"decimals keep one point", InputField::ContentType::kDecimalNumber, 0, "3.1.4x", "3.14"},
    {"letters and digits", InputField::ContentType::kAlphanumeric, 0, "ab_c 9!", "abc9"},
};

// The label is compared too, so it must follow the filtered text and not the raw input. In
// "-12a3-4" the leading minus stays while the later one goes.
TEST_F(InputFieldTest, TextIsFilteredAndCut) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.name);
        // Empties the field before the type and limit change, so that text left by the last case
        // plays no part in this one.
        m_Field->SetTextWithoutNotify("");
        m_Field->SetContentType(c.type);
        m_Field->SetCharacterLimit(c.limit);
        m_Field->SetText(c.input);
        EXPECT_EQ(m_Field->GetText(), c.expected);
        EXPECT_EQ(m_Label->GetText(), c.expected);
    }
}

TEST_F(InputFieldTest, TypingAfterAClickThenReturnEndsTheEdit) {
    EXPECT_TRUE(m_Placeholder->IsEnabled());
    Tap(kCentre);
    ASSERT_TRUE(m_Field->IsFocused());
    UIEventSystem::QueueText("Ann");
    // The first backspace removes the "e" and the second an "n", then the new "n" makes it "Ann"
    // again.
    UIEventSystem::QueueText("e\b\bn");
    Step();
    EXPECT_EQ(m_Field->GetText(), "Ann");
    EXPECT_FALSE(m_Placeholder->IsEnabled());
    // The new line ends the edit and does not become part of the text.
    UIEventSystem::QueueText("a\n");
    Step();
    EXPECT_FALSE(m_Field->IsFocused());
    // One entry per step: both strings queued before the first step arrive as a single change,
    // with nothing recorded for "Anne" or "An".
    EXPECT_THAT(m_Changes, ElementsAre("Ann", "Anna"));
    EXPECT_THAT(m_Ends, ElementsAre("Anna"));
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
    Tap(kCentre);
    UIEventSystem::QueueText("Bo");
    Step();
    // Near the canvas corner, well outside the 400 x 80 box, so the press lands off the field and
    // takes the focus away.
    Tap({10, 10});
    EXPECT_FALSE(m_Field->IsFocused());
    EXPECT_THAT(m_Ends, ElementsAre("Bo"));
    UIEventSystem::QueueText("x");  // nobody is focused: nothing changes
    Step();
    EXPECT_EQ(m_Field->GetText(), "Bo");
}

// Two Chinese characters and two digits give four stars, so the stars count characters and not
// bytes.
TEST_F(InputFieldTest, PasswordsShowStars) {
    m_Field->SetContentType(InputField::ContentType::kPassword);
    m_Field->SetText("秘密12");
    EXPECT_EQ(m_Label->GetText(), "****");
}

}  // namespace
}  // namespace Engine::Testing
