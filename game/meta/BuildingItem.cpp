/*
 * Draws one building of the homeland and passes its clicks on as events. Init ties the item to a
 * save record by index, draws it and registers for the events that redraw it. ShowBuilding resets
 * the whole view, after which production events bring back the bubble and build events the upgrade
 * bar. The clicks change no save data here; they send the building's type and leave the work to
 * the listeners. OnClose ends the listening and also runs on destruction.
 */
#include "game/meta/BuildingItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "game/core/Define.h"
#include "game/core/EventID.h"
#include "game/meta/HomelandUiTools.h"
#include "game/save/GameData.h"
#include "game/save/HomelandData.h"
#include "game/save/HomelandDatas.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDHomelandConfigTable.h"
#include "game/ui/ParticleMgr.h"

#include <algorithm>

namespace Fenmark::Game {

namespace {

// Shared by the production fill and the upgrade bar, whose running tween is killed before a new
// one starts.
constexpr float kTweenSeconds = 0.9f;

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

// For components, whose game object is switched. A Ref to a GameObject matches both overloads, and
// the language then prefers the plain function above.
template <class C>
void SetShown(const Engine::Ref<C>& component, bool shown) {
    if (C* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

// Init uses this to leave the two storehouses out of the production events.
bool IsStorehouse(std::string_view key) {
    return key == Define::HomelandType::ORE_STOREHOUSE || key == Define::HomelandType::COIN_STOREHOUSE;
}

}  // namespace

// The strings are separate from the member names, so renaming a member does not change the name
// its field is registered under.
void BuildingItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<BuildingItem>()
        .Field("m_BtnBuliding", &BuildingItem::m_BtnBuliding)
        .Field("m_BtnProduce", &BuildingItem::m_BtnProduce)
        .Field("m_ObjLevel", &BuildingItem::m_ObjLevel)
        .Field("m_ObjLock", &BuildingItem::m_ObjLock)
        .Field("m_TxtName", &BuildingItem::m_TxtName)
        .Field("m_TxtLevel", &BuildingItem::m_TxtLevel)
        .Field("m_ImgLevelTips", &BuildingItem::m_ImgLevelTips)
        .Field("m_ProduceSlider", &BuildingItem::m_ProduceSlider)
        .Field("m_ImgProduceIcon", &BuildingItem::m_ImgProduceIcon)
        .Field("m_TxtProduceCount", &BuildingItem::m_TxtProduceCount)
        .Field("m_BtnUnLock", &BuildingItem::m_BtnUnLock)
        .Field("m_ObjUnlickTips", &BuildingItem::m_ObjUnlickTips)
        .Field("m_ObjUpgrade", &BuildingItem::m_ObjUpgrade)
        .Field("m_UpgradeSlider", &BuildingItem::m_UpgradeSlider)
        .Field("m_TxtUpgradeTime", &BuildingItem::m_TxtUpgradeTime)
        .Field("m_BtnQuicken", &BuildingItem::m_BtnQuicken)
        .Field("m_ObjQuickenFree", &BuildingItem::m_ObjQuickenFree)
        .Field("m_ObjQuickenAd", &BuildingItem::m_ObjQuickenAd)
        .Field("m_ObjStrogeLimit", &BuildingItem::m_ObjStrogeLimit)
        .Field("m_TxtBuildList", &BuildingItem::m_TxtBuildList)
        .Field("m_ObjEffectBuild", &BuildingItem::m_ObjEffectBuild);
}

// Looked up by index on each use, so no pointer is kept into a list that may change. With 5
// records the indices 0 to 4 are valid; others give null, which callers must handle.
HomelandData* BuildingItem::Record() const {
    HomelandDatas* homeland = HomelandUiTools::Homeland();
    if (homeland == nullptr || m_Index < 0 || m_Index >= static_cast<int>(homeland->saveDatas.size())) return nullptr;
    return &homeland->saveDatas[static_cast<std::size_t>(m_Index)];
}

void BuildingItem::Init(int index, Halvern::AbstractPanel* parent) {
    m_HoldingPanel = parent;
    m_Index = index;
    HomelandData* record = Record();
    // Without a record the item stays unwired: no button listeners and no events.
    if (record == nullptr) return;
    m_Type = record->type;
    m_Config = record->GetConf();
    m_handler = record->GetHandler();
    if (Engine::Button* b = m_BtnProduce.Get()) b->onClick.AddListener(this, &BuildingItem::OnClickGetProduce);
    if (Engine::Button* b = m_BtnBuliding.Get()) b->onClick.AddListener(this, &BuildingItem::OnClickBuilding);
    if (Engine::Button* b = m_BtnUnLock.Get()) b->onClick.AddListener(this, &BuildingItem::OnClickUnlock);
    if (Engine::Button* b = m_BtnQuicken.Get()) b->onClick.AddListener(this, &BuildingItem::OnClickQuicken);
    // The first draw comes before the registrations, so the handlers find the view already reset.
    ShowBuilding();
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    bus.Register(EventID::OnRefreshBuilding, m_OnRefreshBuilding);
    bus.Register(EventID::OnStartBuild, m_OnStartBuild);
    bus.Register(EventID::OnCheckCanUpgrade, m_OnCheckCanUpgrade);
    if (!IsStorehouse(m_Type)) {
        bus.Register(EventID::OnProduceSourceOnline, m_OnProduceSource);
        bus.Register(EventID::OnProduceSourceOffline, m_OnProduceSource);
    }
    // Tells OnClose that there are registrations to remove.
    m_IsListening = true;
    Engine::Ref<BuildingItem> self(this);
    // The effect is lifted a moment later, so the panel's sorting order is read when the delay
    // ends and not during Init. The Ref covers an item destroyed in between.
    Halvern::CustomExtensions::CallWithDelay(
        *this,
        [self] {
            if (BuildingItem* item = self.Get()) item->LiftEffect();
        },
        0.1f);
}

void BuildingItem::LiftEffect() {
    Halvern::AbstractPanel* panel = m_HoldingPanel.Get();
    Engine::GameObject* effect = m_ObjEffectBuild.Get();
    if (panel == nullptr || effect == nullptr) return;
    // One above the panel, so the effect draws over it: an order of 10 puts the effect at 11.
    if (ParticleMgr* particles = ParticleMgr::S()) particles->SetRenderSortingLayer(effect, panel->sortingOrder() + 1, true);
}

void BuildingItem::StopWobble() {
    if (Engine::Button* unlock = m_BtnUnLock.Get()) {
        Engine::Transform* trs = unlock->GetTransform();
        // Killing the endless swing can leave the button at a slant, so the angle is set back to
        // zero afterwards.
        Engine::Tweens::Kill(trs);
        trs->SetLocalEulerAngles({0.f, 0.f, 0.f});
    }
}

// Resets the view to that of an idle building. It hides the bubble and the upgrade bar even during
// an upgrade; OnProduceSource and OnStartBuild show them again when they apply.
void BuildingItem::ShowBuilding() {
    HomelandData* record = Record();
    if (record == nullptr || m_Config == nullptr) return;
    const TDHomelandConfig& row = *m_Config;
    const bool locked = HomelandUiTools::IsLocked(*record);
    if (Engine::Text* t = m_TxtName.Get()) t->SetText(std::string(row.name()));
    if (Engine::Text* t = m_TxtLevel.Get()) t->SetText(std::to_string(record->level));
    SetShown(m_ObjLevel, !locked);
    SetShown(m_ObjLock, locked);

    const GameData* data = PlayerInfoMgr::data();
    // The comparison is strict: a building with row level 5 can be unlocked once currentLevel is
    // 6. Missing save data means it cannot.
    const bool canUnlock = data != nullptr && row.level() < data->currentLevel;
    // Stopped on each redraw, so a building that has just been unlocked stops swinging and a
    // repeated redraw does not stack a second sequence.
    StopWobble();
    if (Engine::Button* unlock = m_BtnUnLock.Get()) {
        unlock->SetInteractable(canUnlock);
        // A building the player may not unlock yet shows its button greyed.
        if (Engine::Image* look = unlock->GetComponent<Engine::Image>()) {
            look->SetColor(canUnlock ? Engine::Color(1.f, 1.f, 1.f) : Engine::Color(0.55f, 0.55f, 0.55f));
        }
        if (locked && canUnlock) {
            Engine::Transform* trs = unlock->GetTransform();
            // One round takes 0.8 seconds, from 0 to 10, back, to -10 and back. It ends where it
            // began, so the restart shows no jump. SetTarget is what lets StopWobble find the
            // sequence by the transform.
            Engine::Tweens::NewSequence()
                .Append(Engine::TransformTweens::LocalRotate(trs, {0.f, 0.f, 10.f}, 0.2f))
                .Append(Engine::TransformTweens::LocalRotate(trs, {0.f, 0.f, 0.f}, 0.2f))
                .Append(Engine::TransformTweens::LocalRotate(trs, {0.f, 0.f, -10.f}, 0.2f))
                .Append(Engine::TransformTweens::LocalRotate(trs, {0.f, 0.f, 0.f}, 0.2f))
                .SetLoops(-1, Engine::LoopType::kRestart)
                .SetTarget(trs);
        }
    }
    SetShown(m_ObjUnlickTips, canUnlock);

    SetShown(m_BtnProduce, false);
    if (Engine::Button* picture = m_BtnBuliding.Get()) picture->SetInteractable(!locked);
    HomelandUiTools::SetSprite(m_HoldingPanel.Get(), m_ImgProduceIcon.Get(), HomelandUiTools::ProduceIconName(row), false);

    SetShown(m_ObjUpgrade, false);
    SetShown(m_BtnQuicken, false);
    // At least 1, so the slider keeps a usable range when the upgrade time is 0. OnStartBuild
    // later sets values against this maximum.
    if (Engine::Slider* slider = m_UpgradeSlider.Get()) slider->SetMaxValue(static_cast<float>(std::max(1, record->GetUpgradeTime())));
    SetBuildingIcon(row);

    // Places the bubble 20 units below the top of the scaled picture's height: 200 high at scale
    // 1.2 gives y = 220. It follows SetBuildingIcon so that the picture already has its own icon.
    // Without a RectTransform the height counts as 0.
    if (Engine::Button* bubble = m_BtnProduce.Get(); bubble != nullptr && m_BtnBuliding.Get() != nullptr) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(m_BtnBuliding->GetTransform());
        const float height = rect ? rect->GetRect().height : 0.f;
        Engine::Transform* trs = bubble->GetTransform();
        Engine::Vector3 pos = trs->GetLocalPosition();
        pos.y = height * row.scale() - 20.f;
        trs->SetLocalPosition(pos);
    }
    UpdateUpgradeIcon();
}

void BuildingItem::SetBuildingIcon(const TDHomelandConfig& row) {
    // Marks the picture as the building's own icon, so the next OnStartBuild swaps in the build
    // sprite again and OnClickBuilding bounces around the row's scale.
    m_isBuildIcon = false;
    Engine::Button* picture = m_BtnBuliding.Get();
    if (picture == nullptr) return;
    Engine::Image* image = picture->GetComponent<Engine::Image>();
    HomelandUiTools::SetSprite(m_HoldingPanel.Get(), image, row.icon(), true);
    picture->GetTransform()->SetLocalScale({row.scale(), row.scale(), row.scale()});
}

// Shows the arrow only for an unlocked building that is not upgrading, has the material, passes
// the homeland's check and is below its maximum level. With a maximum of 10, level 9 can show it
// and level 10 cannot.
void BuildingItem::UpdateUpgradeIcon() {
    Engine::Image* arrow = m_ImgLevelTips.Get();
    HomelandData* record = Record();
    HomelandDatas* homeland = HomelandUiTools::Homeland();
    if (arrow == nullptr || record == nullptr || homeland == nullptr) return;
    const bool shown = !HomelandUiTools::IsLocked(*record) && !HomelandUiTools::IsUpgrading(*record) &&
                       HomelandUiTools::HasUpgradeMaterial(*record) && homeland->CheckCanUpgrade(m_Type) &&
                       m_Config != nullptr && record->level < m_Config->maxLv();
    Engine::Transform* trs = arrow->GetTransform();
    // Read before SetActive changes it, to tell a newly shown arrow from one already moving.
    const bool wasShown = arrow->GetGameObject()->IsActiveSelf();
    arrow->GetGameObject()->SetActive(shown);
    // An arrow that is already bobbing is left alone, so frequent checks do not throw it back to
    // the start.
    if (!shown || (wasShown && Engine::Tweens::IsTweening(trs))) return;
    Engine::Tweens::Kill(trs);
    // Taken before the reset, because x and z are put back afterwards while y starts again from 0.
    Engine::Vector3 pos = trs->GetLocalPosition();
    Halvern::CustomExtensions::ResetTrans(*trs);
    trs->SetLocalPosition({pos.x, 0.f, pos.z});
    // Half a second up to 20 and half a second back, without end.
    Engine::TransformTweens::LocalMoveY(trs, 20.f, 0.5f).SetLoops(-1, Engine::LoopType::kYoyo);
}

void BuildingItem::OnClose() {
    // Closing and destruction both lead here; the flag lets only the first of them unregister.
    if (!m_IsListening) return;
    m_IsListening = false;
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    bus.UnRegister(EventID::OnRefreshBuilding, m_OnRefreshBuilding);
    bus.UnRegister(EventID::OnStartBuild, m_OnStartBuild);
    bus.UnRegister(EventID::OnCheckCanUpgrade, m_OnCheckCanUpgrade);
    bus.UnRegister(EventID::OnProduceSourceOnline, m_OnProduceSource);
    bus.UnRegister(EventID::OnProduceSourceOffline, m_OnProduceSource);
}

void BuildingItem::OnDestroy() { OnClose(); }

// Ignores its arguments and reads the record, so OnRefreshBuilding can call it directly. A locked
// building keeps the view ShowBuilding gave it.
void BuildingItem::OnProduceSource(int /*key*/, const Halvern::EventParam& /*args*/) {
    HomelandData* record = Record();
    if (record == nullptr || HomelandUiTools::IsLocked(*record)) return;
    const int ready = record->produceCountTmp;
    // The speed is per hour, so its 240th part is 15 seconds' worth: at 2400 the bubble needs 10
    // ready. Below 240 the whole-number division gives 0, and the test for more than 0 keeps an
    // empty bubble hidden.
    const int speed = record->produceSpeed;
    const int buffer = record->produceStroge;
    if (Engine::Text* t = m_TxtProduceCount.Get()) t->SetText(std::to_string(ready));
    // The bubble waits for a quarter minute's production.
    SetShown(m_BtnProduce, ready >= speed / 240 && ready > 0 && !HomelandUiTools::IsUpgrading(*record));
    // Lit from half of the buffer on: with room for 1000 it appears at 500.
    SetShown(m_ObjStrogeLimit, ready >= buffer / 2);
    if (Engine::Image* fill = m_ProduceSlider.Get()) {
        // 250 ready in a buffer of 1000 fills a quarter. The clamp holds an amount above the
        // buffer at full, and a buffer of 0 shows as empty.
        const float amount = buffer > 0 ? std::clamp(static_cast<float>(ready) / static_cast<float>(buffer), 0.f, 1.f) : 0.f;
        Engine::Tweens::Kill(fill);
        Engine::UITweens::FillAmount(fill, amount, kTweenSeconds);
    }
}

void BuildingItem::OnRefreshBuilding(int /*key*/, const Halvern::EventParam& args) {
    // An event that names a building concerns only the item of that type; one without arguments
    // redraws them all.
    if (!args.empty() && args[0].ToString() != m_Type) return;
    ShowBuilding();
    // ShowBuilding has just hidden the bubble, so the production view is worked out again at once.
    OnProduceSource(0, {});
}

// Redraws the running upgrade from the time left now. The arguments are ignored, so each item
// decides by its own record, and those not upgrading leave at once.
void BuildingItem::OnStartBuild(int /*key*/, const Halvern::EventParam& /*args*/) {
    HomelandData* record = Record();
    HomelandDatas* homeland = HomelandUiTools::Homeland();
    if (record == nullptr || homeland == nullptr || !HomelandUiTools::IsUpgrading(*record)) return;
    const int left = HomelandUiTools::TimeLeft(*record);
    const int freeTime = homeland->GetFreeBuildTime();
    if (Engine::Image* arrow = m_ImgLevelTips.Get()) arrow->GetGameObject()->SetActive(false);
    SetShown(m_ObjUpgrade, true);
    SetShown(m_BtnProduce, false);
    // The event may come many times during one upgrade; the flag limits the swap to the first. The
    // build sprite is shown at scale 1 instead of the row's scale.
    if (!m_isBuildIcon) {
        if (Engine::Button* picture = m_BtnBuliding.Get()) {
            HomelandUiTools::SetSprite(m_HoldingPanel.Get(), picture->GetComponent<Engine::Image>(),
                                       HomelandUiTools::kBuildStateSprite, true);
            picture->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
        }
        m_isBuildIcon = true;
    }
    if (Engine::Text* t = m_TxtBuildList.Get()) {
        t->SetText(Engine::Format("{0}/{1}", static_cast<int>(homeland->buildLst.size()), homeland->maxBuildCount));
    }
    if (Engine::Text* t = m_TxtUpgradeTime.Get()) t->SetText(HomelandUiTools::TimeLeftText(left));
    if (Engine::Slider* slider = m_UpgradeSlider.Get()) {
        Engine::Tweens::Kill(slider);
        // The bar shows the time passed: an upgrade of 600 with 150 left moves it to 450.
        Engine::UITweens::Value(slider, static_cast<float>(record->GetUpgradeTime() - left), kTweenSeconds);
    }
    // With a free time of 300, 300 or less left offers the free finish. Above that the ad is
    // offered until isAdQuicken is set, and then the button is hidden until the time left falls
    // into the free range.
    if (left <= freeTime) {
        SetShown(m_BtnQuicken, true);
        SetShown(m_ObjQuickenFree, true);
        SetShown(m_ObjQuickenAd, false);
    } else if (!record->isAdQuicken) {
        SetShown(m_BtnQuicken, true);
        SetShown(m_ObjQuickenFree, false);
        SetShown(m_ObjQuickenAd, true);
    } else {
        SetShown(m_BtnQuicken, false);
    }
}

void BuildingItem::OnCheckCanUpgrade(int /*key*/, const Halvern::EventParam& /*args*/) { UpdateUpgradeIcon(); }

void BuildingItem::OnClickGetProduce() {
    HomelandData* record = Record();
    // Produce cannot be collected during an upgrade. Otherwise the click only announces the wish,
    // and the stored amount is not changed here.
    if (record == nullptr || HomelandUiTools::IsUpgrading(*record)) return;
    Halvern::EventSystem::S().Send(EventID::OnGetProduceSource, {Engine::Value(m_Type)});
}

void BuildingItem::OnClickBuilding() {
    if (Engine::Button* picture = m_BtnBuliding.Get()) {
        Engine::Transform* trs = picture->GetTransform();
        // The bounce has to end on the scale the current picture uses: 1 for the build sprite,
        // else the row's. A scale of 1.2 goes up to 1.32 and back to 1.2.
        const float scale = m_isBuildIcon || m_Config == nullptr ? 1.f : m_Config->scale();
        // A bounce still running from an earlier click is ended first, so quick clicks do not run
        // two scale tweens at once.
        Engine::Tweens::Kill(trs, true);
        Engine::Tweens::NewSequence()
            .Append(Engine::TransformTweens::Scale(trs, scale * 1.1f, 0.1f))
            .Append(Engine::TransformTweens::Scale(trs, scale, 0.1f))
            .SetTarget(trs);
    }
    Halvern::EventSystem::S().Send(EventID::OnShowBuildingSetting, {Engine::Value(m_Type), Engine::Value(m_Index)});
}

void BuildingItem::OnClickUnlock() {
    // The settings bar is told to close before the unlock request goes out.
    Halvern::EventSystem::S().Send(EventID::OnClickCloseBuildingSetting);
    Halvern::EventSystem::S().Send(EventID::OnUnlockBuilding, {Engine::Value(m_Type)});
}

// Sends the same event whether the free or the ad badge is showing; that choice is not passed
// along.
void BuildingItem::OnClickQuicken() {
    Halvern::EventSystem::S().Send(EventID::OnQuickenBuild, {Engine::Value(m_Type), Engine::Value(false)});
}

}  // namespace Fenmark::Game
