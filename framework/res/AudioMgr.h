#pragma once

#include "framework/core/Run.h"
#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"
#include "framework/res/AudioUnit.h"

#include <map>
#include <string>
#include <string_view>

namespace Halvern {

// The game's one player of music and sound effects. Music plays on its own unit, each
// sound on a pooled AudioUnit whose audio source sits on this object; every play call
// returns a unit id for stopping, pausing and watching it. The sound and music switches
// live in the preferences. Main thread only.
class AudioMgr : public TComponentSingleton<AudioMgr> {
public:
    using AudioUnit = Halvern::AudioUnit;
    static constexpr std::string_view kAbsolutePath = SingletonPath::kAudioMgr;  // "[Tools]/AudioMgr"
    static constexpr std::string_view SOUND_STATE_RECORD_KEY = "sound_state_key_1087";
    static constexpr std::string_view MUSIC_STATE_RECORD_KEY = "music_state_key_1088";

    // --- playing (ids are -1 when nothing plays)
    int PlayBg(const std::string& name, bool loop = true, Run<int> callBack = nullptr, int customEventID = -1);
    int PlaySound(const std::string& name, bool loop = false, Run<int> callBack = nullptr, int customEventID = -1);
    // One shared unit per name, re-triggered over itself.
    int PlaySoundShoot(const std::string& name);
    // At most one unit per name; replace cuts the playing one off.
    int PlaySoundSingleton(const std::string& name, bool replace);

    // --- units by id (false for an unknown or stale id)
    bool Stop(int id);
    bool Pause(int id);
    bool Resume(int id);
    bool SetVolume(int id, float volume);
    bool SetPitch(int id, float pitch);
    bool SetOnFinishListener(int id, Run<int> listener);
    [[nodiscard]] int GetBGID() const;

    // --- switches and limits
    [[nodiscard]] bool isSoundEnable() const { return m_IsSoundEnable; }
    void SetIsSoundEnable(bool isEnable);
    [[nodiscard]] bool isMusicEnable() const { return m_IsMusicEnable; }
    void SetIsMusicEnable(bool isEnable);
    [[nodiscard]] int maxPlaySoundCount() const { return m_MaxPlaySoundCount; }
    void SetMaxPlaySoundCount(int count);

protected:
    void OnSingletonInit() override;
    void OnDestroy() override;

private:
    void OnSingleAudioFinish(int id);

    int m_MaxCacheSoundCount = 5;                        // idle units the pool keeps
    int m_MaxPlaySoundCount = -1;                        // -1: the pool's creation is unlimited
    AudioUnit* m_MainUnit = nullptr;                     // the music unit, never pooled (owned by the live list)
    std::map<std::string, int> m_SingletonSoundMap;      // shared unit id per sound name
    bool m_IsSoundEnable = true;
    bool m_IsMusicEnable = true;
};

}  // namespace Halvern
