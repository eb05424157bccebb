/*
 * Plays sounds and music through the audio manager and checks ids, timing, switches, pooling and
 * the events sent at the end. A play call gives back an id, under which a pooled AudioUnit loads
 * its clip, drives an AudioSource and runs a timer of clip length plus a delay. Tests keep the id
 * and look the unit up again whenever they need it, because a finished unit returns to the pool
 * and its id stops resolving. Time passes only through the fixture's steps, so the tests wait for
 * loading before they measure.
 */
#include "framework/res/AudioMgr.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "framework/core/EventSystem.h"
#include "framework/core/ObjectPool.h"
#include "framework/res/AudioUnit.h"
#include "tests/framework/res/ResTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::LogKind;
using Halvern::AudioMgr;
using Halvern::AudioUnit;

constexpr float kDt = 0.05f;
const std::string kHit = "Resources/Sounds/hit";      // 1.0 s
const std::string kMusic = "Resources/Sounds/music";  // 2.0 s

class AudioMgrTest : public ResTesting::ResTest {
protected:
    // The two clip files set the lengths that the timing checks rest on. The text file can be
    // loaded but is no clip.
    void SetUp() override {
        ResTest::SetUp();
        WriteBuiltIn("Sounds/hit.clip.json", R"({"length": 1.0})");
        WriteBuiltIn("Sounds/music.clip.json", R"({"length": 2.0})");
        WriteBuiltIn("Sounds/notclip.txt", "text");
    }

    // Steps until the unit's clip has loaded; the real time then.
    float WaitLoaded(int id) {
        // The unit is looked up anew in each frame and may be null, since a failed load releases
        // it. A timeout is reported without ending the test.
        EXPECT_TRUE(RunUntil([id] {
            AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
            return unit && unit->IsClipLoaded();
        }));
        return Engine::Time::GetRealtimeSinceStartup();
    }
    // Steps until the id stops resolving; the real time then.
    float WaitGone(int id, int maxFrames = 600) {
        EXPECT_TRUE(RunUntil([id] { return AudioUnit::GetAudioUnitByID(id) == nullptr; }, maxFrames));
        return Engine::Time::GetRealtimeSinceStartup();
    }
    void StepSeconds(float seconds) {
        // The small margin absorbs rounding in the running sum: 0.5 s has to give ten steps of
        // 0.05, not an eleventh.
        for (float t = 0; t < seconds - 1e-4f; t += kDt) Step(kDt);
    }
    // Gives null once the unit is gone, so callers that dereference the result must know that the
    // sound is still alive.
    Engine::AudioSource* SourceOf(int id) {
        AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
        return unit ? unit->source() : nullptr;
    }
};

