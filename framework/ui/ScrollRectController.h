#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class ComponentRegistry;
}

namespace Glimmerhat {

class ScrollRectExtend;

// Makes the scroll view on its object settle on whole cells after the player lets go:
// waits for a fling to slow down, then steers the content onto the nearest (or the
// requested) cell and reports it. Optional back and next arrows show whether there is a
// cell before or after. Owned by its scene object; main thread only.
class ScrollRectController : public Engine::Behaviour {
public:
    enum class FocusState { IDLE = 0, WAIT_V_SLOW = 1, UPDATE_FOCUS = 2 };

    static constexpr float Epsinol = 2.f;   // the nudge of a kick, in units
    static constexpr float mRatioV = 10.f;  // steering velocity per unit of remaining distance

    // Told the cell index whenever the view settles.
    Engine::Event<int> OnReachCell;

    // --- cells
    [[nodiscard]] int CurrentId() const;
    [[nodiscard]] int MaxId() const;
    [[nodiscard]] Engine::Vector2 CellSize() const { return mCellSize; }
    void SetCellSize(Engine::Vector2 size) { mCellSize = size; }
    void SetSpacing(Engine::Vector2 spacing) { mSpacing = spacing; }
    void SetArrows(Engine::GameObject* back, Engine::GameObject* next) {
        mBackArrow = back;
        mNextArrow = next;
    }
    [[nodiscard]] FocusState state() const { return mState; }
    [[nodiscard]] int forceTargetId() const { return mForceTargetId; }
    [[nodiscard]] Engine::RectTransform* mContent() const;
    [[nodiscard]] Engine::RectTransform* mViewport() const;
    [[nodiscard]] float mVelocityThreshold() const;
    [[nodiscard]] float mDeltaPosThreshold() const { return 0.01f * mVelocityThreshold(); }

    // --- requests (ignored outside 0 ... MaxId)
    void ScrollBack();
    void ScrollNext();
    void ScrollToCell(int targetId);
    [[nodiscard]] int CalculateNearestTargetId();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool IsHorizontal() const;
    [[nodiscard]] float VelocityMagnitude() const;
    void OnDragEvent(bool isBegin);
    void UpdateFocus();
    void KickMove(bool toNext);
    void StopOnId(int id);
    void UpdateArrows(int id);
    void Request(int targetId, bool toNext);

    FocusState mState = FocusState::IDLE;
    Engine::Ref<ScrollRectExtend> mScrollRect;
    Engine::Ref<Engine::GameObject> mBackArrow;
    Engine::Ref<Engine::GameObject> mNextArrow;
    Engine::Vector2 mCellSize{240.f, 320.f};
    Engine::Vector2 mSpacing;
    int mForceTargetId = -1;
};

}  // namespace Glimmerhat
