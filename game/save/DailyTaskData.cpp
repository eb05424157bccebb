/*
 * Ties one daily task to its table row, its progress listener and its go shortcut. BindConf comes
 * before CheckAddHandler, which reads the shortcut's name from the row. The listener points back
 * at its task, so both moves re-aim that pointer.
 */
#include "game/save/DailyTaskData.h"

#include "game/save/SaveEvents.h"

#include <string>
#include <utility>

namespace Fenmark::Game {

const Halvern::JsonFieldTable<DailyTaskData>& DailyTaskData::JsonFields() {
    static const Halvern::JsonFieldTable<DailyTaskData> table{
        HALVERN_JSON_FIELD(DailyTaskData, id),      HALVERN_JSON_FIELD(DailyTaskData, portId),
        HALVERN_JSON_FIELD(DailyTaskData, current), HALVERN_JSON_FIELD(DailyTaskData, goal),
        HALVERN_JSON_FIELD(DailyTaskData, completed), HALVERN_JSON_FIELD(DailyTaskData, rewarded),
    };
    return table;
}

DailyTaskData& DailyTaskData::operator=(const DailyTaskData& other) {
    // Without this check, assigning a task to itself would destroy its listener and shortcut.
    if (this != &other) {
        m_Handler.reset();
        m_GoHandler.reset();
        ConfiguredTask::operator=(other);
    }
    return *this;
}

DailyTaskData::DailyTaskData(DailyTaskData&& other) noexcept
    : ConfiguredTask(std::move(other)), m_Handler(std::move(other.m_Handler)), m_GoHandler(std::move(other.m_GoHandler)) {
    if (m_Handler) m_Handler->m_Recorder = this;
}

DailyTaskData& DailyTaskData::operator=(DailyTaskData&& other) noexcept {
    if (this != &other) {
        ConfiguredTask::operator=(std::move(other));
        m_Handler = std::move(other.m_Handler);
        m_GoHandler = std::move(other.m_GoHandler);
        if (m_Handler) m_Handler->m_Recorder = this;
    }
    return *this;
}

void DailyTaskData::BindConf(const TDTaskConfig* conf) {
    if (conf != nullptr) id = conf->id();
    // Also overwrites the saved goal and server id with the row's, so table changes reach tasks
    // already drawn.
    TakeConf(conf);
}

void DailyTaskData::CheckAddHandler() {
    m_Handler.reset();
    m_GoHandler.reset();
    if (completed) return;
    m_Handler = std::make_unique<DailyTaskHandler>();
    m_Handler->m_Recorder = this;
    // The save's own tests run without the meta game, which adds the shortcut classes.
    const TDTaskConfig* conf = GetConf();
    if (conf != nullptr && TaskGoHandler::HasClasses()) m_GoHandler = TaskGoHandler::Create(conf->goHandler());
}

void DailyTaskData::DoGoLogic() {
    const TDTaskConfig* conf = GetConf();
    if (!m_GoHandler || conf == nullptr) return;
    m_GoHandler->DoGoLogic({Engine::Value(std::string(conf->goParams()))});
}

bool DailyTaskData::AddCurrent(int count) {
    if (!TaskDataBase::AddCurrent(count)) return false;
    // The listener is unregistered but not destroyed, so it is still alive if this call came from
    // it.
    if (m_Handler) m_Handler->UnRegisterHandler();
    SaveEvents::Send(EventID::OnTaskRefreshSort);
    return true;
}

}  // namespace Fenmark::Game
