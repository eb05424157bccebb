/*
 * Drives one cast by sending events that its own components pick up by entity id. The constructor
 * copies the caster's targets into SkillData before it clears the caster's cache. Start then sends
 * one event per handler, or a single one for a combined row; bullets raise the pending count and
 * each landing lowers it. Landings and finished countdowns come back through CheckDone, which
 * reports and ends the skill, while the level's end destroys it directly.
 */
#include "game/roles/SkillBase.h"

#include "framework/core/EventSystem.h"
#include "framework/res/ResLoader.h"
#include "game/core/EventID.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/SkillBulletCompo.h"
#include "game/roles/SkillData.h"
#include "game/roles/SkillDataCompo.h"
#include "game/roles/SkillRenderCompo.h"
#include "game/tables/TDSkillConfigTable.h"

#include <functional>
#include <string>

namespace Fenmark::Game {

SkillBase::SkillBase(std::shared_ptr<RoleBase> caster, const TDSkillConfig* conf, int mainTarId)
    : m_Loader(Halvern::ResLoader::Allocate(std::to_string(std::hash<const void*>{}(this)))) {
    // Taken before caster is moved into SkillData, because the parameter is empty afterwards and
    // the cache still has to be cleared through it.
    RoleBase* casterRole = caster.get();
    m_Data = std::make_unique<SkillData>(this, conf, std::move(caster), mainTarId);
    if (conf && !conf->bulletEff().empty()) AddComponent(std::make_unique<SkillBulletCompo>(m_Loader.get()));
    AddComponent(std::make_unique<SkillDataCompo>());
    AddComponent(std::make_unique<SkillRenderCompo>(m_Loader.get()));
    if (casterRole) casterRole->baseData()->CleanSkillCache();
    m_IsListening = Halvern::EventSystem::S().Register(EventID::OnLevelEnd, Halvern::OnEvent(this, &SkillBase::OnLevelEnd));
}

SkillBase::~SkillBase() {
    if (m_IsListening) Halvern::EventSystem::S().UnRegister(EventID::OnLevelEnd, Halvern::OnEvent(this, &SkillBase::OnLevelEnd));
    if (m_Loader) Halvern::ResLoader::Recycle2Cache(std::move(m_Loader));
}

std::shared_ptr<SkillBase> SkillBase::Cast(std::shared_ptr<RoleBase> caster, const TDSkillConfig* conf, int mainTarId) {
    return EntityBase::New<SkillBase>(std::move(caster), conf, mainTarId);
}

void SkillBase::Start() {
    EntityBase::Start();
    const TDSkillConfig* conf = m_Data->conf();
    if (!conf) {
        CheckDone();
        return;
    }
    // Holds CheckDone back during the loop. If the first of three bullets lands at once, the
    // pending count goes from 1 to 0 and the skill would otherwise report, and perhaps end, with
    // two entries unsent.
    m_IsStarting = true;
    const std::vector<int>& bullets = conf->lstBulletIds();
    if (conf->isCombineHandler() > 0) {
        const bool isBullet = !bullets.empty() && bullets.front() > 0;
        // No handler index is sent: the bullet component reads the missing index as 0, and the
        // data component runs all handlers on the first target list.
        RoleEvents::Send(isBullet ? EventID::OnCastBullet : EventID::OnSkillDataHandled, {entityID()});
    } else {
        const int count = static_cast<int>(conf->lstHandlers().size());
        for (int i = 0; i < count && IsAlive(); ++i) {
            // The bullet list may be shorter than the handler list or hold 0 for no bullet: with
            // ids {0, 7} and three handlers, only handler 1 goes by bullet.
            const bool isBullet = i < static_cast<int>(bullets.size()) && bullets[static_cast<std::size_t>(i)] >= 1;
            RoleEvents::Send(isBullet ? EventID::OnCastBullet : EventID::OnSkillDataHandled, {entityID(), i});
        }
    }
    m_IsStarting = false;
    CheckDone();
}

void SkillBase::OnDesotrySelf() {
    if (entityState() == EntityStateEnum::Destroyed) return;
    EntityBase::OnDesotrySelf();
    if (m_IsListening) {
        Halvern::EventSystem::S().UnRegister(EventID::OnLevelEnd, Halvern::OnEvent(this, &SkillBase::OnLevelEnd));
        m_IsListening = false;
    }
    // From here conf() is null, which is why the components test it before use.
    m_Data->CleanData();
    if (m_Loader) {
        m_Loader->ReleaseAllRes();
        Halvern::ResLoader::Recycle2Cache(std::move(m_Loader));
    }
}

void SkillBase::OnDeliveryArrived() {
    if (m_PendingDeliveries > 0) --m_PendingDeliveries;
    CheckDone();
}

void SkillBase::CheckDone() {
    if (m_IsStarting || m_PendingDeliveries > 0 || !IsAlive()) return;
    const TDSkillConfig* conf = m_Data->conf();
    // The caster's cast state leaves the report to a skill with bullets: one report, after the
    // last delivery (or at once when none was sent), so the board does not unlock mid-skill.
    if (!m_HasReported && conf && !conf->bulletEff().empty()) {
        // Set before the send, so a listener that leads back into CheckDone cannot cause a second
        // report.
        m_HasReported = true;
        if (RoleBase* caster = m_Data->caster().get()) RoleEvents::Send(EventID::OnSkillCasted, {RoleEvents::RoleArg(caster)});
    }
    const SkillDataCompo* data = GetComponent<SkillDataCompo>();
    if (!data || data->IsIdle()) EntityBase::DestorySelf(this);
}

bool SkillBase::IsAlive() const {
    return entityState() == EntityStateEnum::BeforeStart || entityState() == EntityStateEnum::Active;
}

void SkillBase::Later(float seconds, std::function<void()> call) {
    // A weak reference, so a waiting call does not keep the skill alive. Once locked, it holds the
    // skill through the call, which may use the skill's components by raw pointer.
    const std::weak_ptr<EntityBase> weak = weak_from_this();
    auto guarded = [weak, call = std::move(call)] {
        const std::shared_ptr<EntityBase> self = weak.lock();
        const auto* skill = static_cast<const SkillBase*>(self.get());
        if (skill && skill->IsAlive() && call) call();
    };
    if (IRoleBattle* battle = RoleBattle::Get()) {
        battle->CallWithDelay(seconds, std::move(guarded));
    } else {
        guarded();
    }
}

void SkillBase::OnLevelEnd(int key, const Halvern::EventParam& args) {
    (void)key;
    (void)args;
    // Goes past CheckDone, so bullets still on their way do not delay the end and no cast report
    // is sent here.
    EntityBase::DestorySelf(this);
}

}  // namespace Fenmark::Game
