/*
 * Reveals summoned heroes one after another and then passes the whole result to the finish panel.
 * Each round goes from ShowNextFriend through delayed steps: the card appears, EndEffect starts a
 * star timer, and the count after the last star uncovers the hero. m_isShowOver then opens the way
 * for OnClickNext, which releases the model and moves m_ShowIndex on. Skipping jumps straight to
 * the result. Timer and model belong to the current round and must be released before the next one
 * overwrites their handles.
 */
#include "game/meta/StoneFriendPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Timer.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDModelConfigTable.h"
#include "game/ui/ParticleMgr.h"
#include "game/ui/RenderCamMgr.h"

#include <cmath>

namespace Fenmark::Game {

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

// Scale up past the end and settle back, on the real clock.
void PopScale(Engine::Transform* target, float peak, float peakTime, float end, float endTime) {
    // The two scalings run in turn: a star grows to 2.5 in 0.25 seconds, then settles at 2 in
    // another 0.1.
    if (target == nullptr) return;
    Engine::Sequence::Create()
        .Append(Engine::TransformTweens::Scale(target, peak, peakTime))
        .Append(Engine::TransformTweens::Scale(target, end, endTime))
        .SetUpdate(true);
}

void ResetScale(Engine::Transform* target) {
    if (target == nullptr) return;
    // Running tweens are killed first, since one still going would write its own scale over the
    // zero.
    Engine::Tweens::Kill(target);
    target->SetLocalScale({0.f, 0.f, 0.f});
}

}  // namespace

void StoneFriendPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StoneFriendPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnNext", &StoneFriendPanel::m_BtnNext)
        .Field("m_BtnSkip", &StoneFriendPanel::m_BtnSkip)
        .Field("m_RenderImgFriend", &StoneFriendPanel::m_RenderImgFriend)
        .Field("m_ImgCardBg", &StoneFriendPanel::m_ImgCardBg)
        .Field("m_LstStar", &StoneFriendPanel::m_LstStar)
        .Field("m_TxtName", &StoneFriendPanel::m_TxtName)
        .Field("m_TxtAtk", &StoneFriendPanel::m_TxtAtk)
        .Field("m_TxtHp", &StoneFriendPanel::m_TxtHp)
        .Field("m_LstLight", &StoneFriendPanel::m_LstLight)
        .Field("m_TrsLight", &StoneFriendPanel::m_TrsLight)
        .Field("m_ObjNextTips", &StoneFriendPanel::m_ObjNextTips)
        .Field("m_LstObjEffect", &StoneFriendPanel::m_LstObjEffect);
}

void StoneFriendPanel::OnUIInit() {
    if (Engine::Button* next = m_BtnNext.Get()) next->onClick.AddListener(this, &StoneFriendPanel::OnClickNext);
    if (Engine::Button* skip = m_BtnSkip.Get()) skip->onClick.AddListener(this, &StoneFriendPanel::OnClickSkip);
}

void StoneFriendPanel::After(float delay, std::function<void(StoneFriendPanel&)> action) {
    // The delayed call holds a Ref and resolves it when it fires, so the action is dropped if the
    // panel no longer exists by then. Capturing the bare pointer would leave it dangling in that
    // case.
    Engine::Ref<StoneFriendPanel> self(this);
    Halvern::CustomExtensions::CallWithDelay(
        *this,
        [self, action = std::move(action)] {
            if (StoneFriendPanel* panel = self.Get()) action(*panel);
        },
        delay);
}

void StoneFriendPanel::OnPanelOpen(const Halvern::EventParam& args) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    if (args.size() < 2) return;
    m_RewardList = args[0].GetShared<StoneNormalCtrller::SummonResult>();
    // A missing or empty result, or a second argument that is not the expected type, resets the
    // list. The click handlers and ShowNextFriend test the list and then do nothing.
    if (!m_RewardList || m_RewardList->entries.empty() || !args[1].TryGet(m_isSenior)) {
        Halvern::Log::e("StoneFriendPanel: opened without a summon result; nothing is shown");
        m_RewardList.reset();
        return;
    }
    m_ShowIndex = 0;
    if (Engine::Button* skip = m_BtnSkip.Get()) {
        // Skipping is offered just for a draw of exactly kTenCount entries.
        skip->GetGameObject()->SetActive(m_RewardList->entries.size() == StoneNormalCtrller::kTenCount);
    }
    for (const auto& effect : m_LstObjEffect) SetShown(effect, false);
    SetShown(m_ImgCardBg, false);
    if (Engine::Image* model = m_RenderImgFriend.Get()) model->GetGameObject()->SetActive(false);
    // The sorting order is read when this runs, not at opening, and the effects get their layer
    // before the first reveal switches one on.
    After(0.1f, [](StoneFriendPanel& panel) {
        panel.SetEffectsOrder();
        panel.ShowNextFriend();
    });
}

