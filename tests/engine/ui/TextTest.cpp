/*
 * Measures, wraps, truncates and aligns Text labels, and compares the results with sums of
 * advances from the built-in DejaVu Sans table. MakeText creates a label with no parent; tests
 * then change its settings or text and ask for the layout or preferred size again, so a stale
 * result would fail them. One test swaps in a provider of fixed metrics, and the last lets a
 * ContentSizeFitter resize the rectangle.
 */
#include "engine/ui/Text.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DejaVuSansMetrics.h"
#include "tests/engine/ui/UITestFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Engine::Testing {
namespace {

using TextTest = UITestFixture;

// Advance of a character at a size, from the built-in DejaVu Sans table (2048 units per em).
float Advance(char32_t c, float size, bool bold = false) {
    return DejaVuSansMetrics::GetAdvanceUnits(c, bold) * size / 2048.f;
}

// The sum is 2384 / 2048, about 1.164, so a line at size 20 is about 23.28 high.
constexpr float kLineHeightPerPixel = (1901.f + 483.f) / 2048.f;

// rectSize is the room for wrapping and truncation, so the tests choose it to force a break or to
// avoid one.
Text* MakeText(const char* content, int size, Vector2 rectSize) {
    Text* text = UITestFixture::MakeRect("Label", nullptr, {}, rectSize)->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(size);
    text->SetText(content);
    return text;
}

struct WidthCase {
    const char* name;
    const char* text;
    float expected;
};

// The CJK row is two characters of one em at size 20, hence 40. In the size row H counts at 40 and
// i falls back to the label's own 20.
const WidthCase kWidths[] = {
    {"ASCII from the table", "Hi", Advance('H', 20) + Advance('i', 20)},
    {"bold uses the bold widths", "<b>Hi</b>", Advance('H', 20, true) + Advance('i', 20, true)},
    {"size tags scale their run", "<size=40>H</size>i", Advance('H', 40) + Advance('i', 20)},
    {"CJK takes one em each", "勇者", 40.f},
    {"tags take no room", "<color=#ff0000>W</color>", Advance('W', 20)},
    {"the widest line counts", "ab\nWWW", 3 * Advance('W', 20)},
    {"trailing spaces do not count", "ab  ", Advance('a', 20) + Advance('b', 20)},
    {"empty", "", 0.f},
};

TEST_F(TextTest, PreferredWidthFromTheFontMetrics) {
    for (const WidthCase& c : kWidths) {
        SCOPED_TRACE(c.name);
        // The rectangle is just 10 wide, yet the 40-wide CJK row must get its full width: the
        // preferred width does not depend on the rectangle.
        Text* text = MakeText(c.text, 20, {10, 10});
        EXPECT_NEAR(text->GetPreferredWidth(), c.expected, 1e-3f);
        Object::DestroyImmediate(text->GetGameObject());
    }
}

TEST_F(TextTest, WrapsAtTheWidthAndReportsTheHeight) {
    // Each word fits in 50 alone but not both together, so the line breaks at the space.
    Text* text = MakeText("aaa bbb", 20, {50, 200});
    const float lineHeight = 20 * kLineHeightPerPixel;
    EXPECT_NEAR(text->GetPreferredHeight(), 2 * lineHeight, 1e-3f);
    const TextLayout& layout = text->GetLayout();
    ASSERT_EQ(layout.GetLines().size(), 2u);
    EXPECT_EQ(layout.GetLines()[0].segments[0].text, "aaa ");
    // The space at the break stays in the segment's text but is left out of the width, which
    // counts the three letters alone.
    EXPECT_NEAR(layout.GetLines()[0].width, 3 * Advance('a', 20), 1e-3f);
    EXPECT_EQ(layout.GetLines()[1].segments[0].text, "bbb");

    // Now the width no longer breaks the line, so height and layout must both be worked out anew.
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::kOverflow);
    EXPECT_NEAR(text->GetPreferredHeight(), lineHeight, 1e-3f);
    EXPECT_EQ(text->GetLayout().GetLines().size(), 1u);
}

