/*
 * Runs the guide steps that wait for game events, most of them with a hand pointing at a target. A
 * pointing command starts by listening and sending a request on the event bus; the game answers
 * with another event, which PointAtBoard or PointAtNode turns into the stored target and the open
 * hand panel. Later events end the step or close the hand. The stored target also feeds
 * GuidePointing, and its absence after a request tells the map commands to give the buttons back.
 * Handlers, frame watch and pointer entry are all removed when the run ends or the command is
 * destroyed.
 */
#include "guide/game/GuidePointCommands.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/AppLoopMgr.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Helper.h"
#include "framework/core/Log.h"
#include "framework/ui/UIMgr.h"
#include "game/core/UIID.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace Fenmark::Game {
namespace {

// The transform an answer carries: a held handle, or a reference by instance id (the map's
// buttons name themselves so), looked up among the active objects.
Engine::Transform* TransformOf(const Engine::Value& value) {
    // A held handle settles the answer even when its object is gone: the result is then null, and
    // no search by id follows.
    if (const auto held = value.GetShared<Engine::Ref<Engine::Transform>>()) return held->Get();
    const Engine::ObjectRef* ref = value.AsObject();
    if (!ref || ref->IsNull()) return nullptr;
    // Walks all the transforms found, so it costs time with the size of the scene; it runs once
    // per answer, not per frame.
    for (Engine::Transform* transform : Engine::Object::FindObjectsOfType<Engine::Transform>()) {
        if (transform->GetInstanceId() == ref->instanceId) return transform;
    }
    return nullptr;
}

}  // namespace

// --- GuideEventCommand

GuideEventCommand::~GuideEventCommand() { StopListening(); }

void GuideEventCommand::Listen(EventID id) {
    // A second Listen for the same event is ignored, so one event reaches the command once. Only
    // registrations that succeeded are remembered for removal.
    if (std::find(m_Listening.begin(), m_Listening.end(), id) != m_Listening.end()) return;
    if (Halvern::EventSystem::S().Register(id, Halvern::OnEvent(this, &GuideEventCommand::HandleEvent))) m_Listening.push_back(id);
}

void GuideEventCommand::StopListening() {
    for (const EventID id : m_Listening) {
        // The handler is built anew from the same object and method as in Listen; the two must
        // stay alike for the removal to match.
        Halvern::EventSystem::S().UnRegister(id, Halvern::OnEvent(this, &GuideEventCommand::HandleEvent));
    }
    m_Listening.clear();
}

void GuideEventCommand::HandleEvent(int key, const Halvern::EventParam& args) {
    // A handler removed during the same send may still be called once.
    if (!isRunning()) return;
    OnGameEvent(static_cast<EventID>(key), args);
}

// --- GuideSkillCommand

void GuideSkillCommand::OnStart() {
    Listen(EventID::OnLevelEnd);
    Listen(EventID::OnGuideLevelEnd);
}

void GuideSkillCommand::OnFinish(bool /*forceClean*/) { StopListening(); }

// Only the two level end events are listened to, so whichever comes first ends the step.
void GuideSkillCommand::OnGameEvent(EventID /*id*/, const Halvern::EventParam& /*args*/) { FinishStep(); }

// --- GuidePointCommand

GuidePointCommand::~GuidePointCommand() {
    // OnFinish may not have run before destruction, and the frame loop and the pointer list both
    // hold this object's address. The event handlers go in the base destructor.
    StopWatching();
    GuidePointing::Leave(this);
}

void GuidePointCommand::SetParam(const Halvern::GuideArgs& args) {
    // A cell entry that ends in ":" hands no array: an empty list.
    if (!args || args->empty()) {
        // The defaults stay: the hand closes at the end and its offset is zero.
        Halvern::Log::w(m_InvalidParamWarning);
        return;
    }
    // Comes before any reading, so the derived class has the raw list even when a bad entry stops
    // the reading below.
    KeepParam(*args);
    // An entry of the wrong kind stops the reading: what was read so far stays.
    const auto flag = Halvern::GuideArg::Text(args, 0);
    if (!flag) {
        Halvern::Log::e("{0} Init: entry 0 is no text; it keeps its defaults", ToString());
        return;
    }
    m_NeedClose = Halvern::Helper::String2Bool(*flag);
    if (args->size() < 2) return;
    const auto offset = Halvern::GuideArg::Text(args, 1);
    if (!offset) {
        Halvern::Log::e("{0} Init: entry 1 is no text; the hand offset stays zero", ToString());
        return;
    }
    m_Offset = Halvern::Helper::String2Vector3(*offset, "|");
    ReadMoreParam(*args);
}

