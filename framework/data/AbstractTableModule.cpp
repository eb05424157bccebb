/*
 * Reads tables in coroutines on the owning actor and signals completion through a flag. Waking
 * starts the pre-load batch and listens for language changes; a change clears the flag, reads the
 * language table again, then raises the flag, refreshes translations and sends the finished event.
 * Handles of running reads are kept so that destruction can stop them.
 */
#include "framework/data/AbstractTableModule.h"

#include "engine/base/Format.h"
#include "framework/core/AbstractActor.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/data/AutoTranslation.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/data/TableMgr.h"

#include <algorithm>

namespace Halvern {

void AbstractTableModule::OnComAwake() {
    InitPreLoadTableMetaData();
    // Cleared before StartTask, so a batch that finished during the start would still leave the
    // flag true.
    m_IsTableLoadFinish = false;
    StartTask(TableMgr::S().PreReadAll(Run<>(this, &AbstractTableModule::HandleTableLoadFinish)));
    EventSystem::S().Register(EngineEventID::OnLanguageChange, m_LanguageListener);
}

void AbstractTableModule::OnComDestroy() {
    EventSystem::S().UnRegister(EngineEventID::OnLanguageChange, m_LanguageListener);
    // The reads call back into this module: they end with it.
    if (AbstractActor* owner = actor()) {
        for (const Engine::CoroutineHandle& task : m_Tasks) owner->StopCoroutine(task);
    }
    m_Tasks.clear();
}

void AbstractTableModule::StartTask(Engine::Coroutine task) {
    AbstractActor* owner = actor();
    if (!owner) {
        Log::e("{0}: not on an actor, the tables are not read", Engine::TypeNameOf(*this));
        return;
    }
    // Finished handles are pruned here because nothing removes them when a read ends.
    std::erase_if(m_Tasks, [](const Engine::CoroutineHandle& handle) { return handle.IsDone(); });
    Engine::CoroutineHandle handle = owner->StartCoroutine(std::move(task));
    if (handle.IsRunning()) m_Tasks.push_back(std::move(handle));
}

void AbstractTableModule::HandleTableLoadFinish() {
    // Copied now, since a later batch can replace the manager's report.
    m_LastReadReport = TableMgr::S().lastReport();
    // The start-up waits for the flag: it turns true even when the finishing step fails.
    try {
        OnTableLoadFinish();
    } catch (const std::exception& e) {
        Log::e(e, "OnTableLoadFinish");
    }
    m_IsTableLoadFinish = true;
}

void AbstractTableModule::OnLanguageSwitch(int /*id*/, const EventParam& /*args*/) { SwitchLanguage({}); }

void AbstractTableModule::SwitchLanguage(std::string_view /*key*/) {
    m_IsTableLoadFinish = false;
    StartTask(TableMgr::S().ReadAll({TDLanguageTable::GetLanguageMetaData()},
                                    Run<>(this, &AbstractTableModule::OnLanguageSwitchLoadFinish)));
}

void AbstractTableModule::OnLanguageSwitchLoadFinish() {
    m_LastReadReport = TableMgr::S().lastReport();
    // Raised before the refresh and the event, so listeners that check the flag see the load as
    // finished.
    m_IsTableLoadFinish = true;
    Log::i("OnLanguageSwitchLoadFinish.");
    AutoTranslation::ReTranslationAll();
    EventSystem::S().Send(EngineEventID::OnLanguageTableSwitchFinish);
}

// Touches neither the finish flag nor the stored report; the callback is how the caller learns of
// completion.
void AbstractTableModule::ReloadTable(std::vector<TDTableMetaData> tables, Run<> callback) {
    StartTask(TableMgr::S().ReadAll(std::move(tables), std::move(callback)));
}

std::string AbstractTableModule::FormatTableName(std::string_view rawName, std::string_view key) {
    return TDLanguageTable::FormatTableName(rawName, key);
}

}  // namespace Halvern
