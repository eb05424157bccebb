/*
 * Checks audio source playback without sound hardware, by stepping the world's clock and reading
 * back the calls that reached a recording backend. Tests build a source with MakeSource, give it a
 * clip, advance time with Seconds and then compare the source's own state with the recorded calls.
 * The audio system and the world are shared singletons, so the backend is replaced before each
 * test, and again for each row of the table-driven one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/AudioClip.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "tests/engine/scene/WorldFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Engine::Testing {
namespace {

using CallKind = HeadlessAudioBackend::CallKind;

// An empty world with a fresh recorder behind the audio sources; frames of 0.1 s.
class AudioSourceTest : public WorldFixture {
protected:
    // The world has to be up before the backend is replaced. With null passed here, GetRecorder
    // gives the tests a HeadlessAudioBackend whose call list starts empty.
    void SetUp() override {
        WorldFixture::SetUp();
        AudioSystem::Get().SetBackend(nullptr);
    }

    // Turns a duration into whole frames of 0.1 s. Adding 0.5 before the cast rounds to the
    // nearest count, so a product slightly below a whole number doesn't lose a frame: 1.2 s gives
    // 12.5, cut to 12 steps. Durations finer than a tenth of a second can't be expressed.
    static void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10.f + 0.5f); ++i) Step(0.1f);
    }
    static HeadlessAudioBackend& Recorder() { return *AudioSystem::Get().GetRecorder(); }
    // Reduces the record to its call kinds, so a test can compare a whole sequence, order
    // included, in one expectation.
    static std::vector<CallKind> Kinds() {
        std::vector<CallKind> kinds;
        for (const auto& call : Recorder().GetCalls()) kinds.push_back(call.kind);
        return kinds;
    }
    static std::shared_ptr<const AudioClip> Clip(float length, std::string file = {}) {
        return std::make_shared<AudioClip>("Sounds/test", length, std::move(file));
    }
    // The object is inactive while the component is added, so playOnAwake is already set when the
    // source wakes. On an active object the source would wake inside AddComponent, before the
    // setter could have an effect. No clip is set yet; callers add it afterwards.
    static AudioSource* MakeSource(bool playOnAwake = false) {
        GameObject* go = GameObject::Create("Speaker");
        go->SetActive(false);
        auto* source = go->AddComponent<AudioSource>();
        source->SetPlayOnAwake(playOnAwake);
        go->SetActive(true);
        return source;
    }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOnTheFrameClock) {
    // One playback: the clip and source settings, how long to run, and the state expected at that
    // point. An empty file name stands for a clip that has a length but no sound.
    struct Case {
        const char* what;
        float length;
        std::string file;
        bool isLooping;
        float pitch;
        float after;      // seconds played
        bool isPlaying;   // then
        float time;       // then
    };
    // Expected times are positions in the clip, not elapsed time. The loop runs 2.5 s over a 1 s
    // clip and so stands at 0.5; at pitch 2, half a second uses up the whole 1 s clip. A source
    // that has ended reports time 0.
    const Case cases[] = {
        {"half-way through", 1.f, "Sounds/a.wav", false, 1.f, 0.5f, true, 0.5f},
        {"at its end it stops", 1.f, "Sounds/a.wav", false, 1.f, 1.f, false, 0.f},
        {"a clip without a sound file is silence of its length", 1.f, "", false, 1.f, 0.5f, true, 0.5f},
        {"silence ends too", 1.f, "", false, 1.f, 1.2f, false, 0.f},
        {"a loop goes round", 1.f, "Sounds/a.wav", true, 1.f, 2.5f, true, 0.5f},
        {"double speed ends in half the time", 1.f, "Sounds/a.wav", false, 2.f, 0.5f, false, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs its own world and recorder. Otherwise sources from earlier rows would
        // keep running, and front() below would return the first row's play call.
        World::Get().Reset();
        AudioSystem::Get().SetBackend(nullptr);
        AudioSource* source = MakeSource();
        source->SetClip(Clip(c.length, c.file));
        source->SetLoop(c.isLooping);
        source->SetPitch(c.pitch);
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        Seconds(c.after);
        EXPECT_EQ(source->IsPlaying(), c.isPlaying);
        EXPECT_NEAR(source->GetTime(), c.time, 1e-3f);
        ASSERT_FALSE(Recorder().GetCalls().empty());
        const auto& play = Recorder().GetCalls().front();
        EXPECT_EQ(play.kind, CallKind::kPlay);
        EXPECT_EQ(play.isLooping, c.isLooping);
        EXPECT_EQ(play.hasSound, !c.file.empty());
        // A source that ran out must have told the backend to stop, even when its clip was
        // silence. One still playing, the loop included, must have no stop as its latest call.
        EXPECT_EQ(Recorder().GetCalls().back().kind, c.isPlaying ? CallKind::kPlay : CallKind::kStop);
    }
}

// The 5 s spent paused are far longer than the 1 s clip, so counting them would end it. Played
// time is 0.3 + 0.6 = 0.9 s at the first check after resuming, and the last 0.1 s reaches the end.
TEST_F(AudioSourceTest, PausedTimeDoesNotCount) {
    AudioSource* source = MakeSource();
    source->SetClip(Clip(1.f));
    source->Play();
    Seconds(0.3f);
    source->Pause();
    Seconds(5.f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    EXPECT_NEAR(source->GetTime(), 0.3f, 1e-3f);
    source->UnPause();
    Seconds(0.6f);
    EXPECT_TRUE(source->IsPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Kinds(), (std::vector<CallKind>{CallKind::kPlay, CallKind::kPause, CallKind::kResume, CallKind::kStop}));
}

TEST_F(AudioSourceTest, EnablingStartsTheClipAndDisablingStopsIt) {
    AudioSource* source = MakeSource(true);
    // Disabled before the clip is set, so that the later SetEnabled(true) is what starts it and
    // the record is still empty at the next check.
    source->SetEnabled(false);
    source->SetClip(Clip(2.f, "Sounds/music.ogg"));
    EXPECT_TRUE(Recorder().GetCalls().empty());
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying()) << "play on awake starts the clip when the source is enabled";
    Seconds(0.5f);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);
    EXPECT_NEAR(source->GetTime(), 0.f, 1e-6f) << "enabled again, the clip starts from its beginning";
    // Disabling must reach the backend as a stop and not as a pause, which is why the second start
    // is a new play and not a resume.
    EXPECT_EQ(Kinds(), (std::vector<CallKind>{CallKind::kPlay, CallKind::kStop, CallKind::kPlay}));
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothingAndSaysSo) {
    AudioSource* source = MakeSource();
    source->SetClip(Clip(1.f));
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(Clip(0.5f));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Recorder().GetCalls().empty());
    // One warning for Play and one for PlayOneShot.
    EXPECT_EQ(Log().Count(LogKind::kWarning), 2);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "cannot play a disabled audio source"));
}

TEST_F(AudioSourceTest, MuteAndVolumeReachThePlayingVoices) {
    AudioSource* source = MakeSource();
    source->SetClip(Clip(5.f, "Sounds/a.wav"));
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(Clip(1.f, "Sounds/b.wav"), 0.5f);
    source->SetMute(true);
    source->SetVolume(2.f);
    const auto& calls = Recorder().GetCalls();
    // The size is asserted because the lines below index into the record. Entries 0 and 1 are the
    // two starts, and the remaining three come from the mute and volume changes.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_FLOAT_EQ(calls[0].volume, 0.5f);
    // Source volume 0.5 times the one-shot's scale 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(calls[1].volume, 0.25f) << "a one-shot plays at volume x its scale";
    EXPECT_EQ(calls[2].kind, CallKind::kSetVolume);
    EXPECT_FLOAT_EQ(calls[2].volume, 0.f);
    EXPECT_FLOAT_EQ(calls[3].volume, 0.f);
    EXPECT_FLOAT_EQ(calls[4].volume, 0.f) << "a muted source stays silent whatever its volume";
    // The 2 that was set is clamped to 1. Muting doesn't alter the stored volume, so the getter
    // gives 1 while the voices are at 0.
    EXPECT_FLOAT_EQ(source->GetVolume(), 1.f);
}

// Both one-shots start together, with lengths of 0.5 s and 1 s, so one is left after the first
// half second and none after the second. The 3 s clip must outlast them undisturbed.
TEST_F(AudioSourceTest, OneShotsEndByThemselvesBesideTheClip) {
    AudioSource* source = MakeSource();
    source->SetClip(Clip(3.f));
    source->Play();
    source->PlayOneShot(Clip(0.5f));
    source->PlayOneShot(Clip(1.f));
    EXPECT_EQ(source->GetPlayingOneShotCount(), 2);
    Seconds(0.5f);
    EXPECT_EQ(source->GetPlayingOneShotCount(), 1);
    Seconds(0.5f);
    EXPECT_EQ(source->GetPlayingOneShotCount(), 0);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TheRecorderKeepsOnlyTheLatestCalls) {
    AudioSource* source = MakeSource();
    source->SetClip(Clip(1.f));
    // With n plays the source issues 2n - 1 calls, nearly twice the limit, so the recorder has to
    // discard old ones. The bounds below leave open how it trims: it may drop a block at a time as
    // long as at least half the limit remains.
    const int plays = static_cast<int>(HeadlessAudioBackend::kMaxCalls);  // each Play after the first stops, then plays
    for (int i = 0; i < plays; ++i) source->Play();
    const auto& calls = Recorder().GetCalls();
    EXPECT_LE(calls.size(), HeadlessAudioBackend::kMaxCalls);
    EXPECT_GE(calls.size(), HeadlessAudioBackend::kMaxCalls / 2);
    EXPECT_EQ(calls.back().kind, CallKind::kPlay) << "the newest call is kept";
}

// Templates set a source up by name: the clip by its resource path.
TEST_F(AudioSourceTest, TemplatesNameTheSourceAndItsClip) {
    RegisterAudioComponents(ComponentRegistry::Get());
    const ComponentType* type = ComponentRegistry::Get().Find("AudioSource");
    // Asserted because the loop dereferences the type for each field name.
    ASSERT_NE(type, nullptr);
    for (const char* field : {"clip", "loop", "volume", "pitch", "mute", "playOnAwake"}) {
        SCOPED_TRACE(field);
        EXPECT_NE(type->FindField(field), nullptr);
    }
}

}  // namespace
}  // namespace Engine::Testing
