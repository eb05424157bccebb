/*
 * Checks how Screen passes size changes on to its listeners and what it does with bad sizes, the
 * safe area and misbehaving listeners. Screen is static state, so the fixture resets it around
 * each test; after a reset the size is 1080x1920, which the first test relies on.
 */
#include "engine/platform/Screen.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Engine::LogCapture;
using Engine::LogKind;
using Engine::Screen;

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::LogSink::SetEcho(false);
        Screen::ResetForTest();
    }
    void TearDown() override {
        Screen::ResetForTest();
        Engine::LogSink::SetEcho(true);
    }
};

TEST_F(ScreenTest, SizeListenersHearRealChangesOnly) {
    std::vector<std::pair<int, int>> heard;
    int token = Screen::AddSizeListener([&](int w, int h) { heard.emplace_back(w, h); });
    LogCapture capture;

    Screen::SetSize(1080, 1920);  // the size it already has
    Screen::SetSize(0, 600);      // a minimised window
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(capture.Contains(LogKind::kWarning, "Screen: size 0x600 ignored"));

    // Leaves 80 free above and 80 below (80 + 1760 + 80 = 1920). At a height of 1080 it would not
    // fit, so the safe area becomes the whole new screen.
    Screen::SetSafeArea({0.f, 80.f, 1080.f, 1760.f});
    Screen::SetSize(1920, 1080);
    // Fatal, because the next line indexes the first entry.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(1920, 1080));
    EXPECT_EQ(Screen::GetWidth(), 1920);
    EXPECT_EQ(Screen::GetHeight(), 1080);
    // The old notch inset does not fit the new shape.
    EXPECT_EQ(Screen::GetSafeArea(), (Engine::Rect{0.f, 0.f, 1920.f, 1080.f}));

    Screen::RemoveSizeListener(token);
    Screen::SetSize(800, 600);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ScreenTest, FailingOrSelfRemovingListenersDoNotStopTheOthers) {
    LogCapture capture;
    int calls = 0;
    int selfToken = 0;
    (void)Screen::AddSizeListener([](int, int) { throw std::runtime_error("layout broke"); });
    // The lambda holds selfToken by reference and reads it only when called, by which time the
    // assignment has stored the real token.
    selfToken = Screen::AddSizeListener([&](int, int) {
        ++calls;
        Screen::RemoveSizeListener(selfToken);
    });
    int lateCalls = 0;
    (void)Screen::AddSizeListener([&](int, int) {
        ++calls;
        // Added during the dispatch: hears only the next change.
        (void)Screen::AddSizeListener([&](int, int) { ++lateCalls; });
    });

    Screen::SetSize(720, 1280);
    // The throwing listener counts nothing; the self-removing one and the adding one count once
    // each.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(lateCalls, 0);
    EXPECT_TRUE(capture.Contains(LogKind::kException, "layout broke"));

    Screen::SetSize(750, 1334);
    // Only the adding listener counts this time, so 2 becomes 3. It also adds a second late
    // listener, but just the one from the first change hears this one, so lateCalls is 1.
    EXPECT_EQ(calls, 3);  // the self-removing one is gone
    EXPECT_EQ(lateCalls, 1);
}

}  // namespace
