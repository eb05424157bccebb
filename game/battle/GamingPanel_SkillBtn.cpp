/*
 * Drives one skill button from the battle events that its holding panel passes on. Init binds the
 * button to a hero's entity id, resets the display and registers the handlers; from then on the
 * energy, refresh and buff handlers drop events for another entity. An energy event moves the
 * slider through a tween, and the tween's end decides between the full and the normal look. Focus
 * and control lock events carry no hero check, so they act on the button whichever hero it shows.
 */
#include "game/battle/GamingPanel_SkillBtn.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/AbstractPanel.h"
#include "game/core/EventID.h"
#include "game/core/GameExtensions.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/WorldUI_BuffIcon.h"
#include "game/ui/PressAndHoldButton.h"

namespace Fenmark::Game {

namespace {
constexpr float kFillTweenSeconds = 0.2f;
constexpr int kUILayer = 5;

// Without a panel there is nowhere to look the sprite up, so the image keeps its present picture.
void SetSprite(Engine::Image* image, Halvern::AbstractPanel* panel, std::string_view name) {
    if (image && panel) image->SetSprite(panel->FindSprite(name, true));
}
}  // namespace

// m_ImgSld and m_ImgSldFill have no entry here because Init derives them from the slider.
void GamingPanel_SkillBtn::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<GamingPanel_SkillBtn>()
        .Field("m_BtnClick", &GamingPanel_SkillBtn::m_BtnClick)
        .Field("m_ImgIcon", &GamingPanel_SkillBtn::m_ImgIcon)
        .Field("m_ImgPromotion", &GamingPanel_SkillBtn::m_ImgPromotion)
        .Field("m_ImgRestrain", &GamingPanel_SkillBtn::m_ImgRestrain)
        .Field("m_SldFill", &GamingPanel_SkillBtn::m_SldFill)
        .Field("m_TxtDmg", &GamingPanel_SkillBtn::m_TxtDmg)
        .Field("m_ImgFullHint", &GamingPanel_SkillBtn::m_ImgFullHint)
        .Field("m_BuffIConRoot", &GamingPanel_SkillBtn::m_BuffIConRoot)
        .Field("m_TweenDuration", &GamingPanel_SkillBtn::m_TweenDuration);
}

void GamingPanel_SkillBtn::Init(Halvern::AbstractPanel* holdingPanel, int entityId, int attrType, const std::string& icon,
                                int atk) {
    // A button reused for a new hero starts from nothing of the one it showed before.
    Clear();
    if (Engine::Image* hint = m_ImgFullHint.Get()) hint->GetGameObject()->SetActive(false);
    m_FocusId = entityId;
    m_AttrType = attrType;
    // Must be stored before SetFillSprites at the end of Init, which takes its sprites from this
    // panel.
    m_HoldingPanel = holdingPanel;
    SetSprite(m_ImgIcon.Get(), holdingPanel, icon);
    if (Engine::Slider* fill = m_SldFill.Get()) {
        // A fill tween still running for the hero before would move the slider off the 0 set next.
        Engine::Tweens::Kill(fill);
        fill->SetValue(0.f);
    }
    if (Engine::Text* dmg = m_TxtDmg.Get()) dmg->SetText(std::to_string(atk));
    // The marks are hidden by zero scale, the size from which ShowAttrInfo grows them when a
    // monster is focused.
    for (Engine::Image* mark : {m_ImgPromotion.Get(), m_ImgRestrain.Get()}) {
        if (mark) mark->GetTransform()->SetLocalScale(Engine::Vector3(0.f, 0.f, 0.f));
    }
    if (holdingPanel) {
        using Halvern::OnEvent;
        holdingPanel->RegisterEvent(EventID::OnCtrlLockChange, OnEvent(this, &GamingPanel_SkillBtn::OnCtrlLockChange));
        holdingPanel->RegisterEvent(EventID::OnFriendEnergyUpdate, OnEvent(this, &GamingPanel_SkillBtn::OnFriendEnergyUpdate));
        holdingPanel->RegisterEvent(EventID::OnRoleRefesh, OnEvent(this, &GamingPanel_SkillBtn::OnRoleRefesh));
        holdingPanel->RegisterEvent(EventID::OnBuffAdd2Role, OnEvent(this, &GamingPanel_SkillBtn::OnBuffAdd2Role));
        holdingPanel->RegisterEvent(EventID::OnBuffRemove, OnEvent(this, &GamingPanel_SkillBtn::OnBuffRemove));
        holdingPanel->RegisterEvent(EventID::OnFocusMonster, OnEvent(this, &GamingPanel_SkillBtn::OnFocusMonster));
    }
    // Both images have to be found before SetFillSprites(false), which skips an image it does not
    // have. For a slider without children, only its own image changes.
    if (Engine::Slider* fill = m_SldFill.Get()) {
        m_ImgSld = fill->GetGameObject()->GetComponent<Engine::Image>();
        Engine::Transform* first = fill->GetTransform()->GetChildCount() > 0 ? fill->GetTransform()->GetChild(0) : nullptr;
        m_ImgSldFill = first ? first->GetGameObject()->GetComponent<Engine::Image>() : nullptr;
    }
    SetFillSprites(false);
}

