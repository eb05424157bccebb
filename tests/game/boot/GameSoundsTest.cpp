/*
 * Boots the packaged game and reads the calls noted by the headless audio backend to learn which
 * clips were really started. Home music must start by itself and loop, while sounds requested
 * through the audio manager must arrive as plain, non-looping plays. The error log is the second
 * witness: a name that cannot be resolved leaves a missing-creator entry there. Audio requests are
 * made after the boot has reached home.
 */
#include "tests/game/boot/BootFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "framework/res/AudioMgr.h"

#include <algorithm>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

using Call = Engine::HeadlessAudioBackend::Call;
using CallKind = Engine::HeadlessAudioBackend::CallKind;

// The game plays its sounds by their plain names; the shipped package must resolve them
// through the bundle index, as it resolves panels.
class GameSoundsTest : public BootFixture {
protected:
    static const std::vector<Call>& Calls() { return Engine::AudioSystem::Get().GetRecorder()->GetCalls(); }
    static bool WasPlayed(const std::string& name, bool isLooping) {
        // Matches by substring, so a folder or extension around the clip name does not matter, but
        // letter case does. The looping flag must agree too, which keeps music and one-shot sounds
        // apart.
        return std::any_of(Calls().begin(), Calls().end(), [&](const Call& call) {
            return call.kind == CallKind::kPlay && call.clip.find(name) != std::string::npos && call.isLooping == isLooping;
        });
    }
    bool LogsNoMissingCreator() {
        return !Log().Contains(Engine::LogKind::kError, "Not Find ResCreate For Res:");
    }
};

TEST_F(GameSoundsTest, TheHomeMusicPlaysFromTheAudioBundleOnceTheGameStarts) {
    ScriptReferrer(true, false);
    ASSERT_TRUE(BootToHome());
    ASSERT_TRUE(RunUntil([] { return WasPlayed("main_bgm", true); }, 120));
    EXPECT_TRUE(LogsNoMissingCreator());
    EXPECT_TRUE(BootErrors().empty()) << BootErrors().front();
}

TEST_F(GameSoundsTest, ASoundPlaysByItsPlainNameThroughTheResourceLoader) {
    struct Case {
        const char* name;  // as the tables and the code name it
        const char* clip;  // what the recorder hears
    };
    // The second case asks for BTN_Cancel and expects btn_cancel; as the recorder search is
    // case-sensitive, it passes only if the name was lowered on the way.
    const Case cases[] = {{"btn_click", "btn_click"}, {"BTN_Cancel", "btn_cancel"}, {"【16】进入战斗", "【16】进入战斗"}};
    ScriptReferrer(true, false);
    ASSERT_TRUE(BootToHome());
    Halvern::AudioMgr* audio = Halvern::AudioMgr::S();
    ASSERT_NE(audio, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GT(audio->PlaySound(c.name), 0);
        EXPECT_TRUE(RunUntil([&] { return WasPlayed(c.clip, false); }, 60));
    }
    EXPECT_TRUE(LogsNoMissingCreator());
}

TEST_F(GameSoundsTest, ANameNoBundleHoldsIsLoggedAndPlaysNothing) {
    ScriptReferrer(true, false);
    ASSERT_TRUE(BootToHome());
    Halvern::AudioMgr* audio = Halvern::AudioMgr::S();
    ASSERT_NE(audio, nullptr);
    (void)audio->PlaySound("no_such_sound");
    // Gives a delayed play ten frames to appear before its absence is checked.
    StepFrames(10);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Not Find ResCreate For Res:no_such_sound"));
    EXPECT_FALSE(WasPlayed("no_such_sound", false));
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