TEST_F(AudioMgrTest, ASoundEndsAtClipLengthPlusDelayAlsoAcrossAPause) {
    struct Case {
        const char* what;
        float pauseAfter;  // < 0: no pause
        float pausedFor;
    } cases[] = {{"no pause", -1.f, 0.f}, {"pause 0.5 s in, resume 10 s later", 0.5f, 10.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> finished;
        const int id = AudioMgr::S()->PlaySound(kHit, false, Halvern::Run<int>([&finished](int i) { finished.push_back(i); }));
        ASSERT_GT(id, 0);
        const float start = WaitLoaded(id);
        ASSERT_NE(SourceOf(id), nullptr);
        EXPECT_TRUE(SourceOf(id)->IsPlaying());
        float paused = 0.f;
        if (c.pauseAfter >= 0.f) {
            StepSeconds(c.pauseAfter);
            ASSERT_TRUE(AudioMgr::S()->Pause(id));
            EXPECT_TRUE(SourceOf(id)->IsPaused());
            // Passes no game time but ten seconds of real time, so a timer that kept counting real
            // time would end the sound here.
            Step(0.f, c.pausedFor);  // a long real-time gap while paused
            EXPECT_TRUE(finished.empty());
            ASSERT_TRUE(AudioMgr::S()->Resume(id));
            paused = c.pausedFor;
        }
        const float end = WaitGone(id);
        ASSERT_EQ(finished, std::vector<int>{id});
        // 1.2 s is the clip's 1.0 s and a delay of 0.2 s. The pause is taken off because it moves
        // the end by its full length. The tolerance is there because the end is seen only at a
        // frame boundary.
        EXPECT_NEAR(end - start - paused, 1.2f, 0.12f);
        EXPECT_FALSE(AudioMgr::S()->Stop(id));  // the id never names a later sound
    }
}

TEST_F(AudioMgrTest, ALoopingSoundReportsEveryPeriodUntilStopped) {
    std::vector<int> stopped;
    const int id = AudioMgr::S()->PlaySound(kHit, true);
    AudioUnit::GetAudioUnitByID(id)->SetOnStopListener(Halvern::Run<int>([&stopped](int i) { stopped.push_back(i); }));
    WaitLoaded(id);
    // 3.9 s lies past the third period and before the fourth, whether a period counts the 0.2 s
    // delay or not: 3 x 1.2 = 3.6 and 4 x 1.0 = 4.0.
    StepSeconds(3.9f);
    ASSERT_NE(AudioUnit::GetAudioUnitByID(id), nullptr);
    EXPECT_EQ(AudioUnit::GetAudioUnitByID(id)->playCount(), 3);
    EXPECT_TRUE(AudioMgr::S()->Stop(id));
    EXPECT_EQ(stopped, std::vector<int>{id});
}

TEST_F(AudioMgrTest, SwitchesAreKeptInPreferencesAndSilenceWithoutStoppingTimers) {
    AudioMgr* mgr = AudioMgr::S();
    const int music = mgr->PlayBg(kMusic);
    WaitLoaded(music);
    EXPECT_TRUE(SourceOf(music)->IsPlaying());
    StepSeconds(0.5f);

    mgr->SetIsMusicEnable(false);
    // The fallback of -1 is neither of the stored values 0 and 1, so a key that was never written
    // would show.
    EXPECT_EQ(Engine::Preferences::GetInt(AudioMgr::MUSIC_STATE_RECORD_KEY, -1), 0);
    EXPECT_FALSE(SourceOf(music)->IsPlaying());
    mgr->SetIsMusicEnable(true);
    EXPECT_EQ(Engine::Preferences::GetInt(AudioMgr::MUSIC_STATE_RECORD_KEY, -1), 1);
    EXPECT_TRUE(SourceOf(music)->IsPlaying());
    // Half a second had been played before the switch went off, so zero here means a restart and
    // not a resume.
    EXPECT_FLOAT_EQ(SourceOf(music)->GetTime(), 0.f);  // from its beginning
    EXPECT_EQ(mgr->PlayBg(kMusic), music);              // the same music goes on

    mgr->SetIsSoundEnable(false);
    EXPECT_EQ(Engine::Preferences::GetInt(AudioMgr::SOUND_STATE_RECORD_KEY, -1), 0);
    bool finished = false;
    const int sound = mgr->PlaySound(kHit, false, Halvern::Run<int>([&finished](int) { finished = true; }));
    // Switching sounds off mutes the source but leaves the unit's timer and finish callback
    // working, so game code waiting for the end is not stuck.
    const float start = WaitLoaded(sound);
    EXPECT_FALSE(SourceOf(sound)->IsPlaying());
    EXPECT_TRUE(SourceOf(music)->IsPlaying());  // the music's own switch
    const float end = WaitGone(sound);
    EXPECT_TRUE(finished);
    EXPECT_NEAR(end - start, 1.2f, 0.12f);
}

TEST_F(AudioMgrTest, MusicSwitchedOffAtStartUpLoadsSilently) {
    // Written before the manager is first asked for, because it takes the stored switches when it
    // starts up.
    Engine::Preferences::SetInt(AudioMgr::MUSIC_STATE_RECORD_KEY, 0);
    AudioMgr* mgr = AudioMgr::S();
    EXPECT_FALSE(mgr->isMusicEnable());
    EXPECT_TRUE(mgr->isSoundEnable());
    const int music = mgr->PlayBg(kMusic);
    WaitLoaded(music);
    EXPECT_FALSE(SourceOf(music)->IsEnabled());
    EXPECT_FALSE(SourceOf(music)->IsPlaying());
    mgr->SetIsMusicEnable(true);
    EXPECT_TRUE(SourceOf(music)->IsPlaying());

    // Another name replaces it at once under a new id.
    const int next = mgr->PlayBg(kHit);
    EXPECT_NE(next, music);
    EXPECT_EQ(mgr->GetBGID(), next);
    EXPECT_FALSE(mgr->Pause(music));
    // An empty name changes nothing and returns the id of the music that is playing.
    EXPECT_EQ(mgr->PlayBg(""), next);
}

TEST_F(AudioMgrTest, ShootAndSingletonSoundsShareOneUnitPerName) {
    AudioMgr* mgr = AudioMgr::S();
    const int id = mgr->PlaySoundShoot(kHit);
    // While the clip is loading, further shots join the first one. That is why the one-shot count
    // below is still 0 after loading.
    EXPECT_EQ(mgr->PlaySoundShoot(kHit), id);  // before the load: no extra sound
    WaitLoaded(id);
    Engine::AudioSource* source = SourceOf(id);
    EXPECT_EQ(source->GetPlayingOneShotCount(), 0);
    StepSeconds(0.5f);
    EXPECT_EQ(mgr->PlaySoundShoot(kHit), id);
    EXPECT_EQ(mgr->PlaySoundShoot(kHit), id);
    // Once the clip has loaded, each call plays over the sound already running, here twice, within
    // the same unit and source.
    EXPECT_EQ(source->GetPlayingOneShotCount(), 2);
    const float last = Engine::Time::GetRealtimeSinceStartup();
    const float end = WaitGone(id);
    // Every shot starts the timer afresh, so the unit ends 1.2 s after the last shot and not after
    // the first.
    EXPECT_NEAR(end - last, 1.2f, 0.12f);

    struct Case {
        bool replace;
        bool expectNewId;
    } cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replace);
        // Needs the name to be free: a unit left over from the case before would make this return
        // -1.
        const int first = mgr->PlaySoundSingleton(kHit, false);
        ASSERT_GT(first, 0);
        // With the first sound still alive, replace decides: false refuses with -1, true releases
        // the old unit and starts one under a higher id.
        const int second = mgr->PlaySoundSingleton(kHit, c.replace);
        if (c.expectNewId) {
            EXPECT_GT(second, first);
            EXPECT_EQ(AudioUnit::GetAudioUnitByID(first), nullptr);
        } else {
            EXPECT_EQ(second, -1);
            EXPECT_NE(AudioUnit::GetAudioUnitByID(first), nullptr);
        }
        mgr->Stop(c.expectNewId ? second : first);
        EXPECT_GT(mgr->PlaySoundSingleton(kHit, false), 0);  // the stop emptied the name's entry
        // Shots and singletons share the unit of a name, so this shot returns the id of the
        // singleton just started, and stopping it frees the name for the next case.
        mgr->Stop(mgr->PlaySoundShoot(kHit));
    }
    EXPECT_FALSE(Log().Contains(LogKind::kError, "WTF! Not Impossible."));
}

