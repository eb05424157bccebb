#include "engine/backend/sdl/TtfFontMetrics.h"

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/ui/DejaVuSansMetrics.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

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

// The pixel width of a run as the window draws it (0 when nothing is drawn).
int DrawnWidth(const FontLibrary& fonts, std::string_view text, int size, bool isBold, bool isItalic) {
    const FontLibrary::DrawnText drawn = fonts.Draw(text, size, isBold, isItalic, 0xFFFFFF);
    if (!drawn.surface) return 0;
    const int width = drawn.surface->w;
    SDL_FreeSurface(drawn.surface);
    return width;
}

float Measure(const IFontMetrics& metrics, std::u32string_view text, int size, bool isBold, bool isItalic) {
    float width = 0.f;
    for (char32_t codePoint : text) {
        width += metrics.GetAdvance("DejaVuSans", codePoint, static_cast<float>(size), isBold, isItalic);
    }
    return width;
}

struct RunCase {
    const char* text;
    int size;
    bool isBold;
    bool isItalic;
};

// The last glyph of a run may reach past its advance (a slanted letter), so a run is drawn as
// wide as the pen line before its last glyph plus that glyph alone.
void ExpectDrawnAsMeasured(const IFontMetrics& metrics, const FontLibrary& fonts, const RunCase& c) {
    const std::u32string codePoints = DecodeUtf8(c.text);
    const std::u32string_view allButLast = std::u32string_view(codePoints).substr(0, codePoints.size() - 1);
    const std::string last = EncodeUtf8(std::u32string_view(codePoints).substr(codePoints.size() - 1));
    const float expected = Measure(metrics, allButLast, c.size, c.isBold, c.isItalic) +
                           static_cast<float>(DrawnWidth(fonts, last, c.size, c.isBold, c.isItalic));
    EXPECT_NEAR(expected, static_cast<float>(DrawnWidth(fonts, c.text, c.size, c.isBold, c.isItalic)), 1.f);
}

// Where the fonts come from: the installed family, or a folder with the regular face alone,
// as on a machine without the extra faces, where bold and oblique are drawn by SDL_ttf's
// synthetic styles from the regular face.
enum class Family { kInstalled, kRegularOnly };

class TtfFontRunTest : public TtfFontMetricsTest, public ::testing::WithParamInterface<Family> {
protected:
    void SetUp() override {
        TtfFontMetricsTest::SetUp();
        if (IsSkipped() || GetParam() == Family::kInstalled) return;
        std::string pattern = (std::filesystem::temp_directory_path() / "fm-fonts-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        const std::filesystem::path regular = std::filesystem::path(FontLibrary::kDefaultFolder) / "DejaVuSans.ttf";
        std::filesystem::copy_file(regular, std::filesystem::path(m_Folder) / "DejaVuSans.ttf");
        m_Fonts = std::make_shared<FontLibrary>(m_Folder);
        ASSERT_TRUE(m_Fonts->IsUsable());
    }
    void TearDown() override {
        m_Fonts.reset();
        std::error_code ec;
        if (!m_Folder.empty()) std::filesystem::remove_all(m_Folder, ec);
        TtfFontMetricsTest::TearDown();
    }

    std::string m_Folder;
};

// What layout measures must be what the window draws, or wrapped lines and centred labels
// drift from their glyphs.
TEST_P(TtfFontRunTest, RunsMeasureWhatIsDrawn) {
    const RunCase cases[] = {
        {"Hello, World", 40, false, false}, {"AVATAR WAVE", 36, false, false}, {"Taps: 1024", 24, true, false},
        {"fill 0.75 / 100%", 18, false, true}, {"Ünïcödé ëxtra", 48, true, true}, {"iiiiiiiiii", 11, false, false},
        {"Lvl 12 · Wave 3/10", 30, true, false}, {"WWWWWWWW", 20, false, true},
    };
    const TtfFontMetrics metrics(m_Fonts);
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectDrawnAsMeasured(metrics, *m_Fonts, c);
        if (GetParam() == Family::kRegularOnly && (c.isBold || c.isItalic)) {
            EXPECT_NE(TTF_GetFontStyle(m_Fonts->Get(c.size, c.isBold, c.isItalic)), TTF_STYLE_NORMAL)
                << "the styled face must be the synthetic one here";
        }
    }
}

