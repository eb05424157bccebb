#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/base/WallClock.h"
#include "framework/core/EventSystem.h"
#include "framework/core/OnEvent.h"
#include "framework/data/FilePath.h"
#include "framework/data/SaveCipherSettings.h"
#include "framework/data/SaveFile.h"
#include "framework/data/SerializeHelper.h"
#include "framework/data/TableReadThreadWork.h"
#include "game/core/EventID.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "tests/framework/data/TableTestSupport.h"
#include "tests/game/save/SaveTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fenmark::Game::Testing {

// The folder of the save tests' tables: a small but complete game (35 levels in 5
// chapters, 40 heroes, 30 player levels, tasks, achievement lines and stages, 4 dungeons,
// the 7 buildings, shop packs).
inline std::string SaveFixtureFolder() {
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

// 2024-03-10 10:00:00 on the headless wall clock, local time equal to UTC.
inline constexpr std::int64_t kStartUtcTicks = 638'456'616'000'000'000;

// The headless engine with the save tests' tables read, a data folder of its own, the wall
// clock frozen at kStartUtcTicks, the save handler forgotten, float messages and the save's
// events recorded. Start() is a start of the game; Restart() the next run over the same files.
class SaveFixture : public Halvern::TableTesting::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        Engine::WallClock::SetLocalOffsetForTest(0);
        Engine::WallClock::SetNowForTest(kStartUtcTicks);
        Halvern::FilePath::ResetForTest();
        Halvern::SaveCipherSettings::ResetForTest();
        PlayerInfoMgr::ResetForTest();
        ReadTables();
        GameData::SetMessageSinkForTest([this](const std::string& text) { m_Messages.push_back(text); });
        for (EventID id : RecordedEvents()) {
            Halvern::EventSystem::S().Register(id, Halvern::OnEvent(this, &SaveFixture::OnEvent));
        }
        Log().Clear();
    }
    void TearDown() override {
        for (EventID id : RecordedEvents()) {
            Halvern::EventSystem::S().UnRegister(id, Halvern::OnEvent(this, &SaveFixture::OnEvent));
        }
        m_Handler.reset();
        PlayerInfoMgr::ResetForTest();
        GameData::SetMessageSinkForTest(nullptr);
        Halvern::FilePath::ResetForTest();
        Engine::WallClock::ResetForTest();
        TableTest::TearDown();
    }

    // Every table the save reads, from the fixtures.
    static void ReadTables() {
        for (const Halvern::TDTableMetaData* table : SaveTables()) {
            ASSERT_TRUE(Halvern::TableReadThreadWork::ReadSync(table->onParse, table->tableName)) << table->tableName;
        }
    }
    std::string TableFolder() const override { return SaveFixtureFolder(); }

    // --- runs of the game
    void Start() { m_Handler = std::make_unique<PlayerInfoMgr>(); }
    void Restart() {
        m_Handler.reset();
        PlayerInfoMgr::ResetForTest();
        Start();
    }
    // The run ends without a save (a kill): the next Start() reads what the file holds.
    void Kill() {
        m_Handler.reset();
        PlayerInfoMgr::ResetForTest();
    }
    static GameData& Data() { return *PlayerInfoMgr::data(); }
    static bool Save() { return PlayerInfoMgr::Save(false); }
    static std::string Path() { return PlayerInfoMgr::dataFilePath(); }
    // The record as the file would hold it.
    static std::string Json() { return Halvern::SerializeHelper::ToJsonText(Data()); }

    // --- clock
    static void MoveClock(double seconds) { Engine::WallClock::AdvanceForTest(seconds); }
    static void MoveDays(int days) { MoveClock(days * 86400.0); }

    // --- files
    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // Puts a JSON text in place of the save file, encrypted as the game writes it.
    static void WriteSaveText(std::string json) {
        ASSERT_TRUE(Halvern::SerializeHelper::EncodeFileText(json, true));
        std::filesystem::create_directories(std::filesystem::path(Path()).parent_path());
        WriteBytes(Path(), json);
    }
    static std::vector<std::string> FilesStartingWith(const std::string& prefix) {
        std::vector<std::string> found;
        const std::filesystem::path folder = std::filesystem::path(Path()).parent_path();
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path().string());
        }
        return found;
    }

    // --- what the save sent
    struct SentEvent {
        EventID id;
        std::string args;  // the arguments' texts joined by ","
    };
    static std::vector<EventID> RecordedEvents() {
        return {EventID::OnGameLevelUp,      EventID::OnTaskTrigger,      EventID::OnRefreshTopPanel,
                EventID::OnRefreshPlayerLv,  EventID::OnStaminaAdded,     EventID::OnFriendLvUp,
                EventID::OnFriendJoinTeam,   EventID::OnRefreshFriends,   EventID::OnTaskRedPoint,
                EventID::OnAchivStageLvUp,   EventID::OnAchievementRewardGet};
    }
    void OnEvent(int key, const Halvern::EventParam& args) {
        std::string text;
        for (const Engine::Value& v : args) {
            if (!text.empty()) text += ",";
            text += v.ToString();
        }
        m_Events.push_back({static_cast<EventID>(key), text});
    }
    [[nodiscard]] std::vector<std::string> EventsOf(EventID id) const {
        std::vector<std::string> found;
        for (const SentEvent& e : m_Events) {
            if (e.id == id) found.push_back(e.args);
        }
        return found;
    }
    // The log holds an error line with that text, or no error at all when it is null.
    void ExpectOnlyError(const char* error) {
        if (error != nullptr) {
            EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, error)) << error;
        } else {
            EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
        }
    }
    void ClearRecords() {
        m_Events.clear();
        m_Messages.clear();
        Log().Clear();
    }

    std::unique_ptr<PlayerInfoMgr> m_Handler;
    std::vector<SentEvent> m_Events;
    std::vector<std::string> m_Messages;
};

}  // namespace Fenmark::Game::Testing
