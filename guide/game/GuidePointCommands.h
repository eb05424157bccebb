#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"
#include "game/core/EventID.h"
#include "guide/core/AbstractGuideCommand.h"
#include "guide/game/GuidePointing.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Fenmark::Game {

// A guide command that hears game events on the global bus while it runs: Listen registers
// one for the current run, and the end of the run (or the command's death) removes them all.
class GuideEventCommand : public Halvern::AbstractGuideCommand {
public:
    GuideEventCommand() = default;
    ~GuideEventCommand() override;
    GuideEventCommand(const GuideEventCommand&) = delete;
    GuideEventCommand& operator=(const GuideEventCommand&) = delete;

protected:
    void Listen(EventID id);
    void StopListening();
    virtual void OnGameEvent(EventID id, const Halvern::EventParam& args) = 0;

private:
    void HandleEvent(int key, const Halvern::EventParam& args);

    std::vector<EventID> m_Listening;
};

// Keeps its step open until the level ends (the level's end or the guide's level end).
class GuideSkillCommand : public GuideEventCommand {
protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    void OnGameEvent(EventID id, const Halvern::EventParam& args) override;
};

// The shared side of the commands that ask the game for a target and show the pointing hand
// (SimpleGuideHandPanel) on it: parameters close flag (item 0) and hand offset (item 1,
// "x|y|z"); the hand opens on a board position, or on a UI node that it follows. A normal end
// closes the hand only with the close flag on; an end with clean-up always does. While a
// followed node is pointed at, it is watched every frame: should it be destroyed while the
// command runs, the hand closes and GiveBack returns what the command took.
class GuidePointCommand : public GuideEventCommand, public IGuidePointer {
public:
    ~GuidePointCommand() override;
    void SetParam(const Halvern::GuideArgs& args) final;

    [[nodiscard]] bool needClose() const { return m_NeedClose; }
    [[nodiscard]] Engine::Vector3 offset() const { return m_Offset; }
    [[nodiscard]] bool GetPointTarget(GuidePointTarget& target) const override;

protected:
    explicit GuidePointCommand(const char* invalidParamWarning) : m_InvalidParamWarning(invalidParamWarning) {}

    void OnStart() final;
    void OnFinish(bool forceClean) final;
    virtual void OnPointStart() = 0;
    // After the handlers are removed, before the hand closes.
    virtual void OnPointFinish() {}
    // The whole (non-empty) list before anything is read, and again once the offset is read.
    virtual void KeepParam(const Halvern::GuideParams& args) { (void)args; }
    virtual void ReadMoreParam(const Halvern::GuideParams& args) { (void)args; }
    // Gives back what the command switched off in the game; called when the pointed node is
    // destroyed while the command runs.
    virtual void GiveBack() {}
    // A map command whose request no button answered inside the send gives the map back, so
    // that a map without the asked-for button is not left dead to the player.
    void GiveBackUnlessAnswered(const char* what, int id);
    [[nodiscard]] bool hasTarget() const { return m_HasTarget; }

    // Send, unless the run ended inside an earlier send.
    void Send(EventID id, const Halvern::EventParam& args = {}) const;
    // Argument 0 a world position: the hand goes to that board position.
    void PointAtBoard(const Halvern::EventParam& args);
    // Argument 0 a transform: the hand goes to it and follows it.
    void PointAtNode(const Halvern::EventParam& args);
    void CloseHand();

private:
    void WatchTarget();
    void StopWatching();
    void ForgetTarget();

    const char* m_InvalidParamWarning;
    bool m_NeedClose = true;
    Engine::Vector3 m_Offset{};
    bool m_HasTarget = false;
    bool m_IsBoardTarget = false;
    Engine::Vector3 m_TargetPosition{};
    Engine::Ref<Engine::Transform> m_TargetNode;
    bool m_IsWatching = false;
};

// Points at a group of blocks that can be cleared (the board answers inside the send). Any
// clear ends the step; the level's end closes the hand and leaves the step running.
class GuideEliminateCommand : public GuidePointCommand {
public:
    GuideEliminateCommand() : GuidePointCommand("GuideHandCommand Init With Invalid Param.") {}

protected:
    void OnPointStart() override;
    void OnGameEvent(EventID id, const Halvern::EventParam& args) override;
};

// Points at a booster on the board (the board answers 0.5 s of real time later). Setting off
// a booster, any clear or the end of the level ends the step.
class GuideBoosterCommand : public GuidePointCommand {
public:
    GuideBoosterCommand() : GuidePointCommand("GuideBoosterCommand Init With Invalid Param.") {}

protected:
    void OnPointStart() override;
    void OnGameEvent(EventID id, const Halvern::EventParam& args) override;
};

// Points at the current level's button on the open chapter map: only that button reacts, and
// the map's back button does not until the command ends. Leaving the level map ends the step.
class GuideLevelCommand : public GuidePointCommand {
public:
    GuideLevelCommand() : GuidePointCommand("GuideHandCommand Init With Invalid Param.") {}

protected:
    void OnPointStart() override;
    void OnPointFinish() override;
    void GiveBack() override;
    void OnGameEvent(EventID id, const Halvern::EventParam& args) override;
};

// Points at a chapter's button on the level map (item 2, else the player's current chapter):
// only that button reacts. Choosing a chapter ends the step.
class GuideChapterCommand : public GuidePointCommand {
public:
    GuideChapterCommand() : GuidePointCommand("GuideHandCommand Init With Invalid Param.") {}
    // The chapter the command asks for at its start.
    [[nodiscard]] int PickedChapter() const;

protected:
    void KeepParam(const Halvern::GuideParams& args) override { m_Param = args; }
    void ReadMoreParam(const Halvern::GuideParams& args) override;
    void OnPointStart() override;
    void GiveBack() override;
    void OnGameEvent(EventID id, const Halvern::EventParam& args) override;

private:
    int m_ChapId = 0;
    bool m_HasChapId = false;
    Halvern::GuideParams m_Param;
};

}  // namespace Fenmark::Game
