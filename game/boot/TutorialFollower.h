#pragma once

#include "game/boot/AutoPlayer.h"

#include <functional>
#include <memory>
#include <string>

namespace Fenmark::Game {

// The player bot through the whole tutorial, as a new player goes through it. Tick() once per
// frame from whatever steps the frames (the headless driver, the window backend). While the
// first guide runs an AutoPlayer follows it through the first fights to the level map; then
// each later guide as it starts there: a fresh AutoPlayer for each run of asks taps what a step
// forces or points at (it looks before it acts), and when no guide runs and nothing has been
// asked for a moment the player closes what the last step left open: a reward popup, the hero's info, the
// summon's reveal, result and altar; an open page goes back to the map. closeOther() gets its
// turn first, for what this layer cannot see (an ad's screen): true when it acted. Done once no
// guide is left and the level map is back with its bars. Main thread only.
class TutorialFollower {
public:
    static constexpr int kMaxFrames = 64 * 60 * 20;  // twenty minutes of game time at the bot's frame step

    explicit TutorialFollower(std::function<bool()> closeOther = {});

    void Tick();

    [[nodiscard]] bool isFinished() const { return m_IsDone || !m_Problem.empty(); }
    [[nodiscard]] bool isDone() const { return m_IsDone; }
    [[nodiscard]] const std::string& problem() const { return m_Problem; }
    // True on the frame a later guide's new ask has been up for a look (a screenshot moment).
    [[nodiscard]] bool isAskShown() const { return m_IsAskShown; }

private:
    void Fail(std::string problem);
    // One tap (its release next frame) on what a step left over the map; false when none.
    bool CloseWhatAStepLeft();
    bool TapButton(const char* path);

    std::function<bool()> m_CloseOther;
    std::unique_ptr<AutoPlayer> m_FirstGuide;  // while the first guide runs
    std::unique_ptr<AutoPlayer> m_Follower;    // while a later guide asks
    const void* m_AskNode = nullptr;           // the ask looked at, to tell a new one
    int m_AskFrames = 0;
    int m_IdleFrames = 0;
    int m_Frames = 0;
    bool m_HasPointerDown = false;
    Engine::Vector2 m_PointerAt{};
    bool m_IsAskShown = false;
    bool m_IsDone = false;
    std::string m_Problem;
};

}  // namespace Fenmark::Game
