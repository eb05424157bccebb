/*
 * Steers a scroll view onto whole cells with a small state machine that Update steps each frame.
 * The end of a drag leads to WAIT_V_SLOW after a fast fling, or straight to UPDATE_FOCUS; a scroll
 * request made while idle goes to UPDATE_FOCUS too. There UpdateFocus sets a velocity toward the
 * target cell until the content is close enough, then StopOnId returns to IDLE and fires
 * OnReachCell, which also refreshes the arrows. The content's anchored position is the one source
 * for the current cell.
 */
#include "framework/ui/ScrollRectController.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/ScrollRectExtend.h"

#include <algorithm>
#include <cmath>

namespace Glimmerhat {

void ScrollRectController::Awake() { mScrollRect = GetComponent<ScrollRectExtend>(); }

void ScrollRectController::Start() {
    if (ScrollRectExtend* scroll = mScrollRect.Get()) {
        scroll->onDragEventListenerSp = Engine::Delegate<void(bool)>(this, &ScrollRectController::OnDragEvent);
    }
    // The arrows follow the same event that outside listeners get, so they change when a cell is
    // reached and not while the view moves.
    OnReachCell.Add(this, &ScrollRectController::UpdateArrows);
    if (Engine::GameObject* back = mBackArrow.Get()) back->SetActive(false);
}

void ScrollRectController::OnDestroy() {
    ScrollRectExtend* scroll = mScrollRect.Get();
    // The slot holds one listener, so it is cleared only while it still points here; a listener
    // set by other code stays.
    if (scroll && scroll->onDragEventListenerSp == Engine::Delegate<void(bool)>(this, &ScrollRectController::OnDragEvent)) {
        scroll->onDragEventListenerSp = nullptr;
    }
}

Engine::RectTransform* ScrollRectController::mContent() const {
    const ScrollRectExtend* scroll = mScrollRect.Get();
    return scroll ? scroll->GetContent() : nullptr;
}

Engine::RectTransform* ScrollRectController::mViewport() const {
    const ScrollRectExtend* scroll = mScrollRect.Get();
    return scroll ? scroll->GetViewRect() : nullptr;
}

bool ScrollRectController::IsHorizontal() const {
    const ScrollRectExtend* scroll = mScrollRect.Get();
    return scroll && scroll->GetHorizontal();
}

// One cell plus its spacing along the scroll axis. The same number is the distance between cells,
// the speed below which steering may begin, and the base of the stopping tolerance.
float ScrollRectController::mVelocityThreshold() const {
    return IsHorizontal() ? mCellSize.x + mSpacing.x : mCellSize.y + mSpacing.y;
}

float ScrollRectController::VelocityMagnitude() const {
    const ScrollRectExtend* scroll = mScrollRect.Get();
    if (!scroll) return 0.f;
    const Engine::Vector2 v = scroll->GetVelocity();
    return std::sqrt(v.x * v.x + v.y * v.y);
}

int ScrollRectController::CurrentId() const {
    const Engine::RectTransform* content = mContent();
    const float step = mVelocityThreshold();
    // A step of zero or less would break the division below, so such a view reports cell 0.
    if (!content || step <= 0.f) return 0;
    const Engine::Vector2 anchored = content->GetAnchoredPosition();
    // Content moves left (x falls) or up (y rises) as the view advances, so only x changes sign.
    // With a step of 240, x = -500 gives 500 / 240 = 2.08, which is cell 2.
    const float offset = IsHorizontal() ? -anchored.x : anchored.y;
    const int id = static_cast<int>(std::nearbyint(offset / step));  // halves to even
    return std::clamp(id, 0, MaxId());
}

int ScrollRectController::MaxId() const {
    const Engine::RectTransform* content = mContent();
    const Engine::RectTransform* viewport = mViewport();
    const float c = mVelocityThreshold();
    // Cells of no size have no last cell to find: the view has one cell.
    if (!content || !viewport || c <= 0.f) return 0;
    const bool horizontal = IsHorizontal();
    const Engine::Vector2 viewSize = viewport->GetRect().size();
    const Engine::Vector2 contentSize = content->GetRect().size();
    // What the viewport has left over beyond one cell is margin in the content's length, not a
    // cell, and is taken off before counting.
    float a = (horizontal ? viewSize.x : viewSize.y) - c;
    if (a > 0.f) a = std::fmod(a, c);
    const float length = horizontal ? contentSize.x : contentSize.y;
    // With a viewport of 300, a step of 240 and a content length of 1260, the margin is 60 and
    // (1260 - 60) / 240 = 5 cells, so the last index is 4. The 0.1 keeps a quotient such as 4.9999
    // from being cut to 4.
    return std::max(0, static_cast<int>(std::trunc((length - a) / c + 0.1f)) - 1);
}

// A pending request wins over the nearest cell until CurrentId equals it, and is then cleared
// here. As CurrentId rounds, that happens about half a cell before the content arrives; from there
// the nearest cell is the same one.
int ScrollRectController::CalculateNearestTargetId() {
    const int current = CurrentId();
    if (mForceTargetId >= 0) {
        if (mForceTargetId != current) return mForceTargetId;
        mForceTargetId = -1;  // reached
    }
    return current;
}

void ScrollRectController::OnDragEvent(bool isBegin) {
    if (isBegin) {
        // Idle during the drag, so that Update does not steer against the pointer.
        mState = FocusState::IDLE;
        return;
    }
    // With a step of 240, a release at speed 500 waits for the fling to slow, and one at 100 is
    // steered from the next Update.
    mState = VelocityMagnitude() > mVelocityThreshold() ? FocusState::WAIT_V_SLOW : FocusState::UPDATE_FOCUS;
}

void ScrollRectController::Update() {
    switch (mState) {
        case FocusState::UPDATE_FOCUS: UpdateFocus(); break;
        case FocusState::WAIT_V_SLOW:
            if (VelocityMagnitude() < mVelocityThreshold()) mState = FocusState::UPDATE_FOCUS;
            break;
        case FocusState::IDLE: break;
    }
}

// One steering step per frame. The velocity is set anew from the remaining distance each time, so
// the content slows as it nears the cell.
void ScrollRectController::UpdateFocus() {
    ScrollRectExtend* scroll = mScrollRect.Get();
    Engine::RectTransform* content = mContent();
    if (!scroll || !content) {
        mState = FocusState::IDLE;
        return;
    }
    const bool horizontal = IsHorizontal();
    const int id = CalculateNearestTargetId();
    // Anchored rather than local coordinates, so that the target cells line up with
    // CurrentId whatever the viewport's pivot (the two agree for the usual Left/Top set-up).
    Engine::Vector2 local = content->GetAnchoredPosition();
    if (horizontal) {
        const float target = -(mCellSize.x + mSpacing.x) * static_cast<float>(id);
        const float d = target - local.x;
        // The tolerance is one hundredth of a step, 2.4 units for a step of 240; inside it the
        // content is put exactly on the cell.
        if (std::fabs(d) < mDeltaPosThreshold()) {
            StopOnId(id);
            local.x = target;
            content->SetAnchoredPosition(local);
            return;
        }
        // With 120 units still to go to the left, d is -120 and the velocity -1200.
        scroll->SetVelocity({mRatioV * d, 0.f});
        KickMove(d < 0.f);
        return;
    }
    const float target = (mCellSize.y + mSpacing.y) * static_cast<float>(id);
    const float d = target - local.y;
    if (std::fabs(d) < mDeltaPosThreshold()) {
        StopOnId(id);
        local.y = target;
        content->SetAnchoredPosition(local);
        return;
    }
    scroll->SetVelocity({0.f, mRatioV * d});
    // The test is the reverse of the horizontal one, because y grows toward later cells.
    KickMove(d > 0.f);
}

// Shifts the content directly by a fixed nudge in the direction of travel, in addition to any
// velocity.
void ScrollRectController::KickMove(bool toNext) {
    Engine::RectTransform* content = mContent();
    if (!content) return;
    Engine::Vector2 anchored = content->GetAnchoredPosition();
    if (IsHorizontal()) {
        anchored.x += toNext ? -Epsinol : Epsinol;
    } else {
        anchored.y += toNext ? Epsinol : -Epsinol;
    }
    content->SetAnchoredPosition(anchored);
}

void ScrollRectController::StopOnId(int id) {
    // Idle is set before the event, so that a listener which requests another cell puts the state
    // back to UPDATE_FOCUS and the request outlives this stop.
    mState = FocusState::IDLE;
    OnReachCell(id);
    if (ScrollRectExtend* scroll = mScrollRect.Get()) scroll->StopMovement();
}

void ScrollRectController::UpdateArrows(int id) {
    if (Engine::GameObject* back = mBackArrow.Get()) back->SetActive(id > 0);
    // MaxId is worked out from the content's size at this moment, so arrows set before cells are
    // added or removed stay as they were until the next call.
    if (Engine::GameObject* next = mNextArrow.Get()) next->SetActive(id < MaxId());
}

void ScrollRectController::Request(int targetId, bool toNext) {
    mForceTargetId = targetId;
    if (mState != FocusState::IDLE) return;  // a moving view picks the request up on its next step
    mState = FocusState::UPDATE_FOCUS;
    KickMove(toNext);
}

void ScrollRectController::ScrollBack() {
    // Counted from the cell in view and not from a pending request: two quick calls at cell 3 both
    // ask for cell 2.
    const int current = CurrentId();
    if (current > 0) Request(current - 1, false);
}

void ScrollRectController::ScrollNext() {
    const int current = CurrentId();
    if (current < MaxId()) Request(current + 1, true);
}

void ScrollRectController::ScrollToCell(int targetId) {
    const int current = CurrentId();
    if (targetId == current) {
        // Nothing has to move, so OnReachCell does not fire; only the arrows are refreshed, which
        // helps after the number of cells has changed.
        UpdateArrows(current);
        return;
    }
    if (targetId >= 0 && targetId <= MaxId()) Request(targetId, current < targetId);
}

void ScrollRectController::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ScrollRectController>()
        .Field("mBackArrow", &ScrollRectController::mBackArrow)
        .Field("mNextArrow", &ScrollRectController::mNextArrow)
        .Field("mCellSize", &ScrollRectController::mCellSize)
        .Field("mSpacing", &ScrollRectController::mSpacing);
}

}  // namespace Glimmerhat
