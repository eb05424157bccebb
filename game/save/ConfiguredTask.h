#pragma once

#include "engine/base/EnumNames.h"
#include "game/save/TaskDataBase.h"

#include <string>

namespace Fenmark::Game {

// A task entry bound to a table row that names its texts, its kind ("Handler"), its
// sub-type and its parameter: the daily task and the achievement line. Neutral values
// while unbound. Main thread.
template <class TRow>
class ConfiguredTask : public TaskDataBase {
public:
    [[nodiscard]] const TRow* GetConf() const { return m_Conf; }

    [[nodiscard]] std::string GetTitle() const override { return m_Conf ? std::string(m_Conf->title()) : std::string(); }
    [[nodiscard]] std::string GetDes() const override { return m_Conf ? std::string(m_Conf->des()) : std::string(); }
    [[nodiscard]] Enum_TaskType GetTaskType() const override {
        Enum_TaskType type = Enum_TaskType::None;
        if (m_Conf != nullptr) Engine::EnumParse(m_Conf->handler(), type);
        return type;
    }
    [[nodiscard]] Enum_TaskSubType GetSubType() const override {
        Enum_TaskSubType type = Enum_TaskSubType::None;
        if (m_Conf != nullptr) Engine::EnumParse(m_Conf->subType(), type);
        return type;
    }
    [[nodiscard]] int GetTaskParam() const override { return m_Conf ? m_Conf->param() : -1; }

protected:
    // The row (kept for the run), its server id and goal.
    void TakeConf(const TRow* conf) {
        m_Conf = conf;
        if (conf != nullptr) {
            portId = std::string(conf->serverId());
            goal = conf->questGoal();
        }
        SetDataDirty();
    }

private:
    const TRow* m_Conf = nullptr;
};

}  // namespace Fenmark::Game
