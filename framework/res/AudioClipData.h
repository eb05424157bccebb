#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
}

namespace Halvern {

// A list of clips found by name (names are unique in one list). Owns its list; main thread only.
class AudioClipData {
public:
    using ClipPtr = std::shared_ptr<const Engine::AudioClip>;

    [[nodiscard]] const std::vector<ClipPtr>& audioClipList() const { return m_AudioClips; }
    [[nodiscard]] bool isEmpty() const { return m_AudioClips.empty(); }
    // Null clips and names already listed are ignored.
    void AddAudioClip(ClipPtr clip);
    void ClearAllData();
    [[nodiscard]] ClipPtr Find(const std::string& clipName);
    [[nodiscard]] ClipPtr GetAudioClip(int index) const;
    [[nodiscard]] ClipPtr GetRandomClip() const;
    // By the number after the last "_" of each name; names without "_" keep their order.
    void SortAsFileName();

private:
    std::vector<ClipPtr> m_AudioClips;
    std::map<std::string, ClipPtr> m_AudioMap;  // built on demand
};

}  // namespace Halvern