void StoneFriendPanel::SetEffectsOrder() {
    ParticleMgr* particles = ParticleMgr::Live();
    if (particles == nullptr) return;
    for (const auto& effect : m_LstObjEffect) {
        // One above the panel's own order, so the effects draw over it.
        if (Engine::GameObject* go = effect.Get()) particles->SetRenderSortingLayer(go, sortingOrder() + 1, true);
    }
}

void StoneFriendPanel::ShowNextFriend() {
    // Guards the entry access below against a lost list and an index past either end.
    if (!m_RewardList || m_ShowIndex < 0 || m_ShowIndex >= static_cast<int>(m_RewardList->entries.size())) return;
    SetShown(m_ImgCardBg, false);
    SetShown(m_ObjNextTips, false);
    // Blocks OnClickNext until this hero's reveal has finished.
    m_isShowOver = false;
    m_Config = TDFriendConfigTable::GetData(m_RewardList->entries[static_cast<std::size_t>(m_ShowIndex)].heroId);
    if (m_Config == nullptr) {
        Halvern::Log::e("StoneFriendPanel: no hero row {0}; its reveal is passed over",
                        m_RewardList->entries[static_cast<std::size_t>(m_ShowIndex)].heroId);
        // A reveal without a row counts as finished at once; otherwise OnClickNext would refuse
        // and the player could not get past this entry.
        m_isShowOver = true;
        SetShown(m_ObjNextTips, true);
        return;
    }
    const Engine::Color tint = m_Config->GetSpriteColor();
    for (const auto& light : m_LstLight) {
        if (Engine::Image* image = light.Get()) image->SetColor(tint);
    }
    ResetScale(m_TrsLight.Get());
    if (Engine::Image* model = m_RenderImgFriend.Get()) {
        ResetScale(model->GetGameObject()->GetTransform());
        model->GetGameObject()->SetActive(false);
    }
    // Name and stats stay masked until ShowStarOrHero reaches the hero.
    if (Engine::Text* name = m_TxtName.Get()) name->SetText("? ? ?");
    if (Engine::Text* atk = m_TxtAtk.Get()) atk->SetText(" ? ? ?");
    if (Engine::Text* hp = m_TxtHp.Get()) hp->SetText(" ? ? ?");
    for (const auto& star : m_LstStar) {
        // Stars are zeroed and hidden because the same objects serve every hero, and the last one
        // may have lit more of them.
        if (Engine::GameObject* go = star.Get()) {
            ResetScale(go->GetTransform());
            go->SetActive(false);
        }
    }
    LoadPrefab();
    // Effect 1 plays for a senior summon and effect 0 for a normal one; further entries stay off.
    for (std::size_t i = 0; i < m_LstObjEffect.size(); ++i) SetShown(m_LstObjEffect[i], i == (m_isSenior ? 1u : 0u));
    // Both delays count from this point, not one after the other.
    After(kCardDelay, [](StoneFriendPanel& panel) { panel.ShowCard(); });
    After(kStarsDelay, [](StoneFriendPanel& panel) { panel.EndEffect(); });
}

void StoneFriendPanel::ShowCard() {
    SetShown(m_ImgCardBg, true);
    PopScale(m_TrsLight.Get(), 1.2f, 0.2f, 1.f, 0.1f);
}

void StoneFriendPanel::EndEffect() {
    for (const auto& effect : m_LstObjEffect) SetShown(effect, false);
    // The star maximum becomes the number of timer ticks that follow the immediate count 0.
    if (m_Config != nullptr) OnStartTick(m_Config->starMax());
}

void StoneFriendPanel::OnStartTick(int times) {
    CleanTimer();
    // Count 0 is handled straight away, so the first star does not wait for a tick.
    UpdateTimeSec(0);
    if (times <= 0) return;
    if (Halvern::Timer* timer = Halvern::Timer::S()) {
        m_Timer = timer->Post2Really(Halvern::Run<int>(this, &StoneFriendPanel::UpdateTimeSec), kStarInterval, times);
    }
}

void StoneFriendPanel::CleanTimer() {
    if (m_Timer > 0) {
        if (Halvern::Timer* timer = Halvern::Timer::S()) timer->Cancel(m_Timer);
    }
    m_Timer = -1;
}

void StoneFriendPanel::UpdateTimeSec(int count) {
    // The extra wait grows with the count: 0 for count 0, 0.1 seconds for 1, about 0.28 for 2 and
    // 0.52 for 3. It comes on top of the timer's own interval, so the stars appear at widening
    // gaps.
    const float delay = std::pow(static_cast<float>(count), 1.5f) * 0.1f;
    if (delay <= 0.f) {
        ShowStarOrHero(count);
        return;
    }
    After(delay, [count](StoneFriendPanel& panel) { panel.ShowStarOrHero(count); });
}

