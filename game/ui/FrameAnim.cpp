/*
 * Advances a frame index on a timer while mStartPlay is set and leaves the drawing to ShowFrame of
 * the derived form.
 */
#include "game/ui/FrameAnim.h"

#include "engine/scene/Time.h"

namespace Fenmark::Game {

void FrameAnim::Play(bool reverse) {
    mReverse = reverse;
    mStartPlay = true;
}

void FrameAnim::ResetAndStop() {
    if (!mSprites.empty()) ShowFrame(mSprites.front());
    mFrameIndex = 0;
    mStartPlay = false;
}

void FrameAnim::Start() {
    if (mAutoPlay) mStartPlay = true;
}

void FrameAnim::Finish(bool reversed) {
    mTimer = 0.0f;
    // Cleared before the callback runs, so a Play called from inside it stays in force.
    mStartPlay = false;
    if (cbOnSinglePlayFinished) cbOnSinglePlayFinished(reversed);
}

void FrameAnim::Update() {
    if (!mStartPlay) return;
    if (mSprites.empty()) {
        mStartPlay = false;  // nothing to show; a template without frames stays still
        return;
    }
    // The timer is tested before it grows: at 30 frames a second and 0.02 s per update it goes 0,
    // 0.02, 0.04, and the third update changes the frame.
    if (!(mTimer > 1.0f / mFrameRate)) {
        mTimer += Engine::Time::GetDeltaTime();
        return;
    }
    mFrameIndex += mReverse ? -1 : 1;
    const int count = static_cast<int>(mSprites.size());
    if (mLoop) {
        // With 4 frames, -1 becomes 3 going backward and 4 becomes 0 going forward.
        if (mFrameIndex < 0) mFrameIndex += count;
        mFrameIndex %= count;
    } else if (mReverse && mFrameIndex < 0) {
        Finish(true);
        return;
    } else if (!mReverse && mFrameIndex >= count) {
        Finish(false);
        return;
    }
    ShowFrame(mSprites[static_cast<std::size_t>(mFrameIndex)]);
    mTimer = 0.0f;
}

}  // namespace Fenmark::Game
