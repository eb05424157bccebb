#pragma once

#include "engine/base/Math.h"

#include <string>

namespace Fenmark::Game {

// A player bot for headless runs and balance checks: from the home screen (or the level map,
// where the last bot left it; or a fight already entered, which it plays) it opens a level's
// entry panel and enters as a player does, plays the board with the board's own hint search
// (casting a hero's skill whenever its energy is full; a coin box's popup collected after a
// look, the board untouched meanwhile), closes the result panel and is done once the level
// map is back. Tick() once per frame from whatever steps the frames. Main thread only.
// While the tutorial runs (BotGuideHooks) the bot follows it as a new player does: it taps
// the node a step forces or points at, touches the pointed group or booster, pages through
// the intro story and plays every fight the tutorial leads into; on its own it only plays
// the board and closes a lost fight's panel, and it is done once the tutorial has let it
// back onto the level map.
class AutoPlayer {
public:
    enum class Phase { kHome, kLevelMap, kBattle, kResult, kDone, kFailed };

    struct Result {
        bool isWin = false;
        int stars = 0;
        int turns = 0;             // moves the bot made on the board
        float gameSeconds = 0.f;   // game time from the fight's first turn to its end
    };

    static constexpr float kMaxFightSeconds = 1800.f;  // a fight that lasts longer is given up as lost
    static constexpr int kResultLookFrames = 45;       // the bot looks at the result before leaving
    // The frame step for seeded runs: a binary fraction, so the game clock's float sums are
    // exact and a fight takes the same frames whenever it starts (a boot's length varies with
    // its reading threads; a sixtieth of a second would round differently at each start time).
    static constexpr float kFrameSeconds = 1.f / 64.f;

    explicit AutoPlayer(int levelId);

    void Tick();

    [[nodiscard]] Phase phase() const { return m_Phase; }
    [[nodiscard]] bool isFinished() const { return m_Phase == Phase::kDone || m_Phase == Phase::kFailed; }
    // True on the frame the bot reached a new screen (a screenshot moment).
    [[nodiscard]] bool hasEnteredPhase() const { return m_HasEnteredPhase; }
    [[nodiscard]] const Result& result() const { return m_Result; }
    // The result panel shows its outcome whole (the win's stars revealed, the loss's box up).
    [[nodiscard]] bool isResultShown() const { return m_ResultShownFrames >= 0; }
    // The current phase's screen is up: the home screen, the map with the level's entry panel,
    // the fight running, the result shown whole.
    [[nodiscard]] bool isScreenShown() const;
    [[nodiscard]] const std::string& problem() const { return m_Problem; }
    // "level <id>: win|loss, <n> stars, <n> turns, <s> s game time"
    [[nodiscard]] std::string Summary() const;
    [[nodiscard]] static const char* PhaseName(Phase phase);

private:
    void Enter(Phase phase);
    void Fail(std::string problem);
    void TickHome();
    void TickLevelMap();
    void TickBattle();
    void TickResult();
    // A coin box's popup, open over the fight: collected after a look; true while it is open.
    bool TickCoinBox();
    // One skill cast or one group cleared, when the board takes a touch; true when it acted.
    bool TryCastSkill();
    bool TryClearGroup();
    // The tutorial's ask, before the bot's own play: true while the bot follows it (looks at
    // the asked target, taps or touches it, lets the tap end).
    bool TickGuide();
    // The story's next page, tapped after a look; true while the story is open.
    bool TickStory();
    void TapAt(Engine::Vector2 screenPosition);
    bool TouchBoardAt(Engine::Vector3 worldPosition);
    // A fight the tutorial entered from the home screen or the map: played from its start.
    void EnterRunningFight();

    int m_LevelId = 0;
    Phase m_Phase = Phase::kHome;
    bool m_HasEnteredPhase = true;   // the first frame is the home screen's
    int m_PhaseFrames = 0;           // frames spent in the current phase
    bool m_HasAsked = false;         // the current phase's request (scene change, panel) was made
    bool m_HasCastThisTurn = false;  // one skill try between two moves
    bool m_IsBackOnMap = false;      // the result panel has led back to the level map
    int m_ResultShownFrames = -1;    // frames since the result showed whole; -1 before
    int m_EntryShownFrames = -1;     // frames since the level's entry panel opened; -1 before
    int m_BoxShownFrames = -1;       // frames since a coin box's popup opened; -1 while none is
    float m_FightStart = -1.f;       // game time of the fight's first turn
    // --- following the tutorial
    bool m_IsTutorial = false;          // the tutorial was running at the last tick
    bool m_HasPointerDown = false;      // a tap's press went out; its release goes next frame
    Engine::Vector2 m_PointerAt{};      // where the press went
    int m_GuideLookFrames = 0;          // frames the current ask has been looked at
    int m_GuideWaitFrames = 0;          // after an act, frames left before the same ask is acted on again
    int m_GuideTries = 0;               // acts on the current ask
    int m_GuideAskFrames = 0;           // frames the current ask has been there
    const void* m_GuideNode = nullptr;  // the asked node (or none), to tell a new ask
    Engine::Vector3 m_GuideBoard{};     // the asked board position
    int m_StoryLookFrames = 0;          // frames the story page has been looked at
    Result m_Result;
    std::string m_Problem;
};

}  // namespace Fenmark::Game
