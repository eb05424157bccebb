#pragma once

#include "framework/core/OnEvent.h"

#include <optional>

namespace Fenmark::Game {

class DailyTaskData;
class TaskDataBase;

// The progress listener of one daily task: counts the EventID::OnTaskTrigger reports of the
// task's kind. Arguments of a report: [kind, count, sub-type, parameter], only the kind
// required; a task of sub-type Specific counts only reports marked "Specific" for its
// parameter. Main thread.
class DailyTaskHandler {
public:
    DailyTaskHandler() = default;
    DailyTaskHandler(const DailyTaskHandler&) = delete;
    DailyTaskHandler& operator=(const DailyTaskHandler&) = delete;
    // A handler never outlives its listener registration.
    virtual ~DailyTaskHandler() { UnRegisterEvent(); }

    // Listens to EventID::OnTaskTrigger on the global bus / stops listening.
    virtual void RegisterEvent();
    virtual void UnRegisterEvent();
    virtual void LoadCurrentNum() {}
    // Counts one report for the task, then sends EventID::OnTaskChecked with [the task].
    virtual void OnEventTrigger(int key, const Halvern::EventParam& args);

    // Counts for that task from now on.
    void RegisterHandler(DailyTaskData* recorder);
    void UnRegisterHandler() { UnRegisterEvent(); }

    // The count the report adds to the task (0 included), or none when the task does not
    // count it: another kind, another target, or a Specific report without its parameter
    // (logged with missingParamError, a format of the kind and the marker).
    [[nodiscard]] static std::optional<int> CountFor(const TaskDataBase& task, const Halvern::EventParam& args,
                                                     const char* missingParamError = kMissingTaskParamError);
    static constexpr const char* kMissingTaskParamError = "缺少要完成的任务{0}-{1}所需要指定的Param，请检查代码";

protected:
    DailyTaskData* m_Recorder = nullptr;

private:
    friend class DailyTaskData;  // follows its task when the save's list moves it
    bool m_Registered = false;
};

}  // namespace Fenmark::Game