bool GuidePointCommand::GetPointTarget(GuidePointTarget& target) const {
    // The caller's target is left untouched when there is none yet; the node check below can still
    // return false after some fields were written.
    if (!m_HasTarget) return false;
    target.command = ToString();
    target.isBoardPosition = m_IsBoardTarget;
    target.nodes.clear();
    if (m_IsBoardTarget) {
        target.position = m_TargetPosition;
        return true;
    }
    Engine::Transform* node = m_TargetNode.Get();
    // A node destroyed since the last frame check is reported as no target at once, without
    // waiting for WatchTarget.
    if (!node) return false;
    target.position = node->GetPosition();
    target.nodes.emplace_back(node);
    return true;
}

void GuidePointCommand::OnStart() {
    ForgetTarget();
    // Joins before OnPointStart because an answer can come inside its sends and even end the step;
    // joining afterwards would leave an ended command in the list.
    GuidePointing::Join(this);
    OnPointStart();
}

void GuidePointCommand::OnFinish(bool forceClean) {
    // Listening stops first, so events sent from OnPointFinish cannot come back into this command.
    StopListening();
    StopWatching();
    ForgetTarget();
    GuidePointing::Leave(this);
    OnPointFinish();
    // With the close flag off a normal end leaves the panel open, though the target is already
    // forgotten and no longer watched.
    if (m_NeedClose || forceClean) CloseHand();
}

void GuidePointCommand::Send(EventID id, const Halvern::EventParam& args) const {
    if (isRunning()) Halvern::EventSystem::S().Send(id, args);
}

void GuidePointCommand::PointAtBoard(const Halvern::EventParam& args) {
    Engine::Vector3 position{};
    // An answer without a position is ignored, and an earlier target stays as it was.
    if (args.empty() || !args[0].TryGet(position)) return;
    // Needed when the hand moves from a node to the board: m_TargetNode becomes null below, and a
    // watch still running would take that for a destroyed button and give the map back.
    StopWatching();
    m_HasTarget = true;
    m_IsBoardTarget = true;
    m_TargetPosition = position;
    m_TargetNode = nullptr;
    if (Halvern::UIMgr* mgr = Halvern::UIMgr::S()) {
        mgr->OpenPanel(UIID::SimpleGuideHandPanel, Halvern::EventParam{Engine::Value(true), Engine::Value(position), Engine::Value(m_Offset)});
    }
}

void GuidePointCommand::PointAtNode(const Halvern::EventParam& args) {
    Engine::Transform* node = args.empty() ? nullptr : TransformOf(args[0]);
    if (!node) return;
    // Stored before the panel opens, and inside the request's send when the game answers at once;
    // GiveBackUnlessAnswered relies on that.
    m_HasTarget = true;
    m_IsBoardTarget = false;
    m_TargetNode = node;
    // Further answers only swap m_TargetNode, since the one registered watch reads whatever node
    // is current. The flag is set only if the loop took the handler.
    if (!m_IsWatching) {
        if (Halvern::AppLoopMgr* loop = Halvern::AppLoopMgr::S()) {
            loop->onUpdate += Halvern::Run<>(this, &GuidePointCommand::WatchTarget);
            m_IsWatching = true;
        }
    }
    if (Halvern::UIMgr* mgr = Halvern::UIMgr::S()) {
        mgr->OpenPanel(UIID::SimpleGuideHandPanel,
                       Halvern::EventParam{Engine::Value(false), Engine::Value(node->GetPosition()), Engine::Value(m_Offset),
                                           Engine::Value::Box(Engine::Ref<Engine::Transform>(node))});
    }
}

