/*
 * Turns the task reports on the global event bus into progress of one daily task. RegisterHandler
 * stores the task and starts listening; each report then reaches OnEventTrigger, which lets
 * CountFor decide whether it concerns the task and how much it adds. Only a counted report changes
 * the task and is announced to the rest of the game.
 */
#include "game/save/DailyTaskHandler.h"

#include "engine/base/EnumNames.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "game/core/EventID.h"
#include "game/save/DailyTaskData.h"
#include "game/save/SaveEvents.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>

namespace Fenmark::Game {
namespace {

// An argument read as a whole integer: a number as sent, or its text.
std::optional<int> IntOf(const Engine::Value& value) {
    // A value that is not already an integer is parsed from its text, which must be used up
    // completely: "12" gives 12, while "12x", an empty text or a number too large for int gives
    // none.
    int n = 0;
    if (value.TryGet(n)) return n;
    const std::string text = value.ToString();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

}  // namespace

void DailyTaskHandler::RegisterEvent() {
    if (m_Registered) return;
    // The flag takes the result of Register, so after a false result a later call tries again.
    m_Registered = Halvern::EventSystem::S().Register(EventID::OnTaskTrigger,
                                                      Halvern::OnEvent(this, &DailyTaskHandler::OnEventTrigger));
}

void DailyTaskHandler::UnRegisterEvent() {
    if (!m_Registered) return;
    m_Registered = false;
    Halvern::EventSystem::S().UnRegister(EventID::OnTaskTrigger,
                                         Halvern::OnEvent(this, &DailyTaskHandler::OnEventTrigger));
}

void DailyTaskHandler::RegisterHandler(DailyTaskData* recorder) {
    m_Recorder = recorder;
    RegisterEvent();
}

std::optional<int> DailyTaskHandler::CountFor(const TaskDataBase& task, const Halvern::EventParam& args,
                                              const char* missingParamError) {
    if (args.empty()) return std::nullopt;
    const std::string kind = args[0].ToString();
    if (kind != Engine::EnumName(task.GetTaskType())) return std::nullopt;
    int count = 1;
    // A report of the kind alone counts 1 and [kind, 3] counts 3; an unreadable count drops the
    // whole report instead of falling back to 1.
    if (args.size() >= 2) {
        const std::optional<int> sent = IntOf(args[1]);
        if (!sent) {
            Halvern::Log::w("DailyTaskHandler: report {0} has the count \"{1}\", not a whole number; it is ignored",
                            kind, args[1].ToString());
            return std::nullopt;
        }
        count = *sent;
    }
    const Enum_TaskSubType subType = task.GetSubType();
    // For a Specific task with parameter 7, [kind, 2, "Specific", 7] adds 2 and the same report
    // with 8 adds nothing. Tasks of other sub-types ignore everything after the count.
    if (subType == Enum_TaskSubType::Specific) {
        if (args.size() < 3) return std::nullopt;
        const std::string marker = args[2].ToString();
        if (marker != Engine::EnumName(subType)) return std::nullopt;
        if (args.size() == 3) {
            Halvern::Log::e(missingParamError, kind, marker);
            return std::nullopt;
        }
        const std::optional<int> param = IntOf(args[3]);
        if (!param || *param != task.GetTaskParam()) return std::nullopt;
    }
    return count;
}

void DailyTaskHandler::OnEventTrigger(int /*key*/, const Halvern::EventParam& args) {
    if (m_Recorder == nullptr || args.empty()) return;
    DailyTaskData* task = m_Recorder;
    const std::optional<int> count = CountFor(*task, args);
    if (!count) return;
    task->AddCurrent(*count);
    // The aliasing constructor with an empty owner makes a shared_ptr that points at the task
    // without owning it, so a receiver must not keep it beyond the task's life.
    SaveEvents::Send(EventID::OnTaskChecked,
                     {Engine::Value(std::shared_ptr<DailyTaskData>(std::shared_ptr<void>(), task))});
}

}  // namespace Fenmark::Game
