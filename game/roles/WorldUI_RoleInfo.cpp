/*
 * Drives a pooled bar that shows one role's values and buff icons. Enabling hides it at scale 0
 * and subscribes it to the buff events; Show then fills it, scales it in and stores the owner's
 * entity id. That id filters the events: while it is -1 they are ignored, and afterwards they add
 * or remove icons in the buff map. Hide despawns the bar at once or after a shrink, and OnDisable
 * unsubscribes, returns the icons and clears the id.
 */
#include "game/roles/WorldUI_RoleInfo.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/effects/EffectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"
#include "game/core/GameExtensions.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/WorldUIPanel.h"
#include "game/roles/WorldUI_BuffIcon.h"

namespace Fenmark::Game {

namespace {
void Despawn(Engine::GameObject* obj) { WorldUIPanel::Despawn(obj); }
}  // namespace

void WorldUI_RoleInfo::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<WorldUI_RoleInfo>()
        .Base<Halvern::WorldUIBindTransform>()
        .Field("m_SldHp", &WorldUI_RoleInfo::m_SldHp)
        .Field("m_TxtHp", &WorldUI_RoleInfo::m_TxtHp)
        .Field("m_SldMp", &WorldUI_RoleInfo::m_SldMp)
        .Field("m_TxtNextAction", &WorldUI_RoleInfo::m_TxtNextAction)
        .Field("m_BuffedIconRoot", &WorldUI_RoleInfo::m_BuffedIconRoot)
        .Field("m_BuffedICon", &WorldUI_RoleInfo::m_BuffedICon)
        .Field("m_TweenDuration", &WorldUI_RoleInfo::m_TweenDuration);
}

// Scale 0 keeps the bar unseen between leaving the pool and the first Show. Both registrations
// here need their counterpart in OnDisable, or a pooled bar would go on receiving buff events.
void WorldUI_RoleInfo::OnEnable() {
    WorldUIBindTransform::OnEnable();
    GetTransform()->SetLocalScale(Engine::Vector3(0.f, 0.f, 0.f));
    auto& bus = Halvern::EventSystem::S();
    bus.Register(EventID::OnBuffAdd2Role, Halvern::OnEvent(this, &WorldUI_RoleInfo::OnBuffAdd2Role));
    bus.Register(EventID::OnBuffRemove, Halvern::OnEvent(this, &WorldUI_RoleInfo::OnBuffRemove));
}

void WorldUI_RoleInfo::OnDisable() {
    auto& bus = Halvern::EventSystem::S();
    bus.UnRegister(EventID::OnBuffAdd2Role, Halvern::OnEvent(this, &WorldUI_RoleInfo::OnBuffAdd2Role));
    bus.UnRegister(EventID::OnBuffRemove, Halvern::OnEvent(this, &WorldUI_RoleInfo::OnBuffRemove));
    ReleaseIcons();
    m_OwnerId = -1;
    WorldUIBindTransform::OnDisable();
}

// Tweens are killed by target: the value tweens run on the sliders and the scale tween on the
// bar's own transform, so all three need their own call.
void WorldUI_RoleInfo::KillTweens() {
    if (Engine::Slider* hp = m_SldHp.Get()) Engine::Tweens::Kill(hp);
    if (Engine::Slider* mp = m_SldMp.Get()) Engine::Tweens::Kill(mp);
    Engine::Tweens::Kill(GetTransform());
}

void WorldUI_RoleInfo::Show(RoleData& data, bool showHp, bool showMp, std::string_view actPreStr) {
    if (Engine::Slider* hp = m_SldHp.Get()) hp->GetGameObject()->SetActive(showHp);
    if (Engine::Slider* mp = m_SldMp.Get()) mp->GetGameObject()->SetActive(showMp);
    SetActPre(actPreStr);
    // Must come before the new tweens start. It also drops a shrink left by Hide(false), whose
    // completion would otherwise despawn the bar just shown again.
    KillTweens();
    // The bars glide from the value they hold now, while the number below jumps: a slider at 1
    // with a ratio of 0.4 takes the tween duration to get there, but the text shows the new hit
    // points at once.
    if (Engine::Slider* hp = m_SldHp.Get()) Engine::UITweens::Value(hp, data.HpRatio(), m_TweenDuration);
    if (Engine::Slider* mp = m_SldMp.Get()) Engine::UITweens::Value(mp, data.EnergyRatio(), m_TweenDuration);
    if (Engine::Text* text = m_TxtHp.Get()) text->SetText(std::to_string(data.hp()));
    Engine::TransformTweens::Scale(GetTransform(), 1.f, m_TweenDuration);
    // Data without an owner leaves -1, and the bar then ignores buff events.
    m_OwnerId = data.owner() ? data.owner()->entityID() : -1;
}

