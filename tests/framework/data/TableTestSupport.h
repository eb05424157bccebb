#pragma once

#include "engine/package/ApplicationPackage.h"
#include "engine/platform/Application.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "framework/data/FileMgr.h"
#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"
#include "framework/data/TableMgr.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>

namespace Halvern::TableTesting {

// The folder of small table files beside these tests ("config/fx_items.txt" ...).
inline std::string FixtureFolder() { return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string(); }

// The row of the loader tests' item tables. The fixture files have no Weight column.
class TDFxItem : public TDRow<TDFxItem> {
public:
    static constexpr auto Columns() {
        return std::tuple{TableColumn{"Id", &TDFxItem::m_Id}, TableColumn{"Name", &TDFxItem::m_Name},
                          TableColumn{"Count", &TDFxItem::m_Count}, TableColumn{"Weight", &TDFxItem::m_Weight}};
    }
    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] const std::string& name() const { return m_Name; }
    [[nodiscard]] int count() const { return m_Count; }
    [[nodiscard]] float weight() const { return m_Weight; }

private:
    int m_Id = 0;
    std::string m_Name;
    int m_Count = 0;
    float m_Weight = 0.5f;
};

// One item table per file name; each has its own static contents.
template <class Tag>
class FxTable : public TDTable<FxTable<Tag>, TDFxItem, int> {
public:
    static constexpr std::string_view kTableName = Tag::kName;
};
struct ItemsFile { static constexpr std::string_view kName = "fx_items"; };
struct DupFile { static constexpr std::string_view kName = "fx_dup"; };
struct ShortFile { static constexpr std::string_view kName = "fx_short"; };
struct MissingFile { static constexpr std::string_view kName = "fx_missing"; };
struct ReloadFileA { static constexpr std::string_view kName = "fx_reload_a"; };
struct ReloadFileB { static constexpr std::string_view kName = "fx_reload_b"; };
using ItemsTable = FxTable<ItemsFile>;
using DupTable = FxTable<DupFile>;
using ShortTable = FxTable<ShortFile>;
using MissingTable = FxTable<MissingFile>;
using ReloadTableA = FxTable<ReloadFileA>;
using ReloadTableB = FxTable<ReloadFileB>;

// Empties a table (a file with no line parses as an empty table).
template <class TTable>
void ClearTable() {
    const TableBytes empty;
    TTable::Parse(&empty);
}

inline TableBytes Bytes(std::string_view text) { return TableBytes(text.begin(), text.end()); }

// A whole language table as the cloud store sends it: one text over the fixture's "hello".
inline constexpr std::string_view kCloudLanguageText =
    "Text id\tText\n"
    "string\tstring\n"
    "Id\tValue\n"
    "hello\tHello from the cloud\n";

// Holds the table worker at the start of each parse that goes through it until the test
// lets it go, so a test knows exactly how far a batch has come when it steps a frame.
class ParseGate {
public:
    ~ParseGate() { OpenAll(); }

    // The parse of `table` that first waits at the gate.
    template <class TTable>
    TDTableMetaData Gated() {
        DTableOnParse parse([this](const TableBytes* bytes, std::string_view path) {
            Arrive();
            return TTable::ParseNew(bytes, path);
        });
        return TDTableMetaData(std::move(parse), std::string(TTable::kTableName));
    }

    // Blocks the test until `count` parses have reached the gate in total.
    [[nodiscard]] bool WaitArrived(int count) {
        std::unique_lock<std::mutex> lock(m_Mutex);
        return m_Changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_Arrived >= count; });
    }
    // Lets one waiting (or the next arriving) parse go.
    void Open() {
        std::lock_guard<std::mutex> lock(m_Mutex);
        ++m_Permits;
        m_Changed.notify_all();
    }
    // Lets every parse go from now on.
    void OpenAll() {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_IsOpen = true;
        m_Changed.notify_all();
    }

private:
    void Arrive() {
        std::unique_lock<std::mutex> lock(m_Mutex);
        ++m_Arrived;
        m_Changed.notify_all();
        m_Changed.wait(lock, [&] { return m_IsOpen || m_Permits > 0; });
        if (!m_IsOpen) --m_Permits;
    }

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    int m_Arrived = 0;
    int m_Permits = 0;
    bool m_IsOpen = false;
};

// A component to run table batches on.
class TaskHost : public Engine::Behaviour {};

// The headless engine with a file manager that finds tables first in a folder the test
// writes, then in the fixture folder; a fresh table manager; a host for batches.
class TableTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // No application package: the tables come from the test's folders only.
        Engine::ApplicationPackage::ResetForTest();
        Engine::Application::SetDataPath(m_Written.Path() + "/no-package.zip");
        FileMgr::ResetInstance();
        FileMgr::S().AddSearchPath(m_Written.Path());
        FileMgr::S().AddSearchPath(TableFolder());
        TableMgr::ResetInstance();
        m_Host = Engine::GameObject::Create("TableHost")->AddComponent<TaskHost>();
    }
    void TearDown() override {
        m_Gate.OpenAll();  // a batch still held must be able to end with its host
        EngineTest::TearDown();
    }

    // The folder searched after the test's own: the fixtures.
    virtual std::string TableFolder() const { return FixtureFolder(); }

    // Writes config/<name>.txt into the test's own table folder.
    void WriteTable(std::string_view name, std::string_view text) {
        std::filesystem::create_directories(m_Written.Path() + "/config");
        PlatformTest::WriteFile(m_Written.Path() + "/config/" + std::string(name) + ".txt", std::string(text));
    }

    Engine::CoroutineHandle Start(Engine::Coroutine task) { return m_Host->StartCoroutine(std::move(task)); }
    // Lets every running batch's worker end, then steps the frame in which the batches finish.
    void FinishBatches() {
        ASSERT_TRUE(TableMgr::S().WaitForWorkers());
        Step();
    }

    PlatformTest::TempFolder m_Written;
    ParseGate m_Gate;
    TaskHost* m_Host = nullptr;
};

}  // namespace Halvern::TableTesting
