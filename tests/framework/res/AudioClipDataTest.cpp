/*
 * Fills a clip list and checks lookup by name and index, random choice, clearing and sorting.
 * Clips are built in memory under a folder path, and the list works with their bare names.
 */
#include "framework/res/AudioClipData.h"

#include "engine/assets/AudioClip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<const Engine::AudioClip> Clip(const std::string& name) {
    return std::make_shared<const Engine::AudioClip>("Sounds/" + name, 1.f, "");
}

std::vector<std::string> Names(const Halvern::AudioClipData& data) {
    std::vector<std::string> names;
    for (const auto& clip : data.audioClipList()) names.emplace_back(clip->GetName());
    return names;
}

TEST(AudioClipDataTest, AddFindAndIndexIgnoreNullsAndRepeats) {
    Halvern::AudioClipData data;
    EXPECT_TRUE(data.isEmpty());
    EXPECT_EQ(data.GetRandomClip(), nullptr);
    data.AddAudioClip(nullptr);
    data.AddAudioClip(Clip("hit"));
    // A second object with the same name, so repeats are recognised by name and not by pointer.
    data.AddAudioClip(Clip("hit"));
    data.AddAudioClip(Clip("win"));
    EXPECT_EQ(Names(data), (std::vector<std::string>{"hit", "win"}));
    ASSERT_NE(data.Find("win"), nullptr);
    EXPECT_EQ(data.Find("lose"), nullptr);
    EXPECT_EQ(data.Find(""), nullptr);
    // Two clips are held, so the valid indexes are 0 and 1.
    EXPECT_EQ(data.GetAudioClip(2), nullptr);
    EXPECT_EQ(data.GetAudioClip(-1), nullptr);
    EXPECT_NE(data.GetRandomClip(), nullptr);
    data.ClearAllData();
    EXPECT_TRUE(data.isEmpty());
    EXPECT_EQ(data.Find("hit"), nullptr);
}

TEST(AudioClipDataTest, SortAsFileNameOrdersByTheTrailingNumber) {
    // Numbers are compared as numbers, so voice_2 comes before voice_10. Only numbered clips move,
    // and only among their own places: places 0, 2 and 4 hold 3, 1 and 2 and end as 1, 2 and 3,
    // while intro and outro keep places 1 and 3.
    struct Case {
        std::vector<std::string> input, expected;
    } cases[] = {
        {{"voice_10", "voice_2", "voice_1"}, {"voice_1", "voice_2", "voice_10"}},
        {{"b_3", "intro", "a_1", "outro", "c_2"}, {"a_1", "intro", "c_2", "outro", "b_3"}},  // unnumbered stay put
        {{"x", "y"}, {"x", "y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.front());
        Halvern::AudioClipData data;
        for (const auto& name : c.input) data.AddAudioClip(Clip(name));
        data.SortAsFileName();
        EXPECT_EQ(Names(data), c.expected);
    }
}

}  // namespace
