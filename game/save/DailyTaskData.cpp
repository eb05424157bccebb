#include "game/save/DailyTaskData.h"

#include "game/save/SaveEvents.h"

namespace Fenmark::Game {

const Halvern::JsonFieldTable<DailyTaskData>& DailyTaskData::JsonFields() {
    static const Halvern::JsonFieldTable<DailyTaskData> table{
        HALVERN_JSON_FIELD(DailyTaskData, id),      HALVERN_JSON_FIELD(DailyTaskData, portId),
        HALVERN_JSON_FIELD(DailyTaskData, current), HALVERN_JSON_FIELD(DailyTaskData, goal),
        HALVERN_JSON_FIELD(DailyTaskData, completed), HALVERN_JSON_FIELD(DailyTaskData, rewarded),
    };
    return table;
}

void DailyTaskData::BindConf(const TDTaskConfig* conf) {
    if (conf != nullptr) id = conf->id();
    TakeConf(conf);
}

bool DailyTaskData::AddCurrent(int count) {
    if (!TaskDataBase::AddCurrent(count)) return false;
    SaveEvents::Send(EventID::OnTaskRefreshSort);
    return true;
}

}  // namespace Fenmark::Game
