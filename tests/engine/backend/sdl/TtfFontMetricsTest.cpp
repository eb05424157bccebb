#include "engine/backend/sdl/TtfFontMetrics.h"

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/ui/DejaVuSansMetrics.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Engine {
namespace {

class TtfFontMetricsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_WasEcho = LogSink::IsEcho();
        LogSink::SetEcho(false);
        m_Fonts = std::make_shared<FontLibrary>();
        if (!m_Fonts->IsUsable()) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    }
    void TearDown() override { LogSink::SetEcho(m_WasEcho); }

    std::shared_ptr<FontLibrary> m_Fonts;
    bool m_WasEcho = true;
};

// What layout measures must be what SDL_ttf draws, or wrapped lines and centred
// labels drift from their glyphs.
TEST_F(TtfFontMetricsTest, RunsMeasureWhatIsDrawn) {
    struct Case {
        const char* text;
        int size;
        bool isBold;
        bool isItalic;
    };
    const Case cases[] = {
        {"Hello, World", 40, false, false}, {"AVATAR WAVE", 36, false, false}, {"Taps: 1024", 24, true, false},
        {"fill 0.75 / 100%", 18, false, true}, {"Ünïcödé ëxtra", 48, true, true}, {"iiiiiiiiii", 11, false, false},
    };
    const TtfFontMetrics metrics(m_Fonts);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float measured = 0.f;
        for (char32_t codePoint : DecodeUtf8(c.text)) {
            measured += metrics.GetAdvance("DejaVuSans", codePoint, static_cast<float>(c.size), c.isBold, c.isItalic);
        }
        int drawnWidth = 0, drawnHeight = 0;
        ASSERT_EQ(TTF_SizeUTF8(m_Fonts->Get(c.size, c.isBold, c.isItalic), c.text, &drawnWidth, &drawnHeight), 0);
        EXPECT_NEAR(measured, static_cast<float>(drawnWidth), 1.f);
    }
}

TEST_F(TtfFontMetricsTest, LinesComeFromTheFaceAndFractionalSizesScale) {
    const TtfFontMetrics metrics(m_Fonts);
    TTF_Font* font = m_Fonts->Get(40, false, false);
    EXPECT_FLOAT_EQ(metrics.GetLineHeight("DejaVuSans", 40.f), static_cast<float>(TTF_FontLineSkip(font)));
    EXPECT_FLOAT_EQ(metrics.GetAscent("DejaVuSans", 40.f), static_cast<float>(TTF_FontAscent(font)));
    EXPECT_FLOAT_EQ(metrics.GetAdvance("DejaVuSans", U'W', 40.4f, false, false),
                    metrics.GetAdvance("DejaVuSans", U'W', 40.f, false, false) * 40.4f / 40.f);
    EXPECT_EQ(metrics.GetAdvance("DejaVuSans", U'\n', 40.f, false, false), 0.f);
    EXPECT_EQ(metrics.GetAdvance("DejaVuSans", U'W', 0.f, false, false), 0.f);
    EXPECT_EQ(metrics.GetLineHeight("DejaVuSans", -3.f), 0.f);
}

// Headless runs lay text out with the built-in table, the window with the font file.
// The window rounds each glyph to a whole pixel and each line edge up, so a label
// measures within half a pixel per glyph and a line within two pixels of its headless
// size; a table that drifted from the shipped font would make panels wrap differently.
TEST_F(TtfFontMetricsTest, TheBuiltInTableMeasuresLikeTheFontFile) {
    const TtfFontMetrics metrics(m_Fonts);
    const DejaVuSansMetrics builtIn;
    for (const bool isBold : {false, true}) {
        for (int size = 10; size <= 72; size += 2) {
            SCOPED_TRACE(testing::Message() << "size " << size << (isBold ? " bold" : ""));
            const auto s = static_cast<float>(size);
            for (char32_t codePoint = 0x20; codePoint <= 0xFF; ++codePoint) {
                if (codePoint >= 0x7F && codePoint < 0xA0) continue;
                const float drawn = metrics.GetAdvance("DejaVuSans", codePoint, s, isBold, false);
                const float headless = builtIn.GetAdvance("DejaVuSans", codePoint, s, isBold, false);
                ASSERT_NEAR(drawn, headless, 0.51f) << "U+" << std::hex << static_cast<unsigned>(codePoint);
            }
            const float lineGap = metrics.GetLineHeight("DejaVuSans", s) - builtIn.GetLineHeight("DejaVuSans", s);
            EXPECT_GE(lineGap, 0.f);
            EXPECT_LT(lineGap, 2.f);
        }
    }
}

TEST(TtfFontMetricsFallback, WithoutTheFontFilesTheBuiltInTableAnswers) {
    const bool wasEcho = LogSink::IsEcho();
    LogSink::SetEcho(false);
    {
        LogCapture log;
        auto fonts = std::make_shared<FontLibrary>("/nonexistent/fonts");
        const TtfFontMetrics metrics(fonts);
        const DejaVuSansMetrics builtIn;
        EXPECT_FALSE(fonts->IsUsable());
        EXPECT_FLOAT_EQ(metrics.GetAdvance("DejaVuSans", U'A', 30.f, false, false),
                        builtIn.GetAdvance("DejaVuSans", U'A', 30.f, false, false));
        EXPECT_FLOAT_EQ(metrics.GetLineHeight("DejaVuSans", 30.f), builtIn.GetLineHeight("DejaVuSans", 30.f));
        EXPECT_FLOAT_EQ(metrics.GetAscent("DejaVuSans", 30.f), builtIn.GetAscent("DejaVuSans", 30.f));
        EXPECT_EQ(log.Count(LogKind::kError), 1) << "one line for the missing font, not one per glyph";
        EXPECT_TRUE(log.Contains(LogKind::kError, "fonts-dejavu-core"));
    }
    LogSink::SetEcho(wasEcho);
}

}  // namespace
}  // namespace Engine
