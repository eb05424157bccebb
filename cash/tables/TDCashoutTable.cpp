/*
 * Chooses which cash-out file to read, rejects tiers that do not pair, and answers lookups on the
 * rest. GetCashoutMetaData records the chosen path in s_AskedFilePath; ParseAsked wraps the parse
 * result so that its commit can compare its own path with that record. Reset builds the paired
 * lists which the task lookups read. A cloud copy takes another way in: its text goes to
 * ApplyCloudTableCopy, which parses it and sends an event.
 */
#include "cash/tables/TDCashoutTable.h"

#include "cash/country/CountryMgr.h"
#include "cash/tables/CloudTableCopy.h"
#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "engine/platform/Application.h"
#include "framework/core/Helper.h"
#include "framework/core/Log.h"
#include "framework/data/AppConfig.h"
#include "framework/data/CloudMgr.h"
#include "framework/data/TableHelper.h"
#include "framework/data/TableMgr.h"
#include "framework/data/TableReadThreadWork.h"
#include "game/boot/GameMgr.h"

#include <algorithm>

namespace Fenmark::Game {

void TDCashout::Reset() {
    m_conditionList = Halvern::Helper::String2ListString(m_Condition, "|");
    m_valueNumList = Halvern::Helper::String2ListFloat(m_ValueNum, "|");
    m_smallCashoutTaskKindList.clear();
    m_smallCashoutTaskAndValueDict.clear();
    // Each task kind goes with the goal at its own position; a condition that cannot pair is
    // left out of both lists, so they stay in step.
    for (std::size_t i = 0; i < m_conditionList.size(); ++i) {
        const std::string& condition = m_conditionList[i];
        SmallCashoutTaskKind kind{};
        // A skipped condition still uses up its position: with three conditions, the second
        // unreadable, and ValueNum 5|10|20, the pairs hold 5 and 20, and 10 goes unused.
        if (!Engine::EnumParse(condition, kind)) {
            Halvern::Log::e("cashout row {0}: condition \"{1}\" names no task kind; it is left out", m_Id, condition);
            continue;
        }
        const bool isTaken = std::any_of(m_smallCashoutTaskAndValueDict.begin(), m_smallCashoutTaskAndValueDict.end(),
                                         [kind](const auto& entry) { return entry.first == kind; });
        if (isTaken) {
            Halvern::Log::e("cashout row {0}: task kind {1} is given twice; the first stays", m_Id, condition);
            continue;
        }
        if (i >= m_valueNumList.size()) {
            Halvern::Log::e("cashout row {0}: condition \"{1}\" has no goal in ValueNum; it is left out", m_Id,
                            condition);
            continue;
        }
        m_smallCashoutTaskKindList.push_back(kind);
        m_smallCashoutTaskAndValueDict.emplace_back(kind, m_valueNumList[i]);
    }
}

// --- rows

bool TDCashoutTable::IsRowUsable(const TDCashout& row, std::string_view filePath, int rowNumber) {
    // Views into the row's own texts: this runs on every tier of every parse.
    auto split = [](std::string_view text) {
        // Empty text counts as no entries, so a row with both columns empty compares 0 with 0 and
        // is kept as a tier without tasks.
        return text.empty() ? std::vector<std::string_view>{} : Engine::SplitViews(text, '|');
    };
    const std::vector<std::string_view> conditions = split(row.condition());
    const std::vector<std::string_view> goals = split(row.valueNum());
    std::string fault;
    std::vector<SmallCashoutTaskKind> kinds;
    kinds.reserve(conditions.size());
    for (std::string_view condition : conditions) {
        SmallCashoutTaskKind kind{};
        // A successful parse is not enough: the value must also lie from 0 to none, both ends
        // included.
        if (!Engine::EnumParse(condition, kind) || static_cast<int>(kind) < 0 ||
            static_cast<int>(kind) > static_cast<int>(SmallCashoutTaskKind::none)) {
            fault = Engine::Format("condition \"{0}\" names no task kind", condition);
            break;
        }
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) {
            fault = Engine::Format("task kind {0} is given twice", Engine::EnumName(kind));
            break;
        }
        kinds.push_back(kind);
    }
    // Counts are compared only when the conditions themselves passed. Three conditions with goals
    // 5|10 give 3 against 2, and the tier is rejected.
    if (fault.empty() && conditions.size() != goals.size()) {
        fault = Engine::Format("{0} conditions but {1} goals", conditions.size(), goals.size());
    }
    if (fault.empty()) return true;
    Halvern::Log::e("{0} row {1} (Id {2}): {3}; the tier is skipped", filePath, rowNumber, row.id(), fault);
    return false;
}

void TDCashoutTable::ReLoadTable() {
    Halvern::TDTableMetaData table = GetCashoutMetaData();
    const std::string postfix = CountryMgr::S().CountryCodePostfix();
    GameMgr* game = GameMgr::Find();
    if (game == nullptr) {
        // No game manager to run the read on (tools, tests of the tables): read it now.
        if (Halvern::TableReadThreadWork::ReadSync(table.onParse, table.tableName)) {
            Halvern::Log::i("cashout table switched to {0}", postfix);
        }
        return;
    }
    // The read may finish after this method has returned, so the postfix is captured by value and
    // the log names the country this reload was started for.
    game->StartCoroutine(Halvern::TableMgr::S().ReadAll(
        {std::move(table)}, Halvern::Run<>([postfix] { Halvern::Log::i("cashout table switched to {0}", postfix); })));
}

// --- which file

