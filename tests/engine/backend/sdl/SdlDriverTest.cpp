/*
 * Runs the desktop driver's whole loop on an offscreen surface and on a hidden dummy window, then
 * checks what the run leaves behind: callback order, exit code, screenshot and stored preferences.
 * The behaviours write into file-level notes because their objects are already destroyed when Run
 * returns; SetUp clears those notes for each test. A run leaves the static quit request set, so
 * each test that runs the loop ends with Application::ResetForTest. The last test needs no driver
 * and checks display detection through environment variables.
 */
#include "engine/backend/sdl/SdlDriver.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "tests/engine/backend/sdl/SdlTestFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

std::vector<std::string> s_Notes;
float s_RealSeconds = 0.f;  // real time the updates saw

// Notes its frames and the end of the run.
class RunRecorder : public Behaviour {
protected:
    void Update() override {
        s_Notes.push_back("update");
        s_RealSeconds += Time::GetUnscaledDeltaTime();
    }
    void OnApplicationQuit() override { s_Notes.push_back("quit"); }
    void OnDestroy() override { s_Notes.push_back("destroy"); }
};

// Stores a preference as it goes, as a panel that remembers its last tab would.
class SavesOnDestroy : public Behaviour {
protected:
    void OnDestroy() override { Preferences::SetInt("last_tab", 3); }
};

class SdlDriverTest : public SdlTestFixture, public ::testing::WithParamInterface<SdlTarget> {
protected:
    void SetUp() override {
        SdlTestFixture::SetUp();
        s_Notes.clear();
        s_RealSeconds = 0.f;
        Application::SetTargetFrameRate(1000);  // the loop paces itself; keep its frames short here
    }
    void TearDown() override {
        Application::SetTargetFrameRate(-1);
        SdlTestFixture::TearDown();
    }
};

TEST_P(SdlDriverTest, ARunEndsWithQuitThenTheObjectsGoThenTheScreenshotIsThere) {
    if (!Open(GetParam())) GTEST_SKIP() << "no " << SdlTargetName(GetParam()) << " target here";
    GameObject::Create("Recorder")->AddComponent<RunRecorder>();
    const std::string shot = TempFile("last.png");
    // The 3 ends the run after three frames, hence three "update" notes below. The picture lands
    // in the temporary folder, so it must be read before TearDown.
    EXPECT_EQ(Desktop().Run({3, shot}), 0);
    EXPECT_EQ(s_Notes, (std::vector<std::string>{"update", "update", "update", "quit", "destroy"}));
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(World::Get().GetGameObjectCount(), 0);
    const PngImage png(shot);
    EXPECT_TRUE(png.IsValid());
    EXPECT_GT(s_RealSeconds, 0.f) << "a run steps the clocks by the wall clock";
    Application::ResetForTest();
}

// A run logs one shutdown line, and a preference stored while the scene goes still reaches
// the file.
TEST_P(SdlDriverTest, ARunShutsDownOnceAndSavesWhatTheObjectsStoredAsTheyWent) {
    if (!Open(GetParam())) GTEST_SKIP() << "no " << SdlTargetName(GetParam()) << " target here";
    // Must come before the run, so that the value stored during shutdown goes to this test's own
    // file.
    Preferences::ResetForTest(TempFile("prefs"));
    GameObject::Create("Tabs")->AddComponent<SavesOnDestroy>();
    int shutdownLines = 0;
    {
        LogCapture log;
        EXPECT_EQ(Desktop().Run({2, {}}), 0);
        // Counts exact matches, so a second shutdown line fails the test just as a missing one
        // does.
        for (const LogLine& line : log.Lines()) shutdownLines += line.text == "Application: shutting down" ? 1 : 0;
    }
    EXPECT_EQ(shutdownLines, 1);
    // Drops the values held in memory, so the 3 below has to come from the file; the default of 0
    // would show a lost write.
    Preferences::ReloadForTest();
    EXPECT_EQ(Preferences::GetInt("last_tab", 0), 3);
    Preferences::ResetForTest({});
    Application::ResetForTest();
}

TEST_P(SdlDriverTest, AQuitRequestEndsTheRunAfterTheCurrentFrame) {
    if (!Open(GetParam())) GTEST_SKIP() << "no " << SdlTargetName(GetParam()) << " target here";
    GameObject::Create("Recorder")->AddComponent<RunRecorder>();
    SDL_Event close{};
    close.type = SDL_QUIT;
    // An ASSERT because Run gets no frame limit here: without the queued event nothing in this
    // test would end the loop.
    ASSERT_EQ(SDL_PushEvent(&close), 1);
    EXPECT_EQ(Desktop().Run(), 0);
    EXPECT_EQ(s_Notes, (std::vector<std::string>{"update", "quit", "destroy"}));
    Application::ResetForTest();
}

INSTANTIATE_TEST_SUITE_P(Targets, SdlDriverTest, ::testing::Values(SdlTarget::kWindowless, SdlTarget::kDummyWindow),
                         [](const ::testing::TestParamInfo<SdlTarget>& info) { return SdlTargetName(info.param); });

TEST(SdlDriverDisplay, NoDisplayVariablesMeansNoWindow) {
    struct Saved {
        const char* name;
        std::string value;
        bool isSet;
    };
    std::vector<Saved> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        // Keeps "set but empty" apart from "not set", and copies the text because the pointer from
        // getenv may not outlive the unsetenv below.
        saved.push_back({name, value ? value : "", value != nullptr});
        unsetenv(name);
    }
    EXPECT_FALSE(SdlDriver::IsDisplayAvailable());
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_TRUE(SdlDriver::IsDisplayAvailable()) << "a named video driver that starts counts as a display";
    // The loop below writes back just the variables that were set before, so "dummy" would
    // otherwise stay for later tests.
    unsetenv("SDL_VIDEODRIVER");
    for (const Saved& s : saved) {
        if (s.isSet) setenv(s.name, s.value.c_str(), 1);
    }
}

}  // namespace
}  // namespace Engine::Testing
