/*
 * Drives the mixer backend and checks it against SDL_mixer's own state. Tests start voices under
 * numbers of their choosing, then ask Mix_Playing(-1) and Mix_Paused(-1), which count over all
 * channels, so every voice still active shows in the result. The fixture opens the mixer on the
 * dummy device and writes two files that the clips name by path: a generated two-second WAV and
 * one that can't be decoded.
 */
#include "engine/backend/sdl/SdlMixerBackend.h"

#include "engine/assets/AudioClip.h"
#include "tests/engine/backend/sdl/SdlTestFixture.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Engine::Testing {
namespace {

// A mono 16-bit WAV of silence, seconds long.
std::string MakeWav(float seconds) {
    const std::uint32_t rate = 22050;
    // Two seconds give 2 * 22050 = 44100 samples, thus 88200 data bytes.
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    const std::uint32_t dataBytes = samples * 2;
    std::string wav;
    // Writes the low byte first, as WAV requires, whatever the byte order of the host.
    auto put32 = [&wav](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto put16 = [&wav](std::uint16_t v) { for (int i = 0; i < 2; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    wav += "RIFF";
    // The size of all that follows this field: 36 header bytes plus the samples.
    put32(36 + dataBytes);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(dataBytes);
    wav.append(dataBytes, '\0');
    return wav;
}

// The mixer on SDL's dummy audio device, which needs no sound card.
class SdlMixerBackendTest : public SdlTestFixture {
protected:
    void SetUp() override {
        SdlTestFixture::SetUp();
        // Has to be set before Open, which starts the audio device.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        m_Mixer = std::make_unique<SdlMixerBackend>();
        // Skipping leaves SetUp here, so the files are not written; TearDown still runs.
        if (!m_Mixer->Open()) GTEST_SKIP() << "no dummy audio device";
        Write("Sounds/beep.wav", MakeWav(2.f));
        Write("Sounds/broken.wav", "RIFF? not a sound");
    }
    void TearDown() override {
        // The mixer goes first, while the hint and the sound files it used are still there.
        m_Mixer.reset();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
        SdlTestFixture::TearDown();
    }

    std::unique_ptr<SdlMixerBackend> m_Mixer;
};

TEST_F(SdlMixerBackendTest, VoicesPlayPauseAndStopOnMixerChannels) {
    const AudioClip beep("Sounds/beep", 2.f, "Sounds/beep.wav");
    m_Mixer->Play(1, beep, false, 1.f, 1.f, 0.f);
    EXPECT_EQ(Mix_Playing(-1), 1);
    m_Mixer->Pause(1);
    // Mix_Playing counts paused channels as well, so pausing is checked through Mix_Paused.
    EXPECT_EQ(Mix_Paused(-1), 1);
    m_Mixer->Resume(1);
    EXPECT_EQ(Mix_Paused(-1), 0);
    m_Mixer->Play(2, beep, true, 0.5f, 1.f, 0.f);
    EXPECT_EQ(Mix_Playing(-1), 2);
    m_Mixer->Stop(1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    m_Mixer->Stop(2);
    EXPECT_EQ(Mix_Playing(-1), 0);
    m_Mixer->Stop(99);  // unknown voices are ignored
}

TEST_F(SdlMixerBackendTest, SilentAndBrokenClipsPlayNothing) {
    m_Mixer->Play(1, AudioClip("Sounds/quiet", 1.f, ""), false, 1.f, 1.f, 0.f);
    EXPECT_EQ(Mix_Playing(-1), 0);
    const AudioClip broken("Sounds/broken", 1.f, "Sounds/broken.wav");
    m_Mixer->Play(2, broken, false, 1.f, 1.f, 0.f);
    m_Mixer->Play(3, broken, false, 1.f, 1.f, 0.f);
    EXPECT_EQ(Mix_Playing(-1), 0);
    // The count spans the whole test, so the quiet clip must not warn either.
    EXPECT_EQ(Log().Count(LogKind::kWarning), 1) << "a broken file is reported once";
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "Sounds/broken.wav"));
}

TEST_F(SdlMixerBackendTest, AVoiceStartingPartWayPlaysTheRestOfItsClip) {
    const AudioClip beep("Sounds/beep", 2.f, "Sounds/beep.wav");
    struct Case {
        const char* what;
        float start;
        bool isLooping;
        int playing;
    };
    // The clip lasts 2 seconds: starting at 1 leaves a second to play, 2.5 is beyond the end, and
    // the loop plays although 5 is beyond it too.
    const Case cases[] = {
        {"half-way", 1.f, false, 1},
        {"past its end: nothing left to hear", 2.5f, false, 0},
        {"a loop starts from its beginning", 5.f, true, 1},
    };
    int voice = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Mixer->Play(++voice, beep, c.isLooping, 1.f, 1.f, c.start);
        EXPECT_EQ(Mix_Playing(-1), c.playing);
        // Also runs for the voice that never started, where it must do no harm.
        m_Mixer->Stop(voice);
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
}

// A voice that ended by itself must not stop the sound that took its channel.
TEST_F(SdlMixerBackendTest, AnOldVoiceDoesNotStopTheNewOneOnItsChannel) {
    const AudioClip beep("Sounds/beep", 2.f, "Sounds/beep.wav");
    m_Mixer->Play(1, beep, false, 1.f, 1.f, 0.f);
    // Halts the channel without telling the backend through Stop, so voice 1 ends there
    // unannounced.
    Mix_HaltChannel(-1);  // as if it had played to its end
    m_Mixer->Play(2, beep, false, 1.f, 1.f, 0.f);
    // Both calls name the ended voice and must leave voice 2 playing.
    m_Mixer->Stop(1);
    m_Mixer->SetVolume(1, 0.f);
    EXPECT_EQ(Mix_Playing(-1), 1);
    m_Mixer->Stop(2);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace Engine::Testing