std::string TDCashoutTable::FormatTableName(std::string_view rawName, std::string_view key) {
    return Engine::Format("{0}_{1}", rawName, key);
}

Halvern::TDTableMetaData TDCashoutTable::GetCashoutMetaData() {
    std::string name = FormatTableName(kTableName, CountryMgr::S().CountryCodePostfix());
    if (Halvern::AppConfig::S().isCloudCashout()) {
        // The request goes out before the local fallback below, so the cloud is asked for the
        // country's file even when only the base file exists locally.
        RequestCloudCopy(Engine::Application::GetVersion() + "/" + name + ".txt", false);
    }
    if (!Halvern::TableHelper::TableFileExists(Halvern::TableHelper::GetTableFilePath(name))) name = kTableName;
    // Set before name is moved into the descriptor. AskedLadder compares this text with the path
    // handed to the parser, so both must be built the same way.
    s_AskedFilePath = Halvern::TableHelper::GetTableFilePath(name);
    return Halvern::TDTableMetaData(Halvern::DTableOnParse(&TDCashoutTable::ParseAsked), std::move(name));
}

namespace {
// A read ladder that goes live only if no other file was asked for since.
class AskedLadder : public Halvern::ParsedTable {
public:
    // The base class is initialised before the members, so read->error() runs while read still
    // holds its object; the move into m_Read comes after.
    AskedLadder(std::unique_ptr<Halvern::ParsedTable> read, std::string filePath, const std::string& asked)
        : ParsedTable(read->error()), m_Read(std::move(read)), m_FilePath(std::move(filePath)), m_Asked(asked) {}
    bool Commit() override {
        // Compared at commit and not at parse, since another file may be asked for in between. If
        // cashout_xx is asked for while cashout is being read, the paths differ here and the rows
        // in use stay.
        if (m_FilePath != m_Asked) {
            Halvern::Log::w("cashout: {0} was read after {1} was asked for; it is dropped", m_FilePath, m_Asked);
            return false;
        }
        return m_Read->Commit();
    }
    [[nodiscard]] int rowCount() const override { return m_Read->rowCount(); }

private:
    std::unique_ptr<Halvern::ParsedTable> m_Read;
    std::string m_FilePath;
    const std::string& m_Asked;  // read at commit, on the main thread
};
}  // namespace

// Passes s_AskedFilePath by reference without reading it, so the parse itself does not touch the
// main thread's string. The file path is copied because the view need not outlive this call.
std::unique_ptr<Halvern::ParsedTable> TDCashoutTable::ParseAsked(const Halvern::TableBytes* bytes, std::string_view filePath) {
    return std::make_unique<AskedLadder>(ParseNew(bytes, filePath), std::string(filePath), s_AskedFilePath);
}

// --- cloud copy

void TDCashoutTable::RequestCloudCopy(const std::string& fileName, bool isFallback) {
    Halvern::CloudMgr* cloud = Halvern::CloudMgr::S();
    if (!cloud) return;  // quitting
    // The fallback's error handler does nothing, which ends the chain after two requests; the
    // first request's handler is what starts the fallback.
    Halvern::OnGetCloudError onError = isFallback ? Halvern::OnGetCloudError([](const std::string&) {})
                                                  : Halvern::OnGetCloudError(&TDCashoutTable::OnGetCloudError);
    cloud->GetCloudTextRes(fileName, Halvern::OnGetCloudTextSuccess(&TDCashoutTable::OnGetCloudTextSuccess),
                           std::move(onError));
}

void TDCashoutTable::OnGetCloudTextSuccess(const std::string& text) {
    ApplyCloudTableCopy<TDCashoutTable>(text, Halvern::SDKEventID::OnCashoutTableSwitchFinish);
}

void TDCashoutTable::OnGetCloudError(const std::string& /*message*/) {
    RequestCloudCopy(std::string(kTableName) + ".txt", true);
}

// --- tiers

std::vector<int> TDCashoutTable::GetAllRowIdList() {
    std::vector<int> ids;
    for (const TDCashout& row : dataList()) ids.push_back(row.id());
    return ids;
}

// The argument is a position and is not matched against the Id column: 1 gives rows[0]. The
// pointer leads into the table's row list, so fetch it again after a reload.
const TDCashout* TDCashoutTable::GetCashItemInfoById(int id) {
    const RowList& rows = dataList();
    if (id < 1 || id > static_cast<int>(rows.size())) {
        Halvern::Log::e("cashout: no tier {0} (there are {1})", id, rows.size());
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(id - 1)];
}

int TDCashoutTable::GetCashItemIdByWithDrawId(std::string_view withDrawId) {
    const TDCashout* row = FindFirst([withDrawId](const TDCashout& r) { return r.withDrawId() == withDrawId; });
    return row ? row->id() : -1;
}

// Counts the kinds that Reset paired with a goal, so a condition it left out is not counted.
int TDCashoutTable::GetTaskAllNumById(int id) {
    const TDCashout* row = GetCashItemInfoById(id);
    return row ? static_cast<int>(row->smallCashoutTaskKindList().size()) : 0;
}

float TDCashoutTable::GetTaskGoalNumByIdAndKind(int id, SmallCashoutTaskKind kind) {
    const TDCashout* row = GetCashItemInfoById(id);
    if (!row) return 0.f;
    for (const auto& [taskKind, goal] : row->smallCashoutTaskAndValueDict()) {
        if (taskKind == kind) return goal;
    }
    Halvern::Log::e("cashout: tier {0} has no task {1}", id, Engine::EnumName(kind));
    return 0.f;
}

}  // namespace Fenmark::Game
