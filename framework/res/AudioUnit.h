#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/ICacheAble.h"
#include "framework/core/Run.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace Engine

namespace Halvern {

class IRes;
class ResLoader;

// One playback unit of the audio manager: loads a clip by resource name through its own
// loader, plays it on its audio source and reports each end of play by a real-time timer
// at clip length + 0.2 s. Units come from ObjectPool<AudioUnit>; a live unit (from
// Allocate until it goes back) is owned by the class-wide live list, the music unit
// included. Callers reach units by id (ids are never reused) and keep no pointer past
// the call. Main thread only.
class AudioUnit : public ICacheAble {
public:
    static constexpr float kFinishDelaySeconds = 0.2f;

    AudioUnit();
    ~AudioUnit() override;

    // --- life
    // A unit from the pool, owned by the live list; nullptr at the pool's creation limit.
    [[nodiscard]] static AudioUnit* Allocate();
    [[nodiscard]] static AudioUnit* GetAudioUnitByID(int id);
    // Drops every unit, live or pooled, with no listener called (the manager going away).
    static void DropAll();
    [[nodiscard]] static int LiveCount();

    // --- playback
    void SetAudio(Engine::GameObject* root, const std::string& name, bool loop, bool isEnable);
    void PlayShoot();
    void Stop() { Release(); }
    void Pause();
    void Resume();
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetOnFinishListener(Run<int> listener) { m_OnFinishListener = std::move(listener); }
    void SetOnStopListener(Run<int> listener) { m_OnStopListener = std::move(listener); }
    // Cleanup, then back to the pool (or dropped with its source when the pool is full).
    void Release();
    [[nodiscard]] static float GetAudioClipLength(const Engine::AudioClip& clip);

    // --- state
    [[nodiscard]] int id() const { return m_ID; }
    [[nodiscard]] const std::string& audioName() const { return m_Name; }
    [[nodiscard]] int playCount() const { return m_PlayCount; }
    [[nodiscard]] bool isPause() const { return m_IsPause; }
    [[nodiscard]] int customEventID() const { return m_CustomEventID; }
    void SetCustomEventID(int eventID) { m_CustomEventID = eventID; }
    [[nodiscard]] bool usedCache() const { return m_UsedCache; }
    void SetUsedCache(bool usedCache) { m_UsedCache = usedCache; }
    [[nodiscard]] Engine::AudioSource* source() const { return m_Source.Get(); }
    [[nodiscard]] bool IsClipLoaded() const { return m_AudioClip != nullptr; }

    // --- pool
    void OnCacheReset() override { CleanResources(); }
    [[nodiscard]] bool cacheFlag() const override { return m_IsCache; }
    void SetCacheFlag(bool flag) override { m_IsCache = flag; }
    void Recycle2Cache();

private:
    using UnitMap = std::map<int, AudioUnit*>;
    static UnitMap& AudioUnitMap();
    static std::map<const AudioUnit*, std::unique_ptr<AudioUnit>>& LiveUnits();

    void OnResLoadFinish(bool result, IRes* res);
    void PlayAudioClip();
    void OnSoundPlayFinish();
    void OnResumeTimeTick();
    void PostFinishTimer(float delay, int repeat);
    void CancelFinishTimer();
    void CleanResources();
    [[nodiscard]] bool IsSourceEnabled() const;

    static int s_NextID;                                  // last id handed out; ids start at 1
    int m_ID = -1;                                        // -1 while not registered
    std::unique_ptr<ResLoader> m_Loader;                  // holds the current clip; null when idle
    Engine::Ref<Engine::AudioSource> m_Source;            // on the manager's object, kept across reuses
    std::string m_Name;                                   // resource name of the current clip
    bool m_IsLoop = false;
    std::shared_ptr<const Engine::AudioClip> m_AudioClip; // null until loaded
    int m_TimeItemID = 0;                                 // finish timer; 0 before the first, -1 after a cancel
    bool m_UsedCache = true;                              // back to the pool on release (not the music unit)
    bool m_IsCache = false;
    Run<int> m_OnFinishListener;                          // with the id at each end of play
    Run<int> m_OnStopListener;                            // with the id at cleanup
    bool m_IsPause = false;
    float m_LeftDelayTime = -1.f;                         // finish-timer time left at the pause; -1: none
    int m_PlayCount = 0;                                  // ends of play since the clip was set
    int m_CustomEventID = -1;                             // sent at each end of play when above 0
};

}  // namespace Halvern
