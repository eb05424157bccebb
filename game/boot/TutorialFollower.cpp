/*
 * Plays through the game's guides one tick at a time until none is left and the level map is idle.
 * Each Tick does the first thing that applies: release a held tap, run the first guide's player,
 * follow the current ask, wait for a running guide, or close a leftover panel. Most branches
 * return at once, so their order is the priority. A failure is kept as text in m_Problem.
 */
#include "game/boot/TutorialFollower.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/boot/BotGuideHooks.h"
#include "game/boot/BotTouch.h"
#include "game/core/UIID.h"

#include <utility>

namespace Fenmark::Game {

namespace {
constexpr int kPlayerLookFrames = 30;  // frames without an ask before the player moves on
constexpr int kAskLookFrames = 28;     // a new ask's hand and words are up (the bot acts at 30)

using BotTouch::IsMapIdle;
using BotTouch::IsPanelOpen;
using BotTouch::IsShownButton;
}  // namespace

TutorialFollower::TutorialFollower(std::function<bool()> closeOther) : m_CloseOther(std::move(closeOther)) {
    // The first guide gets its own player only if it is already running; otherwise ticks go
    // straight to the later guides.
    if (BotGuideHooks::IsTutorialRunning()) m_FirstGuide = std::make_unique<AutoPlayer>(1);
}

void TutorialFollower::Fail(std::string problem) { m_Problem = std::move(problem); }

void TutorialFollower::Tick() {
    if (isFinished()) return;
    m_IsAskShown = false;
    // A tap spans two ticks: TapButton presses, and the next tick releases at the same point
    // before doing anything else.
    if (m_HasPointerDown) {
        BotTouch::Release(m_PointerAt);
        m_HasPointerDown = false;
        return;
    }
    if (m_FirstGuide) {
        m_FirstGuide->Tick();
        if (!m_FirstGuide->isFinished()) return;
        if (m_FirstGuide->phase() == AutoPlayer::Phase::kFailed) return Fail("the first guide: " + m_FirstGuide->problem());
        // The player may report its end while the game still counts the tutorial as running; that
        // mismatch ends the run.
        if (BotGuideHooks::IsTutorialRunning()) return Fail("the first guide was not recorded finished");
        m_FirstGuide.reset();
        return;
    }
    // Counted only once the first guide is over, so its length does not use up this limit.
    if (++m_Frames > kMaxFrames) {
        return Fail(BotGuideHooks::IsAnyGuideLeft() ? "a guide did not end" : "the level map did not come back after the guides");
    }
    const BotGuideAct act = BotGuideHooks::CurrentAct();
    if (act.kind != BotGuideAct::Kind::kNone) {
        const void* node = act.node.Get();
        // The node's address serves only as the identity of the ask and is not dereferenced; a
        // different node restarts the count.
        if (node != m_AskNode) {
            m_AskNode = node;
            m_AskFrames = 0;
        }
        // Equality makes this true for a single tick per ask, the 28th, two before the bot acts.
        m_IsAskShown = ++m_AskFrames == kAskLookFrames;
        if (!m_Follower) m_Follower = std::make_unique<AutoPlayer>(1);
        m_Follower->Tick();
        m_IdleFrames = 0;
        return;
    }
    m_AskNode = nullptr;
    if (m_Follower) {
        m_Follower->Tick();  // its tap's release
        m_Follower.reset();
        return;
    }
    // A guide that has begun asks again soon (a step waits a moment, a page builds): the
    // player leaves its screen alone meanwhile.
    if (BotGuideHooks::IsGuideRunning()) {
        m_IdleFrames = 0;
        return;
    }
    // Ticks 1 to 29 without an ask return here and the 30th looks around, so a guide about to
    // begin has time to do so.
    if (++m_IdleFrames < kPlayerLookFrames) return;
    m_IdleFrames = 0;
    // The caller's closer goes first. If either closes or waits for something, the end is not
    // judged until another 30 quiet ticks have passed.
    if ((m_CloseOther && m_CloseOther()) || CloseWhatAStepLeft()) return;
    m_IsDone = !BotGuideHooks::IsAnyGuideLeft() && IsMapIdle();
}

bool TutorialFollower::TapButton(const char* path) {
    Engine::GameObject* button = Engine::GameObject::Find(path);
    Engine::Vector2 centre;
    // Returns false without pressing when the button is missing, not shown or has no screen
    // centre, so callers can try the next path.
    if (!IsShownButton(button) || !BotTouch::ScreenCentre(button->GetTransform(), centre)) return false;
    BotTouch::Press(centre);
    m_PointerAt = centre;
    m_HasPointerDown = true;
    return true;
}

// True means that a panel still needs time, even if nothing was tapped; false lets Tick judge
// whether the run is done.
bool TutorialFollower::CloseWhatAStepLeft() {
    for (const char* path : {"GetRewardPanel/Box/Close", "FriendsInfoPanel/Info/Box/Close", "StoneFriendPanel/Next",
                             "StoneSummonFinishPanel/Box/Close"}) {
        if (TapButton(path)) return true;
    }
    if (IsPanelOpen(UIID::StoneFriendPanel) || IsPanelOpen(UIID::StoneSummonFinishPanel)) return true;  // the reveal plays
    if (IsPanelOpen(UIID::StoneMainPanel)) {
        (void)TapButton("StoneMainPanel/Box/Close");  // shown once the altar has come in
        return true;
    }
    if (IsPanelOpen(UIID::ChooseFriendsPanel) || IsPanelOpen(UIID::TaskPanel) || IsPanelOpen(UIID::HomelandPanel)) {
        return TapButton("MenuBarPanel/Bar/Buttons/Chapter/Unselect/Bg");
    }
    return false;
}

}  // namespace Fenmark::Game