TEST_F(TextTest, LongWordsAndCJKBreakInside) {
    // Three letters fit with 1 to spare and a fourth does not, so the word splits into two halves
    // of three.
    Text* word = MakeText("WWWWWW", 20, {3 * Advance('W', 20) + 1, 500});
    ASSERT_EQ(word->GetLayout().GetLines().size(), 2u);
    EXPECT_EQ(word->GetLayout().GetLines()[1].segments[0].text, "WWW");
    // At 20 per character, 45 holds two, so four characters need two lines.
    Text* cjk = MakeText("勇者大人", 20, {45, 500});
    EXPECT_EQ(cjk->GetLayout().GetLines().size(), 2u);
}

TEST_F(TextTest, TruncatesLinesThatDoNotFit) {
    // Two lines take about 46.6 of the 50 available and three would need about 69.8, so the third
    // is dropped and counted.
    Text* text = MakeText("one\ntwo\nthree", 20, {200, 50});
    EXPECT_EQ(text->GetLayout().GetLines().size(), 2u);
    EXPECT_EQ(text->GetLayout().GetTruncatedLineCount(), 1);
    text->SetVerticalOverflow(Text::VerticalWrapMode::kOverflow);
    EXPECT_EQ(text->GetLayout().GetLines().size(), 3u);
}

TEST_F(TextTest, AlignsLinesInsideTheRectangle) {
    Text* text = MakeText("aaa", 20, {200, 100});
    const float width = 3 * Advance('a', 20);
    const float lineHeight = 20 * kLineHeightPerPixel;
    text->SetAlignment(TextAnchor::kMiddleCenter);
    // Checked before the alignment changes again, since a new layout could replace the line this
    // refers to.
    const TextLine& centred = text->GetLayout().GetLines()[0];
    // Positions are measured from the rectangle's centre with y upwards, so the left edge is -100
    // and the top edge 50. Half the spare width is added to the one, and half the spare height
    // taken from the other.
    EXPECT_NEAR(centred.segments[0].x, -100 + (200 - width) / 2, 1e-3f);
    EXPECT_NEAR(centred.top, 50 - (100 - lineHeight) / 2, 1e-3f);
    text->SetAlignment(TextAnchor::kLowerRight);
    const TextLine& corner = text->GetLayout().GetLines()[0];
    EXPECT_NEAR(corner.segments[0].x, 100 - width, 1e-3f);
    // The top is the line's upper edge, so a line resting on the bottom edge at -50 has it one
    // line height higher.
    EXPECT_NEAR(corner.top, -50 + lineHeight, 1e-3f);
}

// Metrics the desktop backend would read from the font file; here every glyph is 10 px.
class FixedMetrics : public IFontMetrics {
public:
    float GetAdvance(std::string_view, char32_t, float, bool, bool) const override { return 10.f; }
    float GetLineHeight(std::string_view, float size) const override { return size; }
    float GetAscent(std::string_view, float size) const override { return size * 0.8f; }
};

TEST_F(TextTest, AnInstalledMetricsProviderMeasuresAgain) {
    Text* text = MakeText("abc", 20, {100, 100});
    const float builtIn = text->GetPreferredWidth();
    FontMetrics::SetProvider(std::make_shared<FixedMetrics>());
    // Three glyphs of 10 make 30. The label itself has not changed, so the new provider alone must
    // cause the measuring.
    EXPECT_FLOAT_EQ(text->GetPreferredWidth(), 30.f);
    EXPECT_FLOAT_EQ(text->GetPreferredHeight(), 20.f);
    // Null brings the built-in metrics back. The provider is shared beyond this label, so leaving
    // it installed would alter the widths later tests see.
    FontMetrics::SetProvider(nullptr);
    EXPECT_FLOAT_EQ(text->GetPreferredWidth(), builtIn);
}

TEST_F(TextTest, AFitterSizesTheLabelToItsText) {
    Text* text = MakeText("Play", 30, {10, 10});
    auto* fitter = text->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::kPreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::kPreferredSize);
    // The fitter resizes the rectangle during a frame, so it is read after the step.
    Step();
    // A copy, so that the old width is still there to compare once the text has grown.
    const Rect rect = text->GetRectTransform()->GetRect();
    EXPECT_NEAR(rect.width, text->GetPreferredWidth(), 1e-3f);
    EXPECT_NEAR(rect.height, 30 * kLineHeightPerPixel, 1e-3f);
    text->SetText("Play again");
    Step();
    EXPECT_NEAR(text->GetRectTransform()->GetRect().width, text->GetPreferredWidth(), 1e-3f);
    EXPECT_GT(text->GetRectTransform()->GetRect().width, rect.width);
}

}  // namespace
}  // namespace Engine::Testing
