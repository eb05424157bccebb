/*
 * Checks JSON save files in both forms, encrypted and plain, along with the ways a read or write
 * can be refused. Records go through paths, streams and relative paths, and the flag given to the
 * reader has to match the form of the text. The cipher seeds are process-wide settings, so the
 * fixture resets them on both sides of each test; the last test swaps them to show that a file
 * depends on the pair it was written with.
 */
#include "framework/data/SerializeHelper.h"

#include "engine/base/Log.h"
#include "framework/data/EncryptUtil.h"
#include "framework/data/SaveCipherSettings.h"
#include "tests/framework/data/PackageFixture.h"
#include "tests/framework/data/SaveTestRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Halvern {
namespace {

using SaveTest::HeroSaveData;

class SerializeHelperTest : public DataTest::PackageFixture {
protected:
    void SetUp() override {
        PackageFixture::SetUp();
        // A pair set by an earlier test would otherwise decide how this one encrypts.
        SaveCipherSettings::ResetForTest();
        m_Path = DataFolder() + "/hero";
    }
    void TearDown() override {
        // Done before the base class takes down its own part, the reverse of the order in SetUp().
        SaveCipherSettings::ResetForTest();
        PackageFixture::TearDown();
    }
    std::string m_Path;
};

TEST_F(SerializeHelperTest, FilesRoundTripEncryptedOrPlain) {
    HeroSaveData hero;
    hero.heroId = 12;
    hero.nickName = "龙";
    // Both passes use the same path, and the plain one has to be last: the check after the loop
    // reads the file and expects it to start with a brace.
    for (const bool encrypt : {true, false}) {
        SCOPED_TRACE(encrypt);
        ASSERT_TRUE(SerializeHelper::SerializeJson(m_Path, &hero, encrypt));
        std::unique_ptr<HeroSaveData> back = SerializeHelper::DeserializeJson<HeroSaveData>(m_Path, encrypt);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->heroId, 12);
        EXPECT_EQ(back->nickName, "龙");
    }
    std::ifstream in(m_Path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().front(), '{') << "the last write was plain JSON";
    EXPECT_EQ(Log().Count(Engine::LogKind::kWarning), 0);
}

TEST_F(SerializeHelperTest, BadArgumentsAndFilesGiveNullWithTheirMessages) {
    HeroSaveData hero;
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get the path and record as
        // arguments. Storing calls instead of results lets the loop clear the log before each one.
        bool (*call)(const std::string& path, const HeroSaveData& hero);
        bool result;
        const char* warning;  // nullptr: no message at all
    };
    const Case cases[] = {
        {"write without a path", [](const std::string&, const HeroSaveData& h) { return SerializeHelper::SerializeJson("", &h, true); },
         false, "SerializeJson Without Valid Path."},
        {"write without a record",
         [](const std::string& p, const HeroSaveData&) { return SerializeHelper::SerializeJson<HeroSaveData>(p, nullptr, true); },
         false, "SerializeJson obj is Null."},
        {"read without a path",
         [](const std::string&, const HeroSaveData&) { return SerializeHelper::DeserializeJson<HeroSaveData>("", true) != nullptr; },
         false, "DeserializeJson Without Valid Path."},
        {"read a missing file",
         [](const std::string& p, const HeroSaveData&) { return SerializeHelper::DeserializeJson<HeroSaveData>(p + ".none", true) != nullptr; },
         false, nullptr},
        {"read an empty file",
         [](const std::string& p, const HeroSaveData&) {
             // Truncating creates the file or empties it. An empty file is treated like a missing
             // one: null without any message.
             std::ofstream(p, std::ios::trunc).flush();
             return SerializeHelper::DeserializeJson<HeroSaveData>(p, true) != nullptr;
         },
         false, nullptr},
        {"read a file that is not Base64",
         [](const std::string& p, const HeroSaveData&) {
             // Braces and quotes are outside the Base64 alphabet, so plain JSON read with the
             // encrypt flag fails at decoding and is reported, unlike the empty file.
             std::ofstream(p, std::ios::trunc) << R"({"heroId":1})";
             return SerializeHelper::DeserializeJson<HeroSaveData>(p, true) != nullptr;
         },
         false, "DeserializeJson Failed!"},
        {"read a null stream",
         [](const std::string&, const HeroSaveData&) { return SerializeHelper::DeserializeJson<HeroSaveData>(nullptr, true) != nullptr; },
         false, "DeserializeJson Failed!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        EXPECT_EQ(c.call(m_Path, hero), c.result);
        if (c.warning) {
            EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, c.warning));
        } else {
            // Stricter than looking for warnings: no line of any kind may be logged.
            EXPECT_TRUE(Log().Lines().empty());
        }
    }
}

TEST_F(SerializeHelperTest, StreamsAndRelativePathsReadTheSameText) {
    // The stream is a local passed by address, so it stays owned by the test.
    std::istringstream stream(R"({"heroId":3,"level":4})");
    std::unique_ptr<HeroSaveData> fromStream = SerializeHelper::DeserializeJson<HeroSaveData>(&stream, false);
    ASSERT_NE(fromStream, nullptr);
    EXPECT_EQ(fromStream->level, 4);

    UseNoPackage();
    Download("guide/guide_1.json", R"({"heroId":8})");
    // Takes the same relative path that was given to Download(), so the reader has to find the
    // folder itself.
    std::unique_ptr<HeroSaveData> downloaded =
        SerializeHelper::DeserializeJsonRelativePath<HeroSaveData>("guide/guide_1.json", false);
    ASSERT_NE(downloaded, nullptr);
    EXPECT_EQ(downloaded->heroId, 8);

    Log().Clear();
    // A missing file is reported here with a warning and at least one error, while the same case
    // by full path is silent.
    EXPECT_EQ(SerializeHelper::DeserializeJsonRelativePath<HeroSaveData>("guide/none.json", false), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "DeserializeJson Failed!"));
    EXPECT_GE(Log().Count(Engine::LogKind::kError), 1);
}

// The file is written with the default pair, fails under another pair, and reads again once the
// defaults are back. The last step shows that the null came from the seeds and not from a damaged
// file.
TEST_F(SerializeHelperTest, SeedsComeFromTheSettingsAndAreNeverLogged) {
    HeroSaveData hero;
    ASSERT_TRUE(SerializeHelper::SerializeJson(m_Path, &hero, true));
    EXPECT_FALSE(SaveCipherSettings::SetCurrent({"short", "seed"})) << "seeds that cannot make a key are refused";
    ASSERT_TRUE(SaveCipherSettings::SetCurrent({"otherseedtx", "othervector"}));
    // From here the log holds only what the failed read says, which is where a seed could slip
    // into a message.
    Log().Clear();
    EXPECT_EQ(SerializeHelper::DeserializeJson<HeroSaveData>(m_Path, true), nullptr) << "written with the other pair";
    for (const Engine::LogLine& line : Log().Lines()) {
        // Both pairs are searched for, since the failing read uses one and the file was made with
        // the other.
        for (std::string_view seed : {SaveCipherSettings::kDefaultKeySeed, SaveCipherSettings::kDefaultIvSeed,
                                      std::string_view("otherseedtx"), std::string_view("othervector")}) {
            EXPECT_EQ(line.text.find(seed), std::string::npos) << line.text;
        }
    }
    SaveCipherSettings::ResetForTest();
    EXPECT_NE(SerializeHelper::DeserializeJson<HeroSaveData>(m_Path, true), nullptr);
}

}  // namespace
}  // namespace Halvern
