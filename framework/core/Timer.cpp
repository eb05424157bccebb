/*
 * Runs timed callbacks from two min-heaps ordered by due time, one per clock. Posting takes an
 * item from the object pool, registers it in a static id map that owns it, and puts its raw
 * pointer in a heap; a pass samples both clocks and then fires or discards items from the top.
 * Cancelling only marks an item, so it keeps its heap slot and its id until it surfaces. An item
 * has to leave its heap before it leaves the map, or the heap would hold a dangling pointer.
 */
#include "framework/core/Timer.h"

#include "engine/base/WallClock.h"
#include "engine/scene/Time.h"
#include "framework/core/ERunner.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/ObjectPool.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Halvern {

// ---------------------------------------------------------------- TimeItem

int Timer::TimeItem::s_NextID = 0;

Timer::TimeItem::ItemMap& Timer::TimeItem::TimeItemMap() {
    // Never destroyed: a timer torn down during static teardown still finds its items.
    static auto* s_TimeItemMap = new ItemMap();
    return *s_TimeItemMap;
}

Timer::TimeItem* Timer::TimeItem::Allocate(Run<int> callback, float delayTime, int repeatCount) {
    std::unique_ptr<TimeItem> item = ObjectPool<TimeItem>::S().Allocate();
    if (!item) {
        Log::e("Timer: the item pool refused a new item");
        return nullptr;
    }
    item->Set(std::move(callback), delayTime, repeatCount);
    TimeItem* raw = item.get();
    // The map owns the item from here on; the raw pointer stays good until Unregister takes it
    // out.
    TimeItemMap()[raw->m_ID] = std::move(item);
    return raw;
}

void Timer::TimeItem::Set(Run<int> callback, float delayTime, int repeatCount) {
    m_CallbackTick = 0;
    m_Callback = std::move(callback);
    m_DelayTime = delayTime;
    m_RepeatCount = repeatCount;
    m_ID = ++s_NextID;
}

Timer::TimeItem* Timer::TimeItem::GetTimeItemByID(int id) {
    const ItemMap& map = TimeItemMap();
    const auto it = map.find(id);
    return it == map.end() ? nullptr : it->second.get();
}