void GuidePointCommand::CloseHand() {
    StopWatching();
    ForgetTarget();
    if (Halvern::UIMgr* mgr = Halvern::UIMgr::Find()) mgr->ClosePanelAsUIID(UIID::SimpleGuideHandPanel);
}

void GuidePointCommand::WatchTarget() {
    if (m_TargetNode.Get()) return;
    // Buttons that stopped reacting for a button that is gone would leave the map dead.
    Halvern::Log::w("{0}: its button was destroyed; the map buttons react again", ToString());
    // Also ends the watch, so GiveBack runs once per lost button and not every frame. The step
    // itself goes on.
    CloseHand();
    GiveBack();
}

void GuidePointCommand::GiveBackUnlessAnswered(const char* what, int id) {
    // Works only for requests answered inside the send: an answer that came later would find the
    // buttons already given back. A run that ended during the send needs nothing here.
    if (!isRunning() || m_HasTarget) return;
    Halvern::Log::w("{0}: no button of {1} {2} answered; the map buttons react again", ToString(), what, id);
    GiveBack();
}

void GuidePointCommand::StopWatching() {
    if (!m_IsWatching) return;
    m_IsWatching = false;
    if (Halvern::AppLoopMgr* loop = Halvern::AppLoopMgr::Live()) loop->onUpdate -= Halvern::Run<>(this, &GuidePointCommand::WatchTarget);
}

void GuidePointCommand::ForgetTarget() {
    m_HasTarget = false;
    m_IsBoardTarget = false;
    m_TargetPosition = {};
    m_TargetNode = nullptr;
}

// --- GuideEliminateCommand

void GuideEliminateCommand::OnPointStart() {
    Listen(EventID::OnSuggestedMatch);
    // The answer comes inside this send, so its listener has to be in place before. The clear and
    // level end listeners follow only afterwards, so such events during the send do not touch the
    // step.
    Send(EventID::DoGuideEliminate);
    // If the run ended inside the send, listening now would leave handlers behind after OnFinish
    // had removed them.
    if (!isRunning()) return;
    Listen(EventID::OnClearSuccess);
    Listen(EventID::OnLevelEnd);
}

void GuideEliminateCommand::OnGameEvent(EventID id, const Halvern::EventParam& args) {
    switch (id) {
        case EventID::OnSuggestedMatch:
            PointAtBoard(args);
            break;
        case EventID::OnClearSuccess:
            // A clear reported without arguments does not count.
            if (!args.empty()) FinishStep();
            break;
        case EventID::OnLevelEnd:
            CloseHand();
            break;
        default:
            break;
    }
}

// --- GuideBoosterCommand

void GuideBoosterCommand::OnPointStart() {
    // All are registered before the request because the answer comes later, and the player may act
    // or the level may end in between.
    for (const EventID id : {EventID::OnSuggestedBooster, EventID::OnClickBoosterSuccess, EventID::OnClearSuccess,
                             EventID::OnLevelEnd, EventID::OnGuideLevelEnd}) {
        Listen(id);
    }
    Send(EventID::DoGuideBooster);
}

void GuideBoosterCommand::OnGameEvent(EventID id, const Halvern::EventParam& args) {
    switch (id) {
        case EventID::OnSuggestedBooster:
            PointAtBoard(args);
            break;
        case EventID::OnClickBoosterSuccess:
            FinishStep();
            break;
        case EventID::OnClearSuccess:
            // Only once the hand points at the booster: the clear that made the booster is
            // reported after the step starts (and before the board answers).
            if (!args.empty() && hasTarget()) FinishStep();
            break;
        case EventID::OnLevelEnd:
        case EventID::OnGuideLevelEnd:
            // Closed here explicitly, because FinishStep alone would leave the hand open when the
            // close flag is off.
            CloseHand();
            FinishStep();
            break;
        default:
            break;
    }
}

// --- GuideLevelCommand

