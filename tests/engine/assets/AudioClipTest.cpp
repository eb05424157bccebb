/*
 * Writes one small clip description after another to the same resource path, loads each through
 * Resources and compares the result with a table row. A row either loads with its length or is
 * refused with a logged problem. A missing sound file lies between the two: the clip still loads,
 * without a sound file, and the problem is logged as well.
 */
#include "engine/assets/AudioClip.h"

#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using AudioClipTest = AssetsFixture;

TEST_F(AudioClipTest, AClipKnowsItsLengthAndTheSoundFileBesideIt) {
    Write("Sounds/click.wav", "RIFF");
    struct Case {
        const char* json;
        bool isLoaded;
        float length;
        const char* soundFile;
        const char* problem;  // logged text, or nullptr
    };
    // The file name is taken relative to the clip's own folder: "click.wav" in
    // Sounds/test.clip.json becomes Sounds/click.wav, and a path that climbs out with ".." refuses
    // the clip.
    const Case cases[] = {
        {R"({ "length": 0.35, "file": "click.wav" })", true, 0.35f, "Sounds/click.wav", nullptr},
        {R"({ "length": 2 })", true, 2.f, "", nullptr},
        {R"({ "length": 1, "file": "gone.wav" })", true, 1.f, "", "file: no file Sounds/gone.wav; the clip plays silence"},
        {R"({ "file": "click.wav" })", false, 0.f, "", "length: a clip needs its length in seconds (0 or more)"},
        {R"({ "length": 1, "file": "../../etc/passwd" })", false, 0.f, "", "file: '../../etc/passwd' is not a file beside the clip"},
        {R"({ "length": "long" })", false, 0.f, "", "length: expected a number, got a text"},
        {R"({ "length": 1, "loop": true })", false, 0.f, "", "loop: unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Log().Clear();
        // Each row rewrites Sounds/test.clip.json, so a clip cached from an earlier row must not
        // answer this load.
        Resources::ClearCache();
        Write("Sounds/test.clip.json", c.json);
        auto clip = Resources::Load<AudioClip>("Sounds/test");
        ASSERT_EQ(static_cast<bool>(clip), c.isLoaded);
        if (clip) {
            EXPECT_EQ(clip->GetLength(), c.length);
            EXPECT_EQ(clip->GetSoundFile(), c.soundFile);
            EXPECT_EQ(clip->HasSoundFile(), std::string(c.soundFile) != "");
            EXPECT_EQ(clip->GetName(), "test");
        }
        if (c.problem) {
            EXPECT_TRUE(Log().Contains(std::string("Sounds/test.clip.json: ") + c.problem));
        }
    }
}

}  // namespace
}  // namespace Engine::Testing
