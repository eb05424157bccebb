/*
 * Passes task trigger reports from the event bus to one achievement record. RegisterHandler sets
 * the record before listening starts, and a flag keeps registration and removal paired however
 * often they are called.
 */
#include "game/save/AchievementHandler.h"

#include "engine/base/Value.h"
#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"
#include "game/save/AchievementData.h"
#include "game/save/DailyTaskHandler.h"
#include "game/save/SaveEvents.h"

#include <memory>
#include <optional>

namespace Fenmark::Game {

void AchievementHandler::RegisterEvent() {
    if (m_Registered) return;
    // Keeps the result of Register, so a refused registration can be tried again.
    m_Registered = Halvern::EventSystem::S().Register(EventID::OnTaskTrigger,
                                                      Halvern::OnEvent(this, &AchievementHandler::OnEventTrigger));
}

void AchievementHandler::UnRegisterEvent() {
    if (!m_Registered) return;
    m_Registered = false;
    Halvern::EventSystem::S().UnRegister(EventID::OnTaskTrigger,
                                         Halvern::OnEvent(this, &AchievementHandler::OnEventTrigger));
}

void AchievementHandler::RegisterHandler(AchievementData* recorder) {
    m_Recorder = recorder;
    RegisterEvent();
}

void AchievementHandler::OnEventTrigger(int /*key*/, const Halvern::EventParam& args) {
    if (m_Recorder == nullptr || args.empty()) return;
    AchievementData* record = m_Recorder;
    const std::optional<int> count =
        DailyTaskHandler::CountFor(*record, args, "缺少要完成的成就{0}-{1}所需要指定的Param，请检查代码");
    // No count means the report is not for this line, and nothing is sent.
    if (!count) return;
    record->AddCurrent(*count);
    // The shared_ptr has an empty owner: it points at the record without owning or deleting it, so
    // a receiver must not keep it beyond the record's life.
    SaveEvents::Send(EventID::OnAchievementChecked,
                     {Engine::Value(std::shared_ptr<AchievementData>(std::shared_ptr<void>(), record))});
}

}  // namespace Fenmark::Game