TEST_F(AudioMgrTest, SixSoundsEndingTogetherKeepFiveUnitsAndDropTheSixthSource) {
    AudioMgr* mgr = AudioMgr::S();
    std::vector<int> ids;
    for (int i = 0; i < 6; ++i) ids.push_back(mgr->PlaySound(kHit));
    for (int id : ids) WaitLoaded(id);
    EXPECT_EQ(mgr->GetGameObject()->GetComponents<Engine::AudioSource>().size(), 6u);
    WaitGone(ids.back());
    // One more step lets the removed AudioSource leave the object before the sources are counted.
    Step();
    // The pool keeps at most five idle units. The sixth is dropped together with its source, which
    // is why both counts are five.
    EXPECT_EQ(Halvern::ObjectPool<AudioUnit>::S().currentCount(), 5);
    EXPECT_EQ(mgr->GetGameObject()->GetComponents<Engine::AudioSource>().size(), 5u);
}

TEST_F(AudioMgrTest, ReleasingAUnitTwiceIsReportedAndNeverSharesIt) {
    // Makes sure the manager exists before a unit is taken from the pool directly.
    AudioMgr::S();
    AudioUnit* unit = AudioUnit::Allocate();
    ASSERT_NE(unit, nullptr);
    const int cached = Halvern::ObjectPool<AudioUnit>::S().currentCount();
    unit->Release();
    unit->Release();  // the pool holds it now
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "recycled twice"));
    // The count was read with the unit taken out, so exactly one more means that the second
    // release added nothing. A unit held twice would be handed to two sounds at once.
    EXPECT_EQ(Halvern::ObjectPool<AudioUnit>::S().currentCount(), cached + 1);
    AudioUnit* a = AudioUnit::Allocate();
    AudioUnit* b = AudioUnit::Allocate();
    EXPECT_NE(a, b);
    a->Release();
    b->Release();
}

