#include "framework/res/AudioClipData.h"

#include "engine/assets/AudioClip.h"
#include "framework/core/RandomHelper.h"

#include <algorithm>
#include <charconv>

namespace Halvern {

namespace {

std::string NameOf(const AudioClipData::ClipPtr& clip) { return clip ? std::string(clip->GetName()) : std::string(); }

// The decimal number after the last "_", or false when the name has no "_".
bool NumberAfterUnderscore(const std::string& name, long long& number) {
    const std::size_t pos = name.rfind('_');
    if (pos == std::string::npos) return false;
    number = 0;
    std::from_chars(name.data() + pos + 1, name.data() + name.size(), number);
    return true;
}

}  // namespace

void AudioClipData::AddAudioClip(ClipPtr clip) {
    if (!clip) return;
    if (m_AudioMap.empty()) {
        for (const ClipPtr& c : m_AudioClips) {
            if (c) m_AudioMap.emplace(NameOf(c), c);
        }
    }
    const std::string name = NameOf(clip);
    if (m_AudioMap.contains(name)) return;
    m_AudioMap.emplace(name, clip);
    m_AudioClips.push_back(std::move(clip));
}

void AudioClipData::ClearAllData() {
    m_AudioMap.clear();
    m_AudioClips.clear();
}

AudioClipData::ClipPtr AudioClipData::Find(const std::string& clipName) {
    if (clipName.empty() || m_AudioClips.empty()) return nullptr;
    if (m_AudioMap.empty()) {
        for (const ClipPtr& c : m_AudioClips) {
            if (c) m_AudioMap.emplace(NameOf(c), c);
        }
    }
    auto it = m_AudioMap.find(clipName);
    return it == m_AudioMap.end() ? nullptr : it->second;
}

AudioClipData::ClipPtr AudioClipData::GetAudioClip(int index) const {
    if (index < 0 || index >= static_cast<int>(m_AudioClips.size())) return nullptr;
    return m_AudioClips[static_cast<std::size_t>(index)];
}

AudioClipData::ClipPtr AudioClipData::GetRandomClip() const {
    if (m_AudioClips.empty()) return nullptr;
    return GetAudioClip(RandomHelper::Range(0, static_cast<int>(m_AudioClips.size())));
}

void AudioClipData::SortAsFileName() {
    // Comparing names without "_" as equal to everything is no strict ordering (std::sort
    // may run off the list with it), so those clips keep their places and the numbered
    // ones are sorted among the remaining places.
    std::vector<std::size_t> slots;
    std::vector<std::pair<long long, ClipPtr>> numbered;
    for (std::size_t i = 0; i < m_AudioClips.size(); ++i) {
        long long number = 0;
        if (!NumberAfterUnderscore(NameOf(m_AudioClips[i]), number)) continue;
        slots.push_back(i);
        numbered.emplace_back(number, m_AudioClips[i]);
    }
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < slots.size(); ++k) m_AudioClips[slots[k]] = std::move(numbered[k].second);
}

}  // namespace Halvern