void StoneFriendPanel::ShowStarOrHero(int count) {
    if (m_Config == nullptr) return;
    const int starMax = m_Config->starMax();
    Halvern::AudioMgr* audio = Halvern::AudioMgr::S();
    // With a maximum of 3, counts 0, 1 and 2 light the stars at those indexes and count 3 uncovers
    // the hero.
    if (count < starMax) {
        // A hero with more stars than the panel has objects loses the surplus stars, but the final
        // count still uncovers the hero.
        if (count >= static_cast<int>(m_LstStar.size())) return;
        Engine::GameObject* star = m_LstStar[static_cast<std::size_t>(count)].Get();
        if (star == nullptr) return;
        star->SetActive(true);
        PopScale(star->GetTransform(), 2.5f, 0.25f, 2.f, 0.1f);
        if (audio != nullptr) audio->PlaySound("【42】抽卡星星出现");
        return;
    }
    if (count != starMax) return;
    if (Engine::Image* model = m_RenderImgFriend.Get()) {
        model->GetGameObject()->SetActive(true);
        PopScale(model->GetGameObject()->GetTransform(), 1.4f, 0.3f, 1.2f, 0.1f);
    }
    if (Engine::Text* name = m_TxtName.Get()) name->SetText(std::string(m_Config->friendName()));
    if (Engine::Text* atk = m_TxtAtk.Get()) atk->SetText(Engine::Format(" {0}", m_Config->GetAtk(1)));
    if (Engine::Text* hp = m_TxtHp.Get()) hp->SetText(Engine::Format(" {0}", m_Config->GetHp(1)));
    if (audio != nullptr) audio->PlaySound("【41】抽卡出结果");
    // The next click is accepted only after this last delay, together with the hint that invites
    // it.
    After(kReadyDelay, [](StoneFriendPanel& panel) {
        panel.m_isShowOver = true;
        SetShown(panel.m_ObjNextTips, true);
    });
}

void StoneFriendPanel::LoadPrefab() {
    if (m_Config == nullptr) return;
    // A missing model row or camera manager leaves the reveal running without a picture.
    const TDModelConfig* model = TDModelConfigTable::GetData(m_Config->GetModelIdByStarLv(1));
    RenderCamMgr* camera = RenderCamMgr::Live();
    if (model == nullptr || camera == nullptr) return;
    m_Prefab = std::string(model->modelRes());
    // The resource name is kept for ReleasePrefab to give back, and cleared when loading fails so
    // that nothing unloaded is released.
    if (!LoadPageRes(m_Prefab)) {
        m_Prefab.clear();
        return;
    }
    Engine::GameObject* copy = camera->LoadFreak(m_Prefab);
    if (copy == nullptr) return;
    Engine::Transform* trs = copy->GetTransform();
    trs->SetLocalPosition({0.f, 0.f, 0.f});
    // The two factors make 1.76, so a default scale of 0.5 gives 0.88 on each axis.
    const float scale = model->defaultScale() * 2.2f * 0.8f;
    trs->SetLocalScale({scale, scale, scale});
    m_GoFriend = copy;
    // The image shows the camera manager's render sprite; the model itself is not a child of this
    // panel's image here.
    if (Engine::Image* image = m_RenderImgFriend.Get()) image->SetSprite(camera->GetRenderSprite());
}

void StoneFriendPanel::ReleasePrefab() {
    // An empty m_GoFriend means there is no model to release, so a second call, such as OnClose
    // after a button click, returns here.
    if (m_Config == nullptr || !m_GoFriend) return;
    if (!m_Prefab.empty()) ReleasePageRes(m_Prefab);
    Engine::Object::Destroy(m_GoFriend.Get());
    m_GoFriend = nullptr;
}

void StoneFriendPanel::OpenResult() {
    CloseSelfPanel();
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) {
        // Passes on the full list, whatever m_ShowIndex had reached, so skipping at the third of
        // ten heroes still leads to all ten.
        ui->OpenTopPanel(UIID::StoneSummonFinishPanel, nullptr, {Engine::Value(m_RewardList), Engine::Value(m_isSenior)});
    }
}

void StoneFriendPanel::OnClickNext() {
    if (!m_isShowOver || !m_RewardList) return;
    CleanTimer();
    // Must come before ShowNextFriend, whose LoadPrefab overwrites m_Prefab and m_GoFriend; the
    // old model and its resource could not be found afterwards.
    ReleasePrefab();
    ++m_ShowIndex;
    if (m_ShowIndex < static_cast<int>(m_RewardList->entries.size())) {
        ShowNextFriend();
        return;
    }
    OpenResult();
    Halvern::EventSystem::S().Send(EventID::UpdateSeniorTimes, Halvern::EventSystem::EmptyParam());
}

void StoneFriendPanel::OnClickSkip() {
    if (!m_RewardList) return;
    CleanTimer();
    ReleasePrefab();
    OpenResult();
}

void StoneFriendPanel::OnClose() {
    // Repeats the clean-up of the click handlers for a panel closed in another way; after those
    // handlers both calls find nothing left to do.
    CleanTimer();
    ReleasePrefab();
    CloseDependPanel(Halvern::EngineUI::MaskPanel);
}

}  // namespace Fenmark::Game
