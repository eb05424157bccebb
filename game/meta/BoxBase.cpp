/*
 * Runs a dropped box from its appearance to its popup. ShowBox stores the level and coins, chooses
 * the look and queues two delayed steps. ShowEffect comes first, and OpenBox follows half a second
 * later, hands the stored values to the popup and removes the box.
 */
#include "game/meta/BoxBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/Log.h"
#include "framework/ui/UIMgr.h"
#include "game/core/UIID.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

namespace Fenmark::Game {

void BoxBase::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<BoxBase>()
        .Field("m_AnimMoney", &BoxBase::m_AnimMoney)
        .Field("m_AnimCoin", &BoxBase::m_AnimCoin)
        .Field("m_ObjEffect", &BoxBase::m_ObjEffect);
}

// A missing check counts as organic, which leads ShowBox to the coin look.
bool BoxBase::IsOrganic() { return !s_IsOrganic || s_IsOrganic(); }

void BoxBase::ShowBox(int level, int addCoin) {
    m_Level = level;
    m_AddCoin = addCoin;
    // Starts as a coin box and turns to money only for a non-organic install whose save data
    // grants it for this level, so missing save data also means coins.
    m_IsMoney = false;
    if (!IsOrganic()) {
        if (GameData* data = PlayerInfoMgr::data()) m_IsMoney = data->GetLevelMoneyBox(level);
    }
    if (Engine::SkeletonAnimation* money = m_AnimMoney.Get()) money->GetGameObject()->SetActive(m_IsMoney);
    if (Engine::SkeletonAnimation* coin = m_AnimCoin.Get()) coin->GetGameObject()->SetActive(!m_IsMoney);
    if (Engine::GameObject* effect = m_ObjEffect.Get()) effect->SetActive(false);

    // Both steps are the box's own tasks: they end with the box, never reaching a later scene.
    const Engine::Ref<BoxBase> self(this);
    Halvern::CustomExtensions::CallWithDelay(
        *this,
        [self] {
            if (BoxBase* box = self.Get()) box->ShowEffect();
        },
        kEffectDelay);
    Halvern::CustomExtensions::CallWithDelay(
        *this,
        [self] {
            if (BoxBase* box = self.Get()) box->OpenBox();
        },
        kOpenDelay);
}

void BoxBase::ShowEffect() {
    if (Engine::GameObject* effect = m_ObjEffect.Get()) effect->SetActive(true);
}

void BoxBase::OpenBox() {
    Halvern::Log::e("开启宝箱");
    // Without a UI manager no popup opens, but the box is still destroyed below.
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) {
        ui->OpenTopPanel(UIID::MoneyBoxPanel, nullptr, {Engine::Value(m_IsMoney), Engine::Value(m_AddCoin)});
    }
    // Destroyed at the end of this frame: this step is a task of the box itself.
    Engine::Object::Destroy(GetGameObject());
}

}  // namespace Fenmark::Game