void GuideLevelCommand::OnPointStart() {
    for (const EventID id :
         {EventID::OnLevelBtnFounded, EventID::OnChapterSelected, EventID::OnSceneLoaded, EventID::OnLeaveLevelMap}) {
        Listen(id);
    }
    const GameData* data = PlayerInfoMgr::data();
    // Level 1 stands in while there is no player data.
    const int level = data ? data->currentLevel : 1;
    Send(EventID::OnPickGuideLevelMapStatus);
    // Skipped by Send if the status event before it ended the run. A button that answers does so
    // within this call, through OnLevelBtnFounded and PointAtNode.
    Send(EventID::OnPickGuideLevel, {Engine::Value(level)});
    GiveBackUnlessAnswered("level", level);
}

void GuideLevelCommand::OnPointFinish() {
    // Goes straight to the bus, as Send would drop it once the run no longer counts as running. It
    // is sent at every end, whether or not a chapter was selected.
    Halvern::EventSystem::S().Send(EventID::OnRefreshMapBackBtnClickStatus, {Engine::Value(true)});
}

void GuideLevelCommand::GiveBack() {
    Halvern::EventSystem::S().Send(EventID::OnRefreshLevelMapBtnClickStatus, {Engine::Value(true)});
    Halvern::EventSystem::S().Send(EventID::OnRefreshMapBackBtnClickStatus, {Engine::Value(true)});
}

void GuideLevelCommand::OnGameEvent(EventID id, const Halvern::EventParam& args) {
    switch (id) {
        case EventID::OnLevelBtnFounded:
            PointAtNode(args);
            break;
        case EventID::OnChapterSelected:
            Halvern::EventSystem::S().Send(EventID::OnRefreshMapBackBtnClickStatus, {Engine::Value(false)});
            break;
        case EventID::OnSceneLoaded:
            // Loading a scene only takes the hand away; the step stays open until the level map is
            // left.
            CloseHand();
            break;
        case EventID::OnLeaveLevelMap:
            FinishStep();
            break;
        default:
            break;
    }
}

// --- GuideChapterCommand

void GuideChapterCommand::ReadMoreParam(const Halvern::GuideParams& args) {
    if (args.size() < 3) return;
    const std::string* entry = args[2].AsString();
    const std::string_view text = entry ? std::string_view(*entry) : std::string_view();
    int chapter = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), chapter);
    // The whole text must be a number: "12" gives 12, while "12a" stops at the "a" before the end
    // and "" is an error, so both fall back to the current chapter.
    if (error != std::errc() || end != text.data() + text.size()) {
        // A chapter that no button has would leave every chapter button dead.
        Halvern::Log::w("GuideChapterCommand Init: chapter '{0}' is no integer; it points at the current chapter", text);
        return;
    }
    m_ChapId = chapter;
    m_HasChapId = true;
}

int GuideChapterCommand::PickedChapter() const {
    // The size check keeps a chapter read from an earlier, longer list from being used after a
    // list of one or two entries replaced it.
    if (m_Param.size() >= 3 && m_HasChapId) return m_ChapId;
    GameData* data = PlayerInfoMgr::data();
    return data ? data->GetCurrentChapter() : 1;
}

void GuideChapterCommand::OnPointStart() {
    for (const EventID id : {EventID::OnChapterBtnFounded, EventID::OnSceneLoaded, EventID::OnLeaveChapterMap}) Listen(id);
    const int chapter = PickedChapter();
    // As with levels, the button answers inside this send, so the check on the next line can tell
    // at once whether the chapter has one.
    Send(EventID::OnPickGuideChapter, {Engine::Value(chapter)});
    GiveBackUnlessAnswered("chapter", chapter);
}

void GuideChapterCommand::GiveBack() {
    // Only the map buttons are given back, since this command never switches the back button.
    Halvern::EventSystem::S().Send(EventID::OnRefreshLevelMapBtnClickStatus, {Engine::Value(true)});
}

void GuideChapterCommand::OnGameEvent(EventID id, const Halvern::EventParam& args) {
    switch (id) {
        case EventID::OnChapterBtnFounded:
            PointAtNode(args);
            break;
        case EventID::OnSceneLoaded:
            CloseHand();
            break;
        case EventID::OnLeaveChapterMap:
            FinishStep();
            break;
        default:
            break;
    }
}

}  // namespace Fenmark::Game
