/*
 * Applies the skill's handlers to its targets and keeps count of the runs that still hold the
 * skill open. InitComponent builds the handlers, so SkillData must already hold the row and
 * caster. A delivery event reaches OnDataHandled, which picks the roles and passes them to one of
 * the two HandleData forms; both roll and run through TryRun. Each finished run starts a countdown
 * through Later, and its end raises the second counter and calls CheckDone.
 */
#include "game/roles/SkillDataCompo.h"

#include "framework/core/EventSystem.h"
#include "framework/core/RandomHelper.h"
#include "framework/res/AudioMgr.h"
#include "game/core/EventID.h"
#include "game/core/GameExtensions.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleDataHandleAnalyzer.h"
#include "game/roles/RoleDataHandler.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/SkillBase.h"
#include "game/roles/SkillData.h"
#include "game/tables/TDSkillConfigTable.h"

#include <string>

namespace Fenmark::Game {

// Defined here because the header only declares RoleDataHandler, and destroying the handler list
// needs the full type.
SkillDataCompo::SkillDataCompo() = default;
SkillDataCompo::~SkillDataCompo() = default;

SkillBase* SkillDataCompo::Skill() const { return static_cast<SkillBase*>(m_Owner); }

void SkillDataCompo::InitComponent(EntityBase* owner) {
    BaseComponent::InitComponent(owner);
    const SkillData* data = Skill()->skillData();
    const TDSkillConfig* conf = data->conf();
    if (!conf) return;
    for (std::size_t i = 0; i < conf->lstHandlers().size(); ++i) {
        std::unique_ptr<RoleDataHandler> handler =
            RoleDataHandleAnalyzer::AnalysisData(static_cast<int>(i), data->caster().get(), *conf);
        if (handler) handler->RegisterSkillOwner(owner->entityID());
        // A null is stored too; skipping it would shift later handlers onto the wrong hit rate,
        // effect and targets.
        m_Handlers.push_back(std::move(handler));
    }
}

void SkillDataCompo::Start() {
    auto& bus = Halvern::EventSystem::S();
    bus.Register(EventID::OnSkillDataHandled, Halvern::OnEvent(this, &SkillDataCompo::OnDataHandled));
    bus.Register(EventID::OnRoleDataHandlerCallback, Halvern::OnEvent(this, &SkillDataCompo::OnHandlerCallback));
}

void SkillDataCompo::Tick(float deltaTime) {
    for (const std::unique_ptr<RoleDataHandler>& handler : m_Handlers) {
        if (handler) handler->Tick(deltaTime);
    }
}

void SkillDataCompo::OnDestory() {
    auto& bus = Halvern::EventSystem::S();
    bus.UnRegister(EventID::OnSkillDataHandled, Halvern::OnEvent(this, &SkillDataCompo::OnDataHandled));
    bus.UnRegister(EventID::OnRoleDataHandlerCallback, Halvern::OnEvent(this, &SkillDataCompo::OnHandlerCallback));
    m_Handlers.clear();
}

const RoleDataHandler* SkillDataCompo::handlerAt(int index) const {
    return index >= 0 && index < handlerCount() ? m_Handlers[static_cast<std::size_t>(index)].get() : nullptr;
}

void SkillDataCompo::OnDataHandled(int key, const Halvern::EventParam& args) {
    (void)key;
    SkillBase* skill = Skill();
    if (!skill->IsAlive() || !GameExtensions::IsSameEntity(skill->entityID(), args)) return;
    const SkillData* data = skill->skillData();
    const TDSkillConfig* conf = data->conf();
    if (!conf) return;
    // Copies: a handler may end roles and so change the lists it walks.
    const std::vector<SkillData::TargetList> targets = data->roleTargets();
    // Stays null when a third argument is sent but yields no role. The branches below then hit
    // nobody and do not fall back to the whole list.
    RoleBase* given = args.size() >= 3 ? RoleEvents::RoleOf(args[2]) : nullptr;
    if (conf->isCombineHandler() > 0) {
        // A combined row uses only the first target list, and each role in it takes all handlers.
        // An index in args[1] is not read.
        if (args.size() < 3) {
            if (targets.empty()) return;
            for (const std::shared_ptr<RoleBase>& role : targets.front()) HandleData(role.get());
        } else if (given) {
            HandleData(given);
        }
        return;
    }
    if (args.size() < 2) return;
    const int index = args[1].Get<int>(-1);
    if (given) {
        // A named role is hit directly, without a check that it is in the list for this index.
        HandleData(index, given);
    } else if (args.size() == 2 && index >= 0 && index < static_cast<int>(targets.size())) {
        for (const std::shared_ptr<RoleBase>& role : targets[static_cast<std::size_t>(index)]) HandleData(index, role.get());
    }
}

void SkillDataCompo::OnHandlerCallback(int key, const Halvern::EventParam& args) {
    (void)key;
    if (GameExtensions::IsSameEntity(Skill()->entityID(), args)) AddHandleCallback();
}

// Callers must pass a role that is not null and an index within m_Handlers; neither is checked
// here.
bool SkillDataCompo::TryRun(int index, RoleBase* role) {
    RoleDataHandler* handler = m_Handlers[static_cast<std::size_t>(index)].get();
    const TDSkillConfig* conf = Skill()->skillData()->conf();
    // With a rate of 30, a roll of 29 hits and a roll of 30 misses. A miss or an empty place
    // counts no run, so it does not delay the skill's end.
    if (!handler || !conf || Halvern::RandomHelper::Range(0, 100) >= conf->GetHitRate(index)) return false;
    // Raised before the handler runs, so the skill is not idle while the handler works.
    ++m_HandlerCallCount;
    // True starts the countdown now; after false the run stays open until OnHandlerCallback hears
    // the callback event for this skill.
    if (handler->HandleData(role, role->baseData()->buffedRTData)) AddHandleCallback();
    return true;
}

void SkillDataCompo::HandleData(RoleBase* role) {
    if (!role) return;
    for (int k = 0; k < handlerCount(); ++k) TryRun(k, role);
    // Sent once per role however many handlers ran, with index 0, so a combined hit shows the
    // first effect and plays the first sound.
    RoleEvents::Send(EventID::OnSkillHit, {Skill()->entityID(), RoleEvents::RoleArg(role), 0});
    PlayHitAudio(0);
}

void SkillDataCompo::HandleData(int index, RoleBase* role) {
    if (!role || index < 0 || index >= handlerCount()) return;
    // Unlike the combined form, a miss here shows no effect and plays no sound.
    if (!TryRun(index, role)) return;
    RoleEvents::Send(EventID::OnSkillHit, {Skill()->entityID(), RoleEvents::RoleArg(role), index});
    PlayHitAudio(index);
}

void SkillDataCompo::AddHandleCallback() {
    SkillBase* skill = Skill();
    // With three runs started and two countdowns finished, IsIdle compares 2 with 3 and the skill
    // stays; the third lets CheckDone end it. The raw this is reached only while the skill lives,
    // because Later tests that first.
    skill->Later(SkillBase::kHandlerSeconds, [this] {
        ++m_HandlerCallbackCount;
        Skill()->CheckDone();
    });
}

void SkillDataCompo::PlayHitAudio(int index) const {
    const TDSkillConfig* conf = Skill()->skillData()->conf();
    Halvern::AudioMgr* audio = Halvern::AudioMgr::S();
    if (!conf || !audio || conf->hitAudio().empty()) return;
    audio->PlaySound(std::string(conf->GetHitAudio(index)));
}

}  // namespace Fenmark::Game
