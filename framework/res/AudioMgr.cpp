/*
 * Starts music and sounds on AudioUnits and hands out their ids, through which later calls find
 * the unit again. Music reuses one unit that never goes back to the pool, while each PlaySound
 * call takes a unit of its own. The shared sounds add a map from name to id, which a stop listener
 * keeps in step with the units. The two switches are saved at once and applied to the audio
 * sources on this object.
 */
#include "framework/res/AudioMgr.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Log.h"
#include "framework/core/ObjectPool.h"
#include "framework/res/LocalAudioRes.h"

namespace Halvern {

void AudioMgr::OnSingletonInit() {
    // A missing record reads as 1, so sound and music start switched on.
    m_IsSoundEnable = Engine::Preferences::GetInt(SOUND_STATE_RECORD_KEY, 1) > 0;
    m_IsMusicEnable = Engine::Preferences::GetInt(MUSIC_STATE_RECORD_KEY, 1) > 0;
    LocalAudioRes::RegisterResCreator();
    ObjectPool<AudioUnit>::S().Init(m_MaxCacheSoundCount, 1);
    m_MainUnit = AudioUnit::Allocate();
    // Release then cleans this unit without recycling it, so the pointer stays valid from one
    // piece of music to the next.
    if (m_MainUnit) m_MainUnit->SetUsedCache(false);
}

void AudioMgr::OnDestroy() {
    // DropAll destroys the music unit along with the others, so the pointer is cleared first.
    m_MainUnit = nullptr;
    m_SingletonSoundMap.clear();
    AudioUnit::DropAll();
}

int AudioMgr::PlayBg(const std::string& name, bool loop, Run<int> callBack, int customEventID) {
    if (!m_MainUnit) return -1;
    m_MainUnit->SetAudio(GetGameObject(), name, loop, m_IsMusicEnable);
    // Set after SetAudio, because a change of music wipes the listener and event id. For the name
    // already playing, SetAudio returns at once: the music runs on under its old id, and just
    // these two are replaced.
    m_MainUnit->SetOnFinishListener(std::move(callBack));
    m_MainUnit->SetCustomEventID(customEventID);
    return m_MainUnit->id();
}

int AudioMgr::PlaySound(const std::string& name, bool loop, Run<int> callBack, int customEventID) {
    if (name.empty()) return -1;
    AudioUnit* unit = AudioUnit::Allocate();
    if (!unit) return -1;
    unit->SetAudio(GetGameObject(), name, loop, m_IsSoundEnable);
    unit->SetCustomEventID(customEventID);
    unit->SetOnFinishListener(std::move(callBack));
    return unit->id();
}

int AudioMgr::PlaySoundShoot(const std::string& name) {
    auto it = m_SingletonSoundMap.find(name);
    if (it != m_SingletonSoundMap.end()) {
        if (AudioUnit* unit = AudioUnit::GetAudioUnitByID(it->second)) {
            unit->PlayShoot();
            return unit->id();
        }
        // The id no longer leads to a unit, so the entry is dropped and the sound starts afresh.
        m_SingletonSoundMap.erase(it);
    }
    const int id = PlaySound(name);
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return id;
    // The first call for a name might store id 7; a second call while 7 lives re-triggers that
    // unit and returns 7 again. When the unit is cleaned, this listener removes the entry.
    unit->SetOnStopListener(Run<int>(this, &AudioMgr::OnSingleAudioFinish));
    m_SingletonSoundMap[name] = id;
    return id;
}

int AudioMgr::PlaySoundSingleton(const std::string& name, bool replace) {
    auto it = m_SingletonSoundMap.find(name);
    if (it != m_SingletonSoundMap.end()) {
        if (!replace) return -1;
        const int oldId = it->second;
        // Erased before Release, whose stop listener looks for the same entry; erasing through the
        // iterator afterwards would use one that is already invalid.
        m_SingletonSoundMap.erase(it);
        if (AudioUnit* unit = AudioUnit::GetAudioUnitByID(oldId)) unit->Release();
    }
    return PlaySoundShoot(name);
}

void AudioMgr::OnSingleAudioFinish(int id) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) {
        LOG_E("WTF! Not Impossible.");
        return;
    }
    auto it = m_SingletonSoundMap.find(unit->audioName());
    // CleanResources calls this while the unit still has its id and name, which both look-ups
    // need. Comparing the ids keeps an entry that already belongs to a newer unit.
    if (it != m_SingletonSoundMap.end() && it->second == id) m_SingletonSoundMap.erase(it);
}

bool AudioMgr::Stop(int id) {
    // Ids come from a rising counter and leave the map when a unit is cleaned. An old id therefore
    // finds nothing, even if its unit now plays another sound.
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    unit->Stop();
    return true;
}

bool AudioMgr::Pause(int id) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    unit->Pause();
    return true;
}

bool AudioMgr::Resume(int id) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    unit->Resume();
    return true;
}

bool AudioMgr::SetVolume(int id, float volume) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    unit->SetVolume(volume);
    return true;
}

bool AudioMgr::SetPitch(int id, float pitch) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    unit->SetPitch(pitch);
    return true;
}

bool AudioMgr::SetOnFinishListener(int id, Run<int> listener) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    // Replaces the listener given to the play call; a unit holds one at a time.
    unit->SetOnFinishListener(std::move(listener));
    return true;
}

int AudioMgr::GetBGID() const { return m_MainUnit ? m_MainUnit->id() : -1; }

void AudioMgr::SetIsSoundEnable(bool isEnable) {
    if (isEnable == m_IsSoundEnable) return;
    m_IsSoundEnable = isEnable;
    Engine::Preferences::SetInt(SOUND_STATE_RECORD_KEY, isEnable ? 1 : 0);
    Engine::AudioSource* music = m_MainUnit ? m_MainUnit->source() : nullptr;
    for (Engine::AudioSource* source : GetGameObject()->GetComponents<Engine::AudioSource>()) {
        // The music source sits on the same object and follows its own switch, so it is passed
        // over. Sources of idle pooled units are reached too, which is why SetAudio applies the
        // switch just to a source it creates.
        if (source != music) source->SetEnabled(isEnable);
    }
}

void AudioMgr::SetIsMusicEnable(bool isEnable) {
    if (isEnable == m_IsMusicEnable) return;
    m_IsMusicEnable = isEnable;
    Engine::Preferences::SetInt(MUSIC_STATE_RECORD_KEY, isEnable ? 1 : 0);
    if (Engine::AudioSource* music = m_MainUnit ? m_MainUnit->source() : nullptr) music->SetEnabled(isEnable);
}

void AudioMgr::SetMaxPlaySoundCount(int count) {
    if (count == m_MaxPlaySoundCount) return;
    m_MaxPlaySoundCount = count;
    // When the pool gives no unit, PlaySound returns -1.
    ObjectPool<AudioUnit>::S().SetMaxCreateCount(count);
}

}  // namespace Halvern