TEST_F(AudioMgrTest, BadNamesAndAssetsReleaseTheUnit) {
    AudioMgr* mgr = AudioMgr::S();
    EXPECT_EQ(mgr->PlaySound(""), -1);
    EXPECT_FALSE(mgr->SetVolume(12345, 0.5f));
    // A name that cannot be loaded still gets an id, since the failure shows only during loading.
    // The unit is then released without the finish callback, which is kept for sounds that ran to
    // their end. An empty error text skips the log check.
    struct Case {
        std::string name;
        std::string error;
    } cases[] = {{"Resources/Sounds/missing", ""}, {"Resources/Sounds/notclip", "Asset Is Invalid AudioClip:Resources/Sounds/notclip"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool finished = false;
        const int id = mgr->PlaySound(c.name, false, Halvern::Run<int>([&finished](int) { finished = true; }));
        ASSERT_GT(id, 0);
        WaitGone(id, 60);
        EXPECT_FALSE(finished);
        if (!c.error.empty()) {
            EXPECT_TRUE(Log().Contains(LogKind::kError, c.error));
        }
    }
}

TEST_F(AudioMgrTest, ACustomEventIdIsSentWithTheUnitAtTheEnd) {
    struct Case {
        int eventId;
        int expectedSends;
    } cases[] = {{5, 1}, {0, 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventId);
        int sends = 0;
        int seenId = 0;
        Halvern::OnEvent listener = Halvern::OnEvent([&](int, const Halvern::EventParam& param) {
            ++sends;
            // The handler runs while the unit still carries its id. The value -2 is no real id and
            // would show that the event came without a unit.
            auto unit = param.at(0).GetShared<AudioUnit>();
            seenId = unit ? unit->id() : -2;
        });
        Halvern::EventSystem::S().Register(5, listener);
        const int id = AudioMgr::S()->PlaySound(kHit, false, nullptr, c.eventId);
        WaitGone(id);
        // The listener refers to locals of this round, so it has to go before they do.
        Halvern::EventSystem::S().UnRegister(5, listener);
        EXPECT_EQ(sends, c.expectedSends);
        if (c.expectedSends > 0) {
            EXPECT_EQ(seenId, id);
        }
    }
}

}  // namespace

namespace {

TEST_F(AudioMgrTest, APlayLimitMakesEveryPlayCallReturnMinusOne) {
    AudioMgr* mgr = AudioMgr::S();
    auto& pool = Halvern::ObjectPool<AudioUnit>::S();
    const int cached = pool.currentCount();
    // Idle units are reused before new ones are made, so the limit allows one sound more than the
    // pool has idle. With five idle and five made the limit is 6 and six sounds fit.
    mgr->SetMaxPlaySoundCount(pool.createCount() + 1);  // one more unit may be made
    std::vector<int> ids;
    for (int i = 0; i < cached + 1; ++i) ids.push_back(mgr->PlaySound(kHit));
    for (int id : ids) EXPECT_GT(id, 0);
    // The calls run while the table is being filled, when no unit is left. Each way of playing has
    // to return -1 by itself.
    struct Case {
        const char* what;
        int id;
    } cases[] = {{"sound", mgr->PlaySound(kHit)},
                 {"shoot", mgr->PlaySoundShoot(kMusic)},
                 {"singleton", mgr->PlaySoundSingleton(kMusic, true)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.id, -1);
    }
    for (int id : ids) mgr->Stop(id);
    EXPECT_GT(mgr->PlaySound(kHit), 0);  // units back in the pool are handed out again
}

}  // namespace