std::unique_ptr<Timer::TimeItem> Timer::TimeItem::Unregister(int id) {
    ItemMap& map = TimeItemMap();
    const auto it = map.find(id);
    if (it == map.end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the item along with its entry.
    std::unique_ptr<TimeItem> item = std::move(it->second);
    map.erase(it);
    return item;
}

void Timer::TimeItem::Recycle2Cache() {
    // The local owner keeps this object alive once the map entry is gone. After the move into the
    // pool no member may be touched.
    std::unique_ptr<TimeItem> self = Unregister(m_ID);
    if (!self) return;  // not live: nothing owns it here
    ObjectPool<TimeItem>::S().Recycle(std::move(self));
}

void Timer::TimeItem::OnTimeTick() {
    if (!m_Callback.IsEmpty()) {
        ++m_CallbackTick;
        // A failing callback stops here, so its item is re-posted or recycled as usual
        // (the auto-save and the day checker keep running).
        ERunner::Run(m_Callback, m_CallbackTick);
    }
    // A count of 3 goes 2, 1, 0 and so fires three times. A negative count is left alone, so
    // NeedRepeat stays true.
    if (m_RepeatCount > 0) --m_RepeatCount;
}

void Timer::TimeItem::Cancel() {
    if (!m_IsEnable) return;
    m_IsEnable = false;
    m_Callback = nullptr;
}

void Timer::TimeItem::OnCacheReset() {
    m_Callback = nullptr;
    m_CallbackTick = 0;
    m_HeapIndex = 0;
    m_IsEnable = true;
    // The pool owns the item now; Recycle2Cache took it out of the live map before handing it
    // over, so the map never still holds what the pool resets.
    m_ID = -1;
}

// ---------------------------------------------------------------- Timer

void Timer::OnSingletonInit() {
    m_UnScaleTimeHeap.Clear();
    m_ScaleTimeHeap.Clear();
    // Sampled before posting, so the day checker's due time is counted from the real clock and not
    // from the initial -1.
    SampleClocks();
    m_LastDay4Year = TodayDayOfYear();
    Post2Really(Run<int>(this, &Timer::OnPassDayEvent), kDayCheckSeconds, -1);
}

void Timer::Update() {
    SampleClocks();
    FireDue(m_UnScaleTimeHeap, m_CurrentUnScaleTime);
    FireDue(m_ScaleTimeHeap, m_CurrentScaleTime);
}

void Timer::OnDestroy() { ResetMgr(); }

void Timer::SampleClocks() {
    m_CurrentUnScaleTime = Engine::Time::GetUnscaledTime();
    m_CurrentScaleTime = Engine::Time::GetTime();
}

// The item is popped before its callback runs, so the callback may post to this heap or cancel its
// own item. That is why isEnable is read again afterwards.
void Timer::FireDue(BinaryHeap<TimeItem>& heap, float now) {
    while (TimeItem* item = heap.Top()) {
        if (!item->isEnable()) {
            heap.Pop();
            item->Recycle2Cache();
            continue;
        }
        // An item re-posted with period 0 is due exactly at now, fails this test and waits for the
        // next pass.
        if (!(item->sortScore() < now)) break;
        heap.Pop();
        item->OnTimeTick();
        // Lateness is not made up: a 1-second item due at 10.0 but fired at 10.3 is next due at
        // 11.3.
        if (item->isEnable() && item->NeedRepeat()) {
            // Counted from this pass; a negative period counts as 0 so a repeating item
            // fires at most once per pass instead of looping for ever.
            Schedule(heap, item, now, std::max(item->DelayTime(), 0.0f));
        } else {
            item->Recycle2Cache();
        }
    }
}

void Timer::Schedule(BinaryHeap<TimeItem>& heap, TimeItem* item, float now, float delay) {
    item->SetSortScore(now + delay);
    heap.Insert(item);
}

int Timer::Post2Really(Run<int> callback, float delay, int repeat) {
    TimeItem* item = TimeItem::Allocate(std::move(callback), delay, repeat);
    if (item == nullptr) return -1;
    Post2Really(item);
    return item->id();
}

int Timer::Post2Really(Run<int> callback, Engine::DateTime toTime) {
    constexpr std::int64_t kTicksPerSecond = 10000000;
    const std::int64_t difference = toTime.Ticks() - Engine::WallClock::NowTicks();
    float delay = 0.0f;
    if (difference <= -kTicksPerSecond) {
        Log::w("Timer Set Pass Time...");
    } else {
        // A moment 2.7 s ahead gives a delay of 2, so the call can come up to a second early. Less
        // than a second past gives 0 without a warning.
        delay = static_cast<float>(difference / kTicksPerSecond);  // whole seconds, toward zero
    }
    return Post2Really(std::move(callback), delay, 1);
}

void Timer::Post2Really(TimeItem* item) {
    if (item == nullptr) return;
    // Counted from the last sampled clock, not a fresh reading, so posts between two passes share
    // one base.
    Schedule(m_UnScaleTimeHeap, item, m_CurrentUnScaleTime, item->DelayTime());
}

int Timer::Post2Scale(Run<int> callback, float delay, int repeat) {
    TimeItem* item = TimeItem::Allocate(std::move(callback), delay, repeat);
    if (item == nullptr) return -1;
    Post2Scale(item);
    return item->id();
}

void Timer::Post2Scale(TimeItem* item) {
    if (item == nullptr) return;
    Schedule(m_ScaleTimeHeap, item, m_CurrentScaleTime, item->DelayTime());
}

bool Timer::Cancel(int id) {
    TimeItem* item = TimeItem::GetTimeItemByID(id);
    if (item == nullptr) return false;
    item->Cancel();
    // An item already cancelled but not yet discarded is still in the map, so cancelling it again
    // also gives true.
    return true;
}

void Timer::StartMgr() { SampleClocks(); }

void Timer::ResetMgr() {
    DropPending(m_UnScaleTimeHeap);
    DropPending(m_ScaleTimeHeap);
}

// Each item is popped first; the owner that Unregister returns is then discarded, which destroys
// the item.
void Timer::DropPending(BinaryHeap<TimeItem>& heap) {
    // Unregistered so their ids read as gone; dropped, not pooled.
    while (TimeItem* item = heap.Pop()) TimeItem::Unregister(item->id());
    heap.Clear();
}

void Timer::OnPassDayEvent(int /*tick*/) {
    const int today = TodayDayOfYear();
    // Only inequality is tested, so the step from 365 back to 1 at new year counts as a change
    // too.
    if (today == m_LastDay4Year) return;
    m_LastDay4Year = today;
    EventSystem::S().Send(EngineEventID::OnDateUpdate);
}

int Timer::TodayDayOfYear() { return Engine::WallClock::Now().DayOfYear(); }

}  // namespace Halvern
