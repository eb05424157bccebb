/*
 * Checks how the length of a local sound file is found and how such a file plays through AudioMgr.
 * MakeWav builds a WAV image in memory, Write puts it in the data folder, and the path then goes
 * either straight to LocalAudioRes::ReadClip or, behind "LocalMusic:", to PlaySound. Playback is
 * followed by unit id: a unit that can no longer be found has ended, whether its sound played or
 * failed.
 */
#include "framework/res/LocalAudioRes.h"

#include "engine/assets/AudioClip.h"
#include "framework/res/AudioMgr.h"
#include "framework/res/AudioUnit.h"
#include "tests/framework/res/ResTestFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace {

using Engine::LogKind;

// Appends the low byte first, as RIFF files store numbers: 4000 (0xFA0) becomes A0 0F 00 00.
void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A PCM WAV file of `dataBytes` silent bytes at `byteRate` bytes per second, with an
// extra chunk before the data as some tools write.
std::string MakeWav(std::uint32_t byteRate, std::uint32_t dataBytes) {
    std::string fmt;
    fmt += "fmt ";
    Put32(fmt, 16);
    // The explicit length keeps the zero bytes; without it the string would end at the first one.
    fmt += std::string("\x01\x00\x01\x00", 4);  // PCM, mono
    Put32(fmt, byteRate);                       // sample rate (8-bit mono: same as the byte rate)
    Put32(fmt, byteRate);
    fmt += std::string("\x01\x00\x08\x00", 4);
    std::string list = "LIST";
    // The size field holds 3 while 4 bytes follow, since RIFF pads chunks to an even length. A
    // reader that skips just 3 bytes misses the start of "data".
    Put32(list, 3);
    list += std::string("abc\0", 4);  // odd size, padded
    std::string data = "data";
    Put32(data, dataBytes);
    // 0x80 is the midpoint of unsigned 8-bit samples, hence silence.
    data += std::string(dataBytes, '\x80');
    std::string wav = "RIFF";
    // Counts what follows this field: for 4000 data bytes, 4 + 24 + 12 + 4008 = 4048.
    Put32(wav, static_cast<std::uint32_t>(4 + fmt.size() + list.size() + data.size()));
    return wav + "WAVE" + fmt + list + data;
}

class LocalAudioResTest : public ResTesting::ResTest {
protected:
    std::string Write(const std::string& file, const std::string& bytes) {
        const std::string path = DataFolder() + "/" + file;
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the path is returned. Binary mode keeps newline bytes unchanged.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(LocalAudioResTest, ReadsTheLengthOfWavFilesAndDescriptors) {
    struct Case {
        std::string file;
        std::string bytes;
        float length;  // < 0: refused
    } cases[] = {
        {"song.wav", MakeWav(8000, 4000), 0.5f},
        {"song.clip.json", R"({"length": 2.5})", 2.5f},
        {"broken.wav", "RIFF\x10\0\0\0WAVEjunk", -1.f},
        {"text.mp3", "ID3 not a wav", -1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        auto clip = Halvern::LocalAudioRes::ReadClip(Write(c.file, c.bytes), error);
        if (c.length < 0.f) {
            EXPECT_EQ(clip, nullptr);
            EXPECT_FALSE(error.empty());
        } else {
            ASSERT_NE(clip, nullptr);
            EXPECT_NEAR(clip->GetLength(), c.length, 1e-4f);
        }
    }
    std::string error;
    EXPECT_EQ(Halvern::LocalAudioRes::ReadClip(DataFolder() + "/none.wav", error), nullptr);
}

TEST_F(LocalAudioResTest, LocalMusicPlaysThroughTheAudioManagerOrFailsItsUnit) {
    const std::string song = Write("song.wav", MakeWav(8000, 4000));
    Halvern::AudioMgr* mgr = Halvern::AudioMgr::S();
    int finished = 0;
    const int id = mgr->PlaySound("LocalMusic:" + song, false, Halvern::Run<int>([&finished](int) { ++finished; }));
    ASSERT_TRUE(RunUntil([id] { return Halvern::AudioUnit::GetAudioUnitByID(id) == nullptr; }, 100));
    EXPECT_EQ(finished, 1);

    // A missing file still yields an id to wait on; its unit must go away by itself instead of
    // staying in use.
    const int missing = mgr->PlaySound("LocalMusic:" + DataFolder() + "/none.wav");
    ASSERT_TRUE(RunUntil([missing] { return Halvern::AudioUnit::GetAudioUnitByID(missing) == nullptr; }, 100));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "failed to load file://" + DataFolder() + "/none.wav"));
}

}  // namespace
