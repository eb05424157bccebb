#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A sound by name: its length and, optionally, the sound file that plays it (a
// clip without one plays silence of its length). Loaded from "<path>.clip.json":
//   { "length": 0.35, "file": "click.wav" }
// The file lies beside the descriptor.
class AudioClip final : public Asset {
public:
    static std::shared_ptr<const AudioClip> Parse(std::string path, std::string_view json,
                                                  std::vector<TemplateProblem>& problems);

    [[nodiscard]] float GetLength() const { return m_Length; }  // seconds
    [[nodiscard]] bool HasSoundFile() const { return !m_SoundFile.empty(); }
    // The sound file's resource file name ("Sounds/click.wav"); empty when there is none.
    [[nodiscard]] const std::string& GetSoundFile() const { return m_SoundFile; }

    AudioClip(std::string path, float length, std::string soundFile);

private:
    float m_Length;
    std::string m_SoundFile;
};

}  // namespace Engine