// Leaves the slider, the attack value and the marks as they are; Init resets those itself.
void GamingPanel_SkillBtn::Clear() {
    for (auto& [type, icon] : m_RoleBuffDic) {
        if (WorldUI_BuffIcon* live = icon.Get()) Engine::Object::Destroy(live->GetGameObject());
    }
    m_RoleBuffDic.clear();
    // Goes from the last child down, so the indexes still to come stay valid even if a child
    // leaves the list at once.
    if (Engine::Transform* root = m_BuffIConRoot.Get()) {
        // Icons whose buff type had no picture were never stored; they go too.
        for (int i = root->GetChildCount() - 1; i >= 0; --i) Engine::Object::Destroy(root->GetChild(i)->GetGameObject());
    }
    // The same value as before the first Init: no hero is bound.
    m_FocusId = -1;
}

// During a fill tween this is the value on its way, not the target. Without a slider it is 0.
float GamingPanel_SkillBtn::energyFill() const {
    const Engine::Slider* fill = m_SldFill.Get();
    return fill ? fill->GetValue() : 0.f;
}

bool GamingPanel_SkillBtn::isFullHintShown() const {
    const Engine::Image* hint = m_ImgFullHint.Get();
    return hint && hint->GetGameObject()->IsActiveSelf();
}

void GamingPanel_SkillBtn::SetFillSprites(bool isFull) {
    Halvern::AbstractPanel* panel = m_HoldingPanel.Get();
    SetSprite(m_ImgSld.Get(), panel, isFull ? "xt4_d_1" : "xt4_d");
    SetSprite(m_ImgSldFill.Get(), panel, isFull ? "xt4_u_1" : "xt4_u");
}

void GamingPanel_SkillBtn::OnCtrlLockChange(int key, const Halvern::EventParam& args) {
    (void)key;
    if (args.empty()) return;
    // The event says "locked", so the flag is inverted: true makes the button stop reacting.
    if (PressAndHoldButton* button = m_BtnClick.Get()) button->interactable = !args[0].Get<bool>(false);
}

// The second argument is the new fill, where 1 is full. Going from 0.4 to 1 takes 0.2 s, and the
// full look comes when the slider lands, not when the event arrives.
void GamingPanel_SkillBtn::OnFriendEnergyUpdate(int key, const Halvern::EventParam& args) {
    (void)key;
    if (args.size() < 2 || !GameExtensions::IsSameEntity(m_FocusId, args)) return;
    Engine::Slider* fill = m_SldFill.Get();
    if (!fill) return;
    // An update arriving within the 0.2 s replaces the one before; otherwise two tweens would pull
    // the slider to different values.
    Engine::Tweens::Kill(fill);
    // The callback keeps a Ref instead of a bare this, because the button may be destroyed before
    // the tween ends; Get() then gives null and nothing runs.
    const Engine::Ref<GamingPanel_SkillBtn> self(this);
    Engine::UITweens::Value(fill, args[1].Get<float>(0.f), kFillTweenSeconds).OnComplete([self] {
        if (GamingPanel_SkillBtn* button = self.Get()) button->OnFillTweenDone();
    });
}

// Judges by the slider's value: 0.99 is not full, 1 is. Each tween that ends at full sends
// OnSkillReady, even if the button was full already; one that ends lower hides the hint and brings
// the normal sprites back.
void GamingPanel_SkillBtn::OnFillTweenDone() {
    const bool isFull = energyFill() >= 1.f;
    if (Engine::Image* hint = m_ImgFullHint.Get()) hint->GetGameObject()->SetActive(isFull);
    if (isFull) Halvern::EventSystem::S().Send(EventID::OnSkillReady);
    SetFillSprites(isFull);
}

