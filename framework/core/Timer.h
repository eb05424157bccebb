#pragma once

#include "engine/base/DateTime.h"
#include "framework/core/FrameOrder.h"
#include "framework/core/BinaryHeap.h"
#include "framework/core/ICacheAble.h"
#include "framework/core/Run.h"
#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"

#include <memory>
#include <unordered_map>

namespace Halvern {

// The framework's one timer service: callbacks after a delay, once, n times or for
// ever, on real time (unscaled) or game time (scaled). Once per frame it fires every
// item whose due time is strictly before the clock sampled at the start of the pass,
// real-time items first. A failing callback is logged and its item goes on as usual.
// Also runs the day checker that sends EngineEventID::OnDateUpdate. Main thread only.
class Timer : public TComponentSingleton<Timer> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kTimer;  // "[Tools]/Timer"
    static constexpr int kExecutionOrder = FrameOrder::kTimer;
    static constexpr float kDayCheckSeconds = 60.0f;

    // One pending callback. Pooled; the live items are owned by the id map from
    // Allocate until Recycle2Cache. Ids start at 1, are shared by both clocks and are
    // never reused.
    class TimeItem : public IBinaryHeapElement<TimeItem>, public ICacheAble {
    public:
        TimeItem() = default;

        // --- life
        // An item from the pool, set up and registered under a new id.
        static TimeItem* Allocate(Run<int> callback, float delayTime, int repeatCount);
        [[nodiscard]] static TimeItem* GetTimeItemByID(int id);
        // Back to the pool; only for an item that sits in no heap.
        void Recycle2Cache();

        // --- firing
        // Calls the callback (guarded) with the new tick count, then counts a firing down.
        void OnTimeTick();
        [[nodiscard]] bool NeedRepeat() const { return m_RepeatCount != 0; }
        // Disables the item and drops its callback; it stays in its heap until it reaches the top.
        void Cancel();
        [[nodiscard]] float DelayTime() const { return m_DelayTime; }
        [[nodiscard]] const Run<int>& callback() const { return m_Callback; }
        [[nodiscard]] bool isEnable() const { return m_IsEnable; }
        [[nodiscard]] int id() const { return m_ID; }
        [[nodiscard]] int repeatCount() const { return m_RepeatCount; }
        [[nodiscard]] int callbackTick() const { return m_CallbackTick; }

        // --- heap element
        [[nodiscard]] float sortScore() const override { return m_SortScore; }
        void SetSortScore(float sortScore) { m_SortScore = sortScore; }
        void SetHeapIndex(int index) override { m_HeapIndex = index; }
        void RebuildHeap(BinaryHeap<TimeItem>& heap) override { heap.RebuildAtIndex(m_HeapIndex); }

        // --- pool
        void OnCacheReset() override;
        [[nodiscard]] bool cacheFlag() const override { return m_IsCache; }
        void SetCacheFlag(bool flag) override { m_IsCache = flag; }

        // --- tests
        [[nodiscard]] static int LiveCount() { return static_cast<int>(TimeItemMap().size()); }

    private:
        friend class Timer;
        using ItemMap = std::unordered_map<int, std::unique_ptr<TimeItem>>;
        static ItemMap& TimeItemMap();
        // Tick 0, stores the values, takes the next id.
        void Set(Run<int> callback, float delayTime, int repeatCount);
        // Takes a live item out of the id map without recycling it.
        static std::unique_ptr<TimeItem> Unregister(int id);

        static int s_NextID;              // last id handed out; ids start at 1
        float m_DelayTime = 0.0f;         // delay, and the period of a repeating item
        bool m_IsEnable = true;           // false once cancelled
        int m_RepeatCount = 0;            // firings still to come; negative: for ever
        float m_SortScore = 0.0f;         // due time on the item's clock
        Run<int> m_Callback;              // called with the tick count
        int m_CallbackTick = 0;           // calls since the item was set
        int m_HeapIndex = 0;
        bool m_IsCache = false;
        int m_ID = -1;                    // -1 while not live
    };

    // --- posting (the id names the item for Cancel)
    // Real time: the first call after `delay` seconds, then every `delay`; `repeat`
    // calls in all, negative for ever, 0 the same as 1.
    int Post2Really(Run<int> callback, float delay, int repeat = 1);
    // Real time, once, at a local date and time (whole seconds from now; a time a
    // second or more past warns and fires on the next pass).
    int Post2Really(Run<int> callback, Engine::DateTime toTime);
    void Post2Really(TimeItem* item);
    // Game time: slows, speeds up and stops with the time scale.
    int Post2Scale(Run<int> callback, float delay, int repeat = 1);
    void Post2Scale(TimeItem* item);
    // False when no live item has that id (never issued, or fired for the last time).
    bool Cancel(int id);

    // --- clocks as sampled at the start of the last pass
    [[nodiscard]] float currentUnScaleTime() const { return m_CurrentUnScaleTime; }
    [[nodiscard]] float currentScaleTime() const { return m_CurrentScaleTime; }

    // --- management
    void StartMgr();
    // Drops every pending item (they are unregistered, not pooled).
    void ResetMgr();
    void Dump() {}
    [[nodiscard]] int PendingCount() const { return m_UnScaleTimeHeap.Count() + m_ScaleTimeHeap.Count(); }

protected:
    void OnSingletonInit() override;
    void Update() override;
    // Pending items go with their timer, so their ids read as gone.
    void OnDestroy() override;

private:
    void SampleClocks();
    void OnPassDayEvent(int tick);
    static void FireDue(BinaryHeap<TimeItem>& heap, float now);
    static void Schedule(BinaryHeap<TimeItem>& heap, TimeItem* item, float now, float delay);
    static int TodayDayOfYear();
    void DropPending(BinaryHeap<TimeItem>& heap);

    BinaryHeap<TimeItem> m_UnScaleTimeHeap{128, eBinaryHeapSortMode::kMin};  // real-time items
    BinaryHeap<TimeItem> m_ScaleTimeHeap{128, eBinaryHeapSortMode::kMin};    // game-time items
    float m_CurrentUnScaleTime = -1.0f;
    float m_CurrentScaleTime = -1.0f;
    int m_LastDay4Year = 0;  // day of the year (1-366) the day checker saw last
};

}  // namespace Halvern
