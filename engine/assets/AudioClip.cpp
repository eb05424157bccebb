/*
 * Builds an AudioClip from its JSON descriptor. Parse reads the fields into an AudioClipFile,
 * checks the length, then resolves the sound file beside the descriptor. Failures are added to the
 * problem list and give nullptr, except a sound file that doesn't exist, which leaves a silent
 * clip.
 */
#include "engine/assets/AudioClip.h"

#include "engine/assets/DescriptorReader.h"
#include "engine/assets/Resources.h"

namespace Engine {
namespace {

struct AudioClipFile {
    // Negative marks a length the descriptor left out, because 0 is a valid length.
    float length = -1.f;
    std::string file;

    static void RegisterFields(StructFields<AudioClipFile>& fields) {
        fields.Field("length", &AudioClipFile::length).Field("file", &AudioClipFile::file);
    }
};

}  // namespace

AudioClip::AudioClip(std::string path, float length, std::string soundFile)
    : Asset(std::move(path)), m_Length(length), m_SoundFile(std::move(soundFile)) {}

std::shared_ptr<const AudioClip> AudioClip::Parse(std::string path, std::string_view json,
                                                  std::vector<TemplateProblem>& problems) {
    AudioClipFile file;
    if (!ReadDescriptor(json, file, problems)) return nullptr;
    if (file.length < 0.f) {
        problems.push_back({true, "length: a clip needs its length in seconds (0 or more)"});
        return nullptr;
    }
    std::string soundFile;
    if (!file.file.empty()) {
        if (!Resources::FileBeside(path, file.file, soundFile)) {
            problems.push_back({true, "file: '" + file.file + "' is not a file beside the clip"});
            return nullptr;
        }
        if (!Resources::FileExists(soundFile)) {
            problems.push_back({false, "file: no file " + soundFile + "; the clip plays silence"});
            // Clearing the name makes HasSoundFile false, while the clip keeps its length.
            soundFile.clear();
        }
    }
    return std::make_shared<const AudioClip>(std::move(path), file.length, std::move(soundFile));
}

}  // namespace Engine
