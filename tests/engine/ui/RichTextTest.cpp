/*
 * Runs markup strings through RichText::Parse and compares the resulting runs with hand-built
 * ones, then checks that StripTags leaves just the visible text. Run and Coloured build the
 * expected runs, kMarkup pairs them with their input, and a trace names the row that failed. Whole
 * vectors are compared, so the number and order of runs count as well as their contents.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

TextRun Run(const char* text, bool bold = false, bool italic = false, int size = 0) {
    TextRun run;
    run.text = text;
    run.isBold = bold;
    run.isItalic = italic;
    run.size = size;
    return run;
}

// Starts from Run, so the style flags stay false and the size 0, and sets hasColor together with
// the colour.
TextRun Coloured(const char* text, Color color) {
    TextRun run = Run(text);
    run.color = color;
    run.hasColor = true;
    return run;
}

struct MarkupCase {
    const char* name;
    const char* markup;
    std::vector<TextRun> expected;
};

const Color kRed{1, 0, 0, 1};

// In the alpha row the last hex pair, 80, is 128, hence 128/255 or about 0.502; six digits give
// alpha 1.
const MarkupCase kMarkup[] = {
    {"plain text is one run", "Level 12", {Run("Level 12")}},
    {"hex colour", "<color=#ff0000>red</color> rest", {Coloured("red", kRed), Run(" rest")}},
    {"hex colour with alpha", "<color=#00FF0080>x</color>", {Coloured("x", {0, 1, 0, 128.f / 255.f})}},
    {"named colour, any case", "<color=Yellow>x</color>", {Coloured("x", {1, 1, 0, 1})}},
    {"quoted value", "<color=\"red\">x</color>", {Coloured("x", kRed)}},
    {"bold and italic nest", "<b>bold <i>both</i></b>!", {Run("bold ", true), Run("both", true, true), Run("!")}},
    {"size", "<size=40>big</size>small", {Run("big", false, false, 40), Run("small")}},
    {"an unknown tag stays text", "<u>x</u>", {Run("<u>x</u>")}},
    {"a bad colour stays text", "<color=#12>x</color>", {Run("<color=#12>x</color>")}},
    {"a bad size stays text", "<size=-3>x</size>", {Run("<size=-3>x</size>")}},
    {"a closing tag that does not close the innermost stays text", "<b>x</i>y</b>", {Run("x</i>y", true)}},
    {"an unclosed tag runs to the end", "<b>x", {Run("x", true)}},
    {"a lone bracket is text", "a < b > c", {Run("a < b > c")}},
    {"a bracket before a tag is text", "<<b>x</b>", {Run("<"), Run("x", true)}},
    {"empty runs are dropped", "<b></b>x", {Run("x")}},
    {"colour inside bold keeps bold", "<b><color=red>R</color>B</b>",
     {[] {
          // Coloured takes no bold argument, so the flag is added here for a run that is both.
          TextRun r = Coloured("R", kRed);
          r.isBold = true;
          return r;
      }(),
      Run("B", true)}},
};

TEST(RichTextTest, ParsesTheSubsetIntoRuns) {
    for (const MarkupCase& c : kMarkup) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RichText::Parse(c.markup), c.expected);
    }
}

TEST(RichTextTest, StripsTagsToWhatThePlayerReads) {
    EXPECT_EQ(RichText::StripTags("Get <color=#F2C94C><b>100</b></color> coins"), "Get 100 coins");
    // The closing b does not match the open i and stays as text, while the unclosed i tag is still
    // removed.
    EXPECT_EQ(RichText::StripTags("<i>x</b>"), "x</b>");
}

}  // namespace
}  // namespace Engine