void WorldUI_RoleInfo::SetActPre(std::string_view actPreStr) {
    Engine::Text* text = m_TxtNextAction.Get();
    if (!text) return;
    // The frame is the text's parent; a text without a parent is switched on and off itself.
    Engine::Transform* frame = text->GetTransform()->GetParent();
    Engine::GameObject* frameObject = frame ? frame->GetGameObject() : text->GetGameObject();
    if (actPreStr.empty()) {
        frameObject->SetActive(false);
        return;
    }
    frameObject->SetActive(true);
    text->SetText(std::string(actPreStr));
}

void WorldUI_RoleInfo::Hide(bool instance) {
    KillTweens();
    if (instance) {
        GetTransform()->SetLocalScale(Engine::Vector3(0.f, 0.f, 0.f));
        Despawn(GetGameObject());
        return;
    }
    // The callback runs after Hide has returned, so it holds a Ref to the object instead of a raw
    // pointer. Until OnDisable the owner id stays set, and buff events still reach a shrinking
    // bar.
    const Engine::Ref<Engine::GameObject> self(GetGameObject());
    Engine::TransformTweens::Scale(GetTransform(), 0.f, m_TweenDuration).OnComplete([self] { Despawn(self.Get()); });
}

void WorldUI_RoleInfo::OnBuffAdd2Role(int key, const Halvern::EventParam& args) {
    (void)key;
    if (m_OwnerId < 0 || args.size() < 2 || !GameExtensions::IsSameEntity(m_OwnerId, args)) return;
    const std::shared_ptr<RoleBuffInfo> buff = RoleEvents::BuffOf(args[1]);
    // Buffs are told apart by the shared object, not by type: a repeated report of the same object
    // is dropped, while two buffs of one type get two icons.
    if (!buff || m_RoleBuffDic.contains(buff)) return;
    Engine::GameObject* iconTemplate = m_BuffedICon.Get();
    if (!iconTemplate) return;
    Engine::GameObject* iconObject = Engine::EffectPool::Spawn(iconTemplate, m_BuffedIconRoot.Get());
    if (!iconObject) return;
    iconObject->GetTransform()->SetLocalScale(Engine::Vector3(1.f, 1.f, 1.f));
    auto* icon = iconObject->GetComponent<WorldUI_BuffIcon>();
    // An icon that cannot be set up goes straight back and gets no map entry, so the later removal
    // of that buff finds nothing to do.
    if (!icon || !icon->InitBuffIcon(buff->dataType)) {
        Despawn(iconObject);
        return;
    }
    m_RoleBuffDic[buff] = Engine::Ref<WorldUI_BuffIcon>(icon);
}

void WorldUI_RoleInfo::OnBuffRemove(int key, const Halvern::EventParam& args) {
    (void)key;
    if (m_OwnerId < 0 || args.size() < 2 || !GameExtensions::IsSameEntity(m_OwnerId, args)) return;
    const std::shared_ptr<RoleBuffInfo> buff = RoleEvents::BuffOf(args[1]);
    const auto it = m_RoleBuffDic.find(buff);
    if (it == m_RoleBuffDic.end()) return;
    // The icon may already be gone; the entry is erased either way, which also ends the map's
    // share in the buff.
    if (WorldUI_BuffIcon* icon = it->second.Get()) Despawn(icon->GetGameObject());
    m_RoleBuffDic.erase(it);
}

// Despawns the icons still alive, then clears the map, so the next role using this bar starts with
// none.
void WorldUI_RoleInfo::ReleaseIcons() {
    for (auto& [buff, icon] : m_RoleBuffDic) {
        if (WorldUI_BuffIcon* live = icon.Get()) Despawn(live->GetGameObject());
    }
    m_RoleBuffDic.clear();
}

}  // namespace Fenmark::Game