// Every language the game offers must draw: DejaVu has no CJK glyphs, so those come from the
// CJK face, measured with its real widths (one em each, as headless layout assumes), mixed
// with DejaVu's Latin on one line.
TEST_P(TtfFontRunTest, CjkTextsDrawTheirGlyphsWithRealWidths) {
    std::FILE* cjkFile = std::fopen(std::string(FontLibrary::kDefaultCjkFile).c_str(), "rb");
    ASSERT_NE(cjkFile, nullptr) << "the CJK face is missing (install fonts-wqy-microhei)";
    std::fclose(cjkFile);
    const RunCase cases[] = {
        {"确定取消", 40, false, false},   {"こんにちは、世界。", 28, false, false}, {"한국어 설정", 32, true, false},
        {"OK 确定!", 36, false, false},  {"第3关 Boss", 24, true, true},          {"領取獎勵", 20, false, true},
    };
    const TtfFontMetrics metrics(m_Fonts);
    const DejaVuSansMetrics builtIn;
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.text);
        for (const char32_t codePoint : DecodeUtf8(c.text)) {
            if (codePoint < 0x2E80) continue;  // Latin and punctuation: DejaVu's
            const float advance = metrics.GetAdvance("DejaVuSans", codePoint, static_cast<float>(c.size), c.isBold, c.isItalic);
            EXPECT_NEAR(advance, static_cast<float>(c.size), 0.51f) << "U+" << std::hex << static_cast<unsigned>(codePoint);
            EXPECT_NEAR(advance, builtIn.GetAdvance("DejaVuSans", codePoint, static_cast<float>(c.size), c.isBold, c.isItalic),
                        0.51f);
        }
        ExpectDrawnAsMeasured(metrics, *m_Fonts, c);
    }

    // Real glyphs, not one missing-glyph box for all: two ideographs draw different pictures.
    auto pixels = [&](const char* text) {
        const FontLibrary::DrawnText drawn = m_Fonts->Draw(text, 32, false, false, 0xFFFFFF);
        std::string bytes;
        if (!drawn.surface) return bytes;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn.surface, SDL_PIXELFORMAT_ARGB8888, 0);
        for (int y = 0; argb && y < argb->h; ++y) {
            bytes.append(static_cast<const char*>(argb->pixels) + y * argb->pitch, static_cast<size_t>(argb->w) * 4);
        }
        SDL_FreeSurface(argb);
        SDL_FreeSurface(drawn.surface);
        return bytes;
    };
    const std::string first = pixels("确");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, pixels("定"));
    EXPECT_NE(first.find_first_not_of('\0'), std::string::npos) << "nothing drawn";
}

// A line of mixed faces sits on one baseline: the bottom strokes of a Latin H and of the
// ideographs for "mouth" and "field" after it end on the same row, give or take the CJK face's
// own design.
TEST_P(TtfFontRunTest, MixedFacesShareTheBaseline) {
    const FontLibrary::DrawnText drawn = m_Fonts->Draw("H口田", 40, false, false, 0xFFFFFF);
    ASSERT_NE(drawn.surface, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn.surface, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(argb, nullptr);
    const int hWidth = m_Fonts->GetAdvance(U'H', 40, false, false);
    // The lowest inked row of the H, and of the ideographs after it.
    auto lowestRow = [&](int fromX, int toX) {
        int lowest = -1;
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = fromX; x < std::min(toX, argb->w); ++x) {
                if ((row[x] >> 24) > 128) lowest = y;
            }
        }
        return lowest;
    };
    const int latin = lowestRow(0, hWidth);
    const int cjk = lowestRow(hWidth, argb->w);
    EXPECT_EQ(drawn.ascent, TTF_FontAscent(m_Fonts->Get(40, false, false)));
    EXPECT_GT(latin, 0);
    EXPECT_NEAR(cjk, latin, 4) << "the ideographs sit off the Latin baseline";
    SDL_FreeSurface(argb);
    SDL_FreeSurface(drawn.surface);
}

INSTANTIATE_TEST_SUITE_P(Families, TtfFontRunTest, ::testing::Values(Family::kInstalled, Family::kRegularOnly),
                         [](const auto& info) { return info.param == Family::kInstalled ? "Installed" : "RegularOnly"; });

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

namespace Engine {
namespace {

// Without the CJK face a CJK text still lays out as it is drawn (DejaVu's missing-glyph
// boxes), with one warning naming the package, not one per glyph.
TEST(TtfFontMetricsFallback, WithoutTheCjkFaceBoxesMeasureAsDrawn) {
    const bool wasEcho = LogSink::IsEcho();
    LogSink::SetEcho(false);
    {
        LogCapture log;
        auto fonts = std::make_shared<FontLibrary>(std::string(), "/nonexistent/fonts/cjk.ttc");
        if (!fonts->IsUsable()) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
        const TtfFontMetrics metrics(fonts);
        float measured = 0.f;
        for (char32_t codePoint : DecodeUtf8("确定取消")) measured += metrics.GetAdvance("DejaVuSans", codePoint, 30.f, false, false);
        EXPECT_GT(measured, 0.f);
        const FontLibrary::DrawnText drawn = fonts->Draw("确定取消", 30, false, false, 0xFFFFFF);
        ASSERT_NE(drawn.surface, nullptr);
        EXPECT_NEAR(measured, static_cast<float>(drawn.surface->w), 1.f);
        SDL_FreeSurface(drawn.surface);
        EXPECT_EQ(log.Count(LogKind::kWarning), 1);
        EXPECT_TRUE(log.Contains(LogKind::kWarning, "fonts-wqy-microhei"));
    }
    LogSink::SetEcho(wasEcho);
}

}  // namespace
}  // namespace Engine