void GamingPanel_SkillBtn::OnRoleRefesh(int key, const Halvern::EventParam& args) {
    (void)key;
    if (args.size() < 2 || !GameExtensions::IsSameEntity(m_FocusId, args)) return;
    if (Engine::Text* dmg = m_TxtDmg.Get()) dmg->SetText(args[1].ToString());
}

void GamingPanel_SkillBtn::OnBuffAdd2Role(int key, const Halvern::EventParam& args) {
    (void)key;
    if (args.size() < 2 || !GameExtensions::IsSameEntity(m_FocusId, args)) return;
    const std::shared_ptr<RoleBuffInfo> buff = RoleEvents::BuffOf(args[1]);
    // One icon per buff type: a second buff of a type already shown adds nothing. The type is also
    // the key OnBuffRemove searches by.
    if (!buff || m_RoleBuffDic.contains(buff->dataType)) return;
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("BuffIcon", m_BuffIConRoot.Get());
    object->SetLayer(kUILayer);
    object->GetTransform()->SetLocalPosition(Engine::Vector3(0.f, 0.f, 0.f));
    object->GetTransform()->SetLocalScale(Engine::Vector3(1.f, 1.f, 1.f));
    Engine::Image* image = object->AddComponent<Engine::Image>();
    // The icon is for display, so it must not catch touches meant for the button.
    image->SetRaycastTarget(false);
    auto* icon = object->AddComponent<WorldUI_BuffIcon>();
    // The native size comes from the sprite, so it can be applied only after InitBuffIcon has set
    // one.
    if (icon->InitBuffIcon(buff->dataType)) {
        image->SetNativeSize();
        m_RoleBuffDic[buff->dataType] = Engine::Ref<WorldUI_BuffIcon>(icon);
    }
}

void GamingPanel_SkillBtn::OnBuffRemove(int key, const Halvern::EventParam& args) {
    (void)key;
    if (args.size() < 2 || !GameExtensions::IsSameEntity(m_FocusId, args)) return;
    const std::shared_ptr<RoleBuffInfo> buff = RoleEvents::BuffOf(args[1]);
    if (!buff) return;
    const auto it = m_RoleBuffDic.find(buff->dataType);
    if (it == m_RoleBuffDic.end()) return;
    if (WorldUI_BuffIcon* icon = it->second.Get()) Engine::Object::Destroy(icon->GetGameObject());
    m_RoleBuffDic.erase(it);
}

// No argument, no role and a role without data all count as "no focus" and shrink the marks.
void GamingPanel_SkillBtn::OnFocusMonster(int key, const Halvern::EventParam& args) {
    (void)key;
    if (!m_ImgPromotion || !m_ImgRestrain) return;
    RoleBase* monster = args.empty() ? nullptr : RoleEvents::RoleOf(args[0]);
    if (monster && monster->baseData()) {
        // The result goes straight on as promotionState: -1 shows the promotion mark, 1 the
        // restrain mark, 0 neither.
        ShowAttrInfo(true, monster->baseData()->GetRoleAttrIsPromotion(static_cast<RoleAttrType>(m_AttrType)));
    } else {
        ShowAttrInfo(false, 0);
    }
}

void GamingPanel_SkillBtn::ShowAttrInfo(bool state, int promotionState) {
    Engine::Image* promotion = m_ImgPromotion.Get();
    Engine::Image* restrain = m_ImgRestrain.Get();
    if (!promotion || !restrain) return;
    // On hiding, the active flags stay untouched, so the visible mark can shrink instead of
    // vanishing at once.
    if (state) {
        promotion->GetGameObject()->SetActive(promotionState == -1);
        restrain->GetGameObject()->SetActive(promotionState == 1);
    }
    for (Engine::Image* mark : {promotion, restrain}) {
        // The focus may change while a mark is still scaling; the old tween has to go before one
        // with another target starts.
        Engine::Tweens::Kill(mark->GetTransform());
        Engine::TransformTweens::Scale(mark->GetTransform(), state ? 1.f : 0.f, m_TweenDuration);
    }
}

}  // namespace Fenmark::Game
