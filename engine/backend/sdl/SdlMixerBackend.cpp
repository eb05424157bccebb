/*
 * Plays sounds on a fixed set of mixer channels and keeps track of which voice started on which
 * channel. Play fetches a decoded chunk from the cache, or makes a tail that points into it for a
 * start part-way, and records the pairing in two tables, one from voice to channel and one from
 * channel to voice. The calls that act on one voice go through FindChannel, which trusts a pairing
 * only if both tables agree. Open must succeed before anything is heard. Tails borrow the samples
 * of cached chunks, so they have to be freed first.
 */
#include "engine/backend/sdl/SdlMixerBackend.h"

#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Maps 0..1 to the mixer's 0..MIX_MAX_VOLUME (128), so 0.5 gives 64. NaN is replaced before the
// clamp, which would let it through to the rounding.
int ToMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(std::isnan(volume) ? 0.f : volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlMixerBackend::~SdlMixerBackend() {
    if (!m_IsOpen) return;
    // The order matters: playback stops before any samples are freed, tails go before the chunks
    // they point into, and the chunks are freed while the mixer is still open.
    Mix_HaltChannel(-1);
    for (int channel = 0; channel < static_cast<int>(m_ChannelTails.size()); ++channel) DropTail(channel);
    for (auto& [file, chunk] : m_Chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    m_Chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::Open() {
    if (m_IsOpen) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LOG_W("SdlMixerBackend: no audio ({0}); sounds stay silent", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LOG_W("SdlMixerBackend: no audio device ({0}); sounds stay silent", Mix_GetError());
        // Undoes the steps already taken, in reverse, so a later Open can start afresh.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannelCount);
    // Voice 0 marks a channel that has no voice, and a null tail one that plays a whole chunk or
    // nothing.
    m_ChannelVoices.assign(kChannelCount, 0);
    m_ChannelTails.assign(kChannelCount, nullptr);
    m_IsOpen = true;
    return true;
}

void SdlMixerBackend::PauseAll(bool isPaused) {
    if (!m_IsOpen) return;
    if (isPaused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

Mix_Chunk* SdlMixerBackend::LoadChunk(const std::string& file) {
    // A failed file is found here as well, with a null chunk, so it is read and warned about only
    // once.
    if (auto it = m_Chunks.find(file); it != m_Chunks.end()) return it->second;
    std::string bytes;
    Mix_Chunk* chunk = nullptr;
    if (Resources::ReadFile(file, bytes)) {
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 makes the mixer close the stream, even when decoding fails.
        chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;  // decodes everything now; the bytes may go
    }
    if (!chunk) {
        LOG_W("SdlMixerBackend: cannot decode the sound {0} ({1}); it plays as silence", file, Mix_GetError());
    }
    m_Chunks.emplace(file, chunk);
    return chunk;
}

int SdlMixerBackend::FindChannel(int voice) const {
    auto it = m_VoiceChannels.find(voice);
    if (it == m_VoiceChannels.end()) return -1;
    const int channel = it->second;
    // The voice's channel may have been given to another voice since. Without this comparison,
    // stopping an old voice would silence the new one.
    if (channel < 0 || channel >= static_cast<int>(m_ChannelVoices.size()) || m_ChannelVoices[channel] != voice) return -1;
    return channel;
}

void SdlMixerBackend::Play(int voice, const AudioClip& clip, bool isLooping, float volume, float pitch,
                           float startSeconds) {
    (void)pitch;
    if (!m_IsOpen || !clip.HasSoundFile()) return;
    Mix_Chunk* chunk = LoadChunk(clip.GetSoundFile());
    if (!chunk) return;
    Mix_Chunk* tail = nullptr;
    // A looping sound would repeat only the tail, so a start offset is used for one-shot sounds
    // alone.
    if (startSeconds > 0.f && !isLooping) {
        tail = Tail(*chunk, startSeconds);
        if (!tail) return;  // nothing left of it to hear
    }
    // -1 picks any free channel. The loop count is -1 for endless and 0 for playing once.
    const int channel = Mix_PlayChannel(-1, tail ? tail : chunk, isLooping ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(m_ChannelVoices.size())) {  // every channel busy
        // The tail has no channel yet, so it must be freed here; the cached chunk stays.
        if (tail) Mix_FreeChunk(tail);
        return;
    }
    DropTail(channel);  // what the channel played before has ended
    m_ChannelTails[channel] = tail;
    // A channel keeps its volume from one sound to the next, so it is set for each start.
    Mix_Volume(channel, ToMixVolume(volume));
    // The old voice is removed before the new one is entered, so a voice that restarts on its own
    // channel keeps its entry.
    if (const int previous = m_ChannelVoices[channel]; previous != 0) m_VoiceChannels.erase(previous);
    m_ChannelVoices[channel] = voice;
    m_VoiceChannels[voice] = channel;
}

Mix_Chunk* SdlMixerBackend::Tail(const Mix_Chunk& chunk, float startSeconds) const {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Chunks are converted to the device's format when loaded, so the opened device's format tells
    // how many bytes a second takes.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return nullptr;
    const Uint32 frameBytes = static_cast<Uint32>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    const auto frames = static_cast<Uint32>(static_cast<double>(startSeconds) * frequency);
    // Counting whole frames keeps the left and right samples aligned. At 44100 Hz in 16-bit
    // stereo, a frame is 4 bytes and 1.5 seconds is 66150 frames, so the offset is 264600 bytes.
    const Uint32 offset = frames * frameBytes;
    if (frameBytes == 0 || offset >= chunk.alen) return nullptr;
    return Mix_QuickLoad_RAW(chunk.abuf + offset, chunk.alen - offset);  // frees only itself, never the samples
}

void SdlMixerBackend::DropTail(int channel) {
    if (channel < 0 || channel >= static_cast<int>(m_ChannelTails.size()) || !m_ChannelTails[channel]) return;
    Mix_FreeChunk(m_ChannelTails[channel]);
    m_ChannelTails[channel] = nullptr;
}

void SdlMixerBackend::Stop(int voice) {
    const int channel = FindChannel(voice);
    // The entry goes even if the channel now belongs to another voice, which clears out stale
    // pairings.
    m_VoiceChannels.erase(voice);
    if (channel < 0) return;
    m_ChannelVoices[channel] = 0;
    // Halted before its tail is freed, so the mixer is no longer reading that chunk.
    Mix_HaltChannel(channel);
    DropTail(channel);
}

void SdlMixerBackend::Pause(int voice) {
    if (const int channel = FindChannel(voice); channel >= 0) Mix_Pause(channel);
}

void SdlMixerBackend::Resume(int voice) {
    if (const int channel = FindChannel(voice); channel >= 0) Mix_Resume(channel);
}

void SdlMixerBackend::SetVolume(int voice, float volume) {
    if (const int channel = FindChannel(voice); channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

}  // namespace Engine
