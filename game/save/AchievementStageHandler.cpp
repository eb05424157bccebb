/*
 * Turns experience events into AddExp calls on one stage record. Each registered listener receives
 * the same event and drops it unless the type named in the first argument is its record's own. The
 * registered flag keeps registering and unregistering paired.
 */
#include "game/save/AchievementStageHandler.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Value.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/save/AchievementStageData.h"
#include "game/save/SaveEvents.h"

#include <charconv>
#include <string>

namespace Fenmark::Game {
namespace {

// The amount as sent (a number or its text); 0 for anything else, which adds nothing.
int AmountOf(const Engine::Value& value) {
    int n = 0;
    if (value.TryGet(n)) return n;
    const std::string text = value.ToString();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text has to be a number in range: "12" gives 12, while "12a", "+5" and an empty
    // text give 0.
    return error == std::errc() && end == text.data() + text.size() ? n : 0;
}

}  // namespace

void AchievementStageHandler::RegisterEvent() {
    if (m_Registered) return;
    m_Registered = Halvern::EventSystem::S().Register(
        EventID::OnAchievementStageTrigger, Halvern::OnEvent(this, &AchievementStageHandler::OnEventTrigger));
}

void AchievementStageHandler::UnRegisterEvent() {
    if (!m_Registered) return;
    m_Registered = false;
    Halvern::EventSystem::S().UnRegister(EventID::OnAchievementStageTrigger,
                                         Halvern::OnEvent(this, &AchievementStageHandler::OnEventTrigger));
}

void AchievementStageHandler::RegisterHandler(AchievementStageData* record) {
    // Set before registering, because OnEventTrigger ignores events while there is no record.
    m_DataRecord = record;
    RegisterEvent();
}

void AchievementStageHandler::OnEventTrigger(int /*key*/, const Halvern::EventParam& args) {
    if (m_DataRecord == nullptr || args.empty()) return;
    Enum_AchievementMainType type = Enum_AchievementMainType::None;
    if (!Engine::EnumParse(args[0].ToString(), type)) return;
    // An unbound record reports type 0, so the row is checked first to keep that 0 from matching a
    // real value.
    if (m_DataRecord->GetMainConf() == nullptr || static_cast<int>(type) != m_DataRecord->GetAchivType()) return;
    int amount = 0;
    if (args.size() >= 2) {
        amount = AmountOf(args[1]);
    } else {
        // The amount stays 0, which AddExp ignores, but the checked event below is still sent.
        Halvern::Log::e("缺少需要增加的经验值参数");
    }
    m_DataRecord->AddExp(amount);
    SaveEvents::Send(EventID::OnAchievementStageChecked);
}

}  // namespace Fenmark::Game
