/*
 * Moves a task entry from progress to completed to claimed and announces the steps through
 * SaveEvents. AddCurrent completes the entry when the goal is reached and has CheckTaskState
 * announce an open reward; RequestReward only sends the request, and GetReward records the claim.
 */
#include "game/save/TaskDataBase.h"

#include "engine/base/Value.h"
#include "framework/core/ServiceHooks.h"
#include "game/save/SaveCounter.h"
#include "game/save/SaveEvents.h"

namespace Fenmark::Game {

void TaskDataBase::ResetData() {
    completed = false;
    rewarded = false;
    current = 0;
    SetDataDirty();
}

float TaskDataBase::GetCurProgress() const {
    if (goal <= 0) return completed ? 1.f : 0.f;  // not bound to its row yet
    // The ratio is not capped: 15 of 10 gives 1.5.
    return static_cast<float>(current) / static_cast<float>(goal);
}

bool TaskDataBase::AddCurrent(int count) {
    if (count == 0) return false;
    current = SaveCounter::Add(current, count);
    bool hasCompleted = false;
    // Testing completed first makes the call return true only on the step that reaches the goal;
    // later progress still adds up.
    if (!completed && current >= goal) {
        completed = true;
        hasCompleted = true;
    }
    CheckTaskState();
    SetDataDirty();
    return hasCompleted;
}

void TaskDataBase::Complete() {
    completed = true;
    current = goal;
    SetDataDirty();
}

bool TaskDataBase::GetReward() {
    if (!completed) return false;
    // Set before the events go out, so a listener that asks CanReward already finds the reward
    // claimed.
    rewarded = true;
    SaveEvents::Send(EventID::OnTaskRedPoint);
    SaveEvents::Send(EventID::OnRefreshBottomMenuRedPoint, {Engine::Value(std::string("Task"))});
    SaveEvents::Send(EventID::OnTaskRefreshSort);
    SaveEvents::Send(EventID::OnTaskRewardVerified);
    // Analytics is optional; without a hook the claim goes through all the same.
    if (Halvern::IAnalyticsHook* analytics = Halvern::ServiceHooks::GetAnalytics()) {
        analytics->CustomEvent("Missionrewards", std::to_string(id));
    }
    SetDataDirty();
    return true;
}

void TaskDataBase::RequestReward() {
    if (completed) SaveEvents::Send(EventID::OnTaskRewardGet, {Engine::Value(portId)});
}

void TaskDataBase::CheckTaskState() {
    if (!CanReward()) return;
    SaveEvents::Send(EventID::OnTaskRedPoint, {Engine::Value(true)});
    SaveEvents::Send(EventID::OnRefreshBottomMenuRedPoint, {Engine::Value(std::string("Task"))});
}

}  // namespace Fenmark::Game
