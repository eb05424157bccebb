/*
 * Runs one sound from request to reuse: SetAudio loads the clip, PlayAudioClip starts it with a
 * timer for its length, and the timer reports the finish and releases a sound that does not loop.
 * The live list owns the units in use, while a second map leads from the current id to the unit.
 * Load and timer callbacks carry the id and look the unit up, so they do nothing once the sound
 * has been replaced or released. CleanResources is the common way out for replacing and releasing.
 */
#include "framework/res/AudioUnit.h"

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/Timer.h"
#include "framework/res/IRes.h"
#include "framework/res/ResLoader.h"

namespace Halvern {

// Raised before use, so the first id is 1 and an id is not given out twice.
int AudioUnit::s_NextID = 0;

AudioUnit::AudioUnit() = default;
AudioUnit::~AudioUnit() = default;

AudioUnit::UnitMap& AudioUnit::AudioUnitMap() {
    static UnitMap map;
    return map;
}

std::map<const AudioUnit*, std::unique_ptr<AudioUnit>>& AudioUnit::LiveUnits() {
    static std::map<const AudioUnit*, std::unique_ptr<AudioUnit>> units;
    return units;
}

AudioUnit* AudioUnit::Allocate() {
    std::unique_ptr<AudioUnit> unit = ObjectPool<AudioUnit>::S().Allocate();
    if (!unit) return nullptr;
    // Taken before the move; the unit stays at the same address when its ownership passes to the
    // live list. It gets an id only in SetAudio.
    AudioUnit* raw = unit.get();
    LiveUnits().emplace(raw, std::move(unit));
    return raw;
}

AudioUnit* AudioUnit::GetAudioUnitByID(int id) {
    auto it = AudioUnitMap().find(id);
    return it == AudioUnitMap().end() ? nullptr : it->second;
}

int AudioUnit::LiveCount() { return static_cast<int>(LiveUnits().size()); }

void AudioUnit::DropAll() {
    // With no ids left, load and timer callbacks still on their way find no unit.
    AudioUnitMap().clear();
    for (auto& [key, unit] : LiveUnits()) {
        unit->m_OnStopListener = nullptr;
        unit->m_OnFinishListener = nullptr;
        if (unit->m_Loader) ResLoader::Recycle2Cache(std::move(unit->m_Loader));
    }
    // Pointers from Allocate end here, so their holders must have let go of them.
    LiveUnits().clear();
    // Pooled units would keep handles to sources that go with this object.
    ObjectPool<AudioUnit>& pool = ObjectPool<AudioUnit>::S();
    while (pool.currentCount() > 0) static_cast<void>(pool.Allocate());
    pool.SetMaxCreateCount(0);
}

float AudioUnit::GetAudioClipLength(const Engine::AudioClip& clip) { return clip.GetLength() + kFinishDelaySeconds; }

// A missing source counts as disabled, so callers may use m_Source directly after a true result.
bool AudioUnit::IsSourceEnabled() const {
    Engine::AudioSource* source = m_Source.Get();
    return source && source->IsEnabled();
}

void AudioUnit::SetAudio(Engine::GameObject* root, const std::string& name, bool loop, bool isEnable) {
    // Asking for the name already set changes nothing, so the sound is not restarted.
    if (name.empty() || name == m_Name) return;
    // A unit keeps its source through the pool, so a reused one adds no further component to the
    // object.
    if (!m_Source && root) {
        Engine::AudioSource* source = root->AddComponent<Engine::AudioSource>();
        if (source) {
            source->SetPlayOnAwake(true);
            if (!isEnable) source->SetEnabled(false);
        }
        m_Source = source;
    }
    // The old loader is kept until the new one holds the new clip, so resources both
    // clips share are never dropped in between.
    std::unique_ptr<ResLoader> oldLoader = std::move(m_Loader);
    // The move above left m_Loader null, so this clean-up does not recycle the old loader.
    CleanResources();
    // A fresh id per sound: if the unit had id 3 and the counter stands at 8, id 3 is gone from
    // the map and the unit now answers to 9.
    m_ID = ++s_NextID;
    AudioUnitMap()[m_ID] = this;
    m_Loader = ResLoader::Allocate("AudioUnit");
    m_Name = name;
    m_IsLoop = loop;
    const int id = m_ID;
    m_Loader->Add2Load(name, ResListener([id](bool result, IRes* res) {
                           if (AudioUnit* unit = GetAudioUnitByID(id)) unit->OnResLoadFinish(result, res);
                       }),
                       true);
    if (oldLoader) ResLoader::Recycle2Cache(std::move(oldLoader));
    m_Loader->LoadAsync();
}

void AudioUnit::OnResLoadFinish(bool result, IRes* res) {
    if (!result || !res) {
        // A failed load reaches the stop listener through Release, but not the finish listener.
        Release();
        return;
    }
    m_AudioClip = std::dynamic_pointer_cast<const Engine::AudioClip>(res->asset());
    if (!m_AudioClip) {
        LOG_E("Asset Is Invalid AudioClip:{0}", m_Name);
        Release();
        return;
    }
    PlayAudioClip();
}

void AudioUnit::PlayAudioClip() {
    Engine::AudioSource* source = m_Source.Get();
    if (!source || !m_AudioClip) {
        Release();
        return;
    }
    source->SetClip(m_AudioClip);
    source->SetLoop(m_IsLoop);
    // Posted even when the source is disabled, so a muted sound still finishes and gives its unit
    // back.
    PostFinishTimer(GetAudioClipLength(*m_AudioClip), m_IsLoop ? -1 : 1);
    if (source->IsEnabled()) source->Play();
}

void AudioUnit::PostFinishTimer(float delay, int repeat) {
    Timer* timer = Timer::S();
    if (!timer) return;
    // The callback finds the unit by id, so a unit reused for another sound never hears
    // an old timer.
    const int id = m_ID;
    // The new timer id overwrites the old one, so a timer still running has to be cancelled first
    // or it can no longer be reached.
    m_TimeItemID = timer->Post2Really(Run<int>([id](int) {
                                          if (AudioUnit* unit = GetAudioUnitByID(id)) unit->OnSoundPlayFinish();
                                      }),
                                      delay, repeat);
}

void AudioUnit::CancelFinishTimer() {
    if (m_TimeItemID > 0) {
        if (Timer* timer = Timer::S()) timer->Cancel(m_TimeItemID);
        m_TimeItemID = -1;
    }
}

void AudioUnit::OnSoundPlayFinish() {
    // The id is copied because a listener can change m_ID. If sound 7 is released in the listener
    // and the pool hands this unit out again as 8, looking up 7 fails and the new sound is left
    // alone. The check reads no members, so it also holds when the unit was destroyed.
    const int id = m_ID;
    ++m_PlayCount;
    if (m_OnFinishListener) m_OnFinishListener(id);
    // A listener may have stopped or replaced this sound.
    if (GetAudioUnitByID(id) != this) return;
    if (m_CustomEventID > 0) {
        // The unit goes out for the dispatch only; listeners keep its id, not the unit.
        std::shared_ptr<AudioUnit> view(std::shared_ptr<AudioUnit>{}, this);
        // The view shares no ownership, so letting it go does not delete the unit.
        EventSystem::S().Send(m_CustomEventID, EventParam{Engine::Value(view)});
        if (GetAudioUnitByID(id) != this) return;
    }
    if (!m_IsLoop) Release();
}

void AudioUnit::PlayShoot() {
    // While the clip is still loading there is nothing to trigger; it plays when the load ends.
    if (!m_AudioClip) return;
    // The finish is counted from the latest shot. With a 2 s clip shot again after 1.5 s, the unit
    // finishes about 3.5 s after the start instead of 2, so the second shot is not cut off.
    if (m_TimeItemID >= 0) CancelFinishTimer();
    PostFinishTimer(GetAudioClipLength(*m_AudioClip), m_IsLoop ? -1 : 1);
    if (IsSourceEnabled()) m_Source->PlayOneShot(m_AudioClip);
}

void AudioUnit::Pause() {
    if (m_IsPause) return;
    m_LeftDelayTime = -1.f;
    if (m_TimeItemID > 0) {
        Timer* timer = Timer::S();
        if (Timer::TimeItem* item = Timer::TimeItem::GetTimeItemByID(m_TimeItemID); item && timer) {
            // The time left is kept for Resume: a timer due at 12.0 paused at 9.5 leaves 2.5. An
            // overdue one is raised to 0, because a negative value means that no timer was
            // stopped.
            m_LeftDelayTime = std::max(0.f, item->sortScore() - timer->currentUnScaleTime());
            timer->Cancel(m_TimeItemID);
            m_TimeItemID = -1;
        }
    }
    m_IsPause = true;
    if (IsSourceEnabled()) m_Source->Pause();
}

void AudioUnit::Resume() {
    if (!m_IsPause) return;
    if (m_LeftDelayTime >= 0.f) {
        if (Timer* timer = Timer::S()) {
            const int id = m_ID;
            // Runs once for the time left, even for a loop; OnResumeTimeTick then goes back to
            // full lengths.
            m_TimeItemID = timer->Post2Really(Run<int>([id](int) {
                                                  if (AudioUnit* unit = GetAudioUnitByID(id)) unit->OnResumeTimeTick();
                                              }),
                                              m_LeftDelayTime, 1);
        }
    }
    m_IsPause = false;
    if (IsSourceEnabled()) m_Source->UnPause();
}

void AudioUnit::OnResumeTimeTick() {
    // Both values are copied first, as OnSoundPlayFinish may release the unit. Leaving the finish
    // delay aside, a 10 s loop paused at 7.5 s first ticks 2.5 s after resuming, then every 10 s.
    const int id = m_ID;
    const bool isLoop = m_IsLoop;
    m_TimeItemID = -1;
    OnSoundPlayFinish();
    if (isLoop && GetAudioUnitByID(id) == this && m_AudioClip) PostFinishTimer(GetAudioClipLength(*m_AudioClip), -1);
}

void AudioUnit::SetVolume(float volume) {
    if (Engine::AudioSource* source = m_Source.Get()) source->SetVolume(volume);
}

void AudioUnit::SetPitch(float pitch) {
    if (Engine::AudioSource* source = m_Source.Get()) source->SetPitch(pitch);
}

void AudioUnit::CleanResources() {
    if (m_OnStopListener) {
        // The stop listener comes first, while id and name are still set, since AudioMgr reads
        // both. The copy keeps the callable alive even if the member is changed while it runs.
        Run<int> listener = m_OnStopListener;
        listener(m_ID);
    }
    if (m_ID >= 0) {
        auto it = AudioUnitMap().find(m_ID);
        if (it != AudioUnitMap().end() && it->second == this) AudioUnitMap().erase(it);
    }
    m_ID = -1;
    m_LeftDelayTime = -1.f;
    m_PlayCount = 0;
    m_Name.clear();
    m_OnFinishListener = nullptr;
    m_OnStopListener = nullptr;
    m_IsPause = false;
    m_CustomEventID = -1;
    CancelFinishTimer();
    if (Engine::AudioSource* source = m_Source.Get()) {
        // The source is stopped only if it still holds this unit's clip.
        if (m_AudioClip && source->GetClip() == m_AudioClip) {
            if (source->IsEnabled()) source->Stop();
            source->SetClip(nullptr);
        }
        // The source stays with the unit, so the next sound must not inherit this volume and
        // pitch.
        source->SetVolume(1.f);
        source->SetPitch(1.f);
    }
    m_AudioClip.reset();
    // Last, after the source and the unit have let go of the clip that the loader holds.
    if (m_Loader) ResLoader::Recycle2Cache(std::move(m_Loader));
}

void AudioUnit::Release() {
    CleanResources();
    // The unit may be destroyed in this call, so no member may be used after it. A unit kept out
    // of the pool stays in the live list, ready for another SetAudio.
    if (m_UsedCache) Recycle2Cache();
}

void AudioUnit::Recycle2Cache() {
    auto& live = LiveUnits();
    auto it = live.find(this);
    if (m_IsCache || it == live.end()) {
        // Handing it back again would let the pool give one unit to two sounds.
        LOG_W("AudioUnit: recycled twice, ignored.");
        return;
    }
    // This local now owns the unit and keeps it alive until the function returns.
    std::unique_ptr<AudioUnit> self = std::move(it->second);
    live.erase(it);
    ObjectPool<AudioUnit>& pool = ObjectPool<AudioUnit>::S();
    if (pool.maxCacheCount() > 0 && pool.currentCount() >= pool.maxCacheCount()) {
        // With a limit of 5 and 5 idle units, the sixth is destroyed. Its source belongs to the
        // scene object and would stay there, so it is destroyed as well.
        if (Engine::AudioSource* source = m_Source.Get()) Engine::Object::Destroy(source);
        return;  // self goes with the scope
    }
    pool.Recycle(std::move(self));
}

}  // namespace Halvern
