/*
 * Builds and runs the homeland screen. Each opening makes one item per saved building that has a
 * table row, puts it at the place of the same index and keeps it in a map by building key, which
 * later lookups use. After the items, the build and produce controllers are opened; from then on
 * they work through events and their own timers. A short one-shot timer then lifts the effect
 * above the panel. Closing stops the timer, the controllers, the settings bar and the items, but
 * the item objects stay until the next build clears them.
 */
#include "game/meta/HomelandPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/Timer.h"
#include "game/core/EventID.h"
#include "game/meta/BuildingItem.h"
#include "game/meta/BuildingSetItem.h"
#include "game/meta/HomelandBuildCtrller.h"
#include "game/meta/HomelandProduceCtrller.h"
#include "game/meta/HomelandUiTools.h"
#include "game/save/HomelandDatas.h"
#include "game/ui/ParticleMgr.h"

namespace Fenmark::Game {

void HomelandPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<HomelandPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_ObjItem", &HomelandPanel::m_ObjItem)
        .Field("m_LstBuildingPos", &HomelandPanel::m_LstBuildingPos)
        .Field("m_BuildCtrller", &HomelandPanel::m_BuildCtrller)
        .Field("m_ProduceCtrller", &HomelandPanel::m_ProduceCtrller)
        .Field("m_SettingCtrller", &HomelandPanel::m_SettingCtrller)
        .Field("m_BtnCloseSetting", &HomelandPanel::m_BtnCloseSetting)
        .Field("m_LstTrsTrees", &HomelandPanel::m_LstTrsTrees)
        .Field("m_ObjEffect", &HomelandPanel::m_ObjEffect);
}

// Hands this panel to the two controllers and the settings bar before any opening reaches them.
// The item template is hidden here because only its copies are meant to be seen. Every reference
// may be unset in the template, and that part is then skipped.
void HomelandPanel::OnUIInit() {
    if (Engine::GameObject* item = m_ObjItem.Get()) item->SetActive(false);
    if (HomelandBuildCtrller* build = m_BuildCtrller.Get()) build->OnInit(this);
    if (HomelandProduceCtrller* produce = m_ProduceCtrller.Get()) produce->OnInit(this);
    if (BuildingSetItem* setting = m_SettingCtrller.Get()) setting->OnInit(this);
    if (Engine::Button* close = m_BtnCloseSetting.Get()) close->onClick.AddListener(this, &HomelandPanel::OnClickCloseSetting);
}

void HomelandPanel::OnClickCloseSetting() { Halvern::EventSystem::S().Send(EventID::OnClickCloseBuildingSetting); }

void HomelandPanel::OnPanelOpen(const Halvern::EventParam& args) {
    // The items come first because opening the produce controller sends the offline production
    // event at once, so the buildings must already exist by then.
    BuildItems();
    if (HomelandBuildCtrller* build = m_BuildCtrller.Get()) build->OnOpen(args);
    if (HomelandProduceCtrller* produce = m_ProduceCtrller.Get()) produce->OnOpen(args);
    // On a second opening without a close, the earlier effect timer may still be pending; its id
    // would be lost when m_Timer is overwritten.
    StopTimer();
    if (Halvern::Timer* timer = Halvern::Timer::S()) {
        m_Timer = timer->Post2Really(Halvern::Run<int>(this, &HomelandPanel::LiftEffect), 0.1f);
    }
}

void HomelandPanel::ClearItems() {
    for (auto& [key, ref] : m_DicBuilding) {
        if (BuildingItem* item = ref.Get()) {
            item->OnClose();
            Engine::Object::Destroy(item->GetGameObject());
        }
    }
    // Cleared only after the loop, since erasing entries inside it would invalidate the iterator.
    m_DicBuilding.clear();
}

void HomelandPanel::BuildItems() {
    // An opening over an open panel replaces its items instead of adding a second set.
    ClearItems();
    Engine::GameObject* itemTemplate = m_ObjItem.Get();
    HomelandDatas* homeland = HomelandUiTools::Homeland();
    if (itemTemplate == nullptr || homeland == nullptr) return;
    for (int i = 0; i < static_cast<int>(homeland->saveDatas.size()); ++i) {
        const std::string& key = homeland->saveDatas[static_cast<std::size_t>(i)].type;
        // Skipping does not close the gap, as i is at once the record index, the place index and
        // the index given to the item. With records 0, 1 and 2 where 1 has no row, the items stand
        // at places 0 and 2.
        if (homeland->saveDatas[static_cast<std::size_t>(i)].GetConf() == nullptr) continue;  // kept in the save, not shown
        Engine::Transform* place = i < static_cast<int>(m_LstBuildingPos.size()) ? m_LstBuildingPos[static_cast<std::size_t>(i)].Get() : nullptr;
        if (place == nullptr) {
            Halvern::Log::e("HomelandPanel: no place for building {0} ({1})", i, key);
            continue;
        }
        // The template is active only while it is copied, then hidden again, so it never stays
        // visible beside its copies.
        itemTemplate->SetActive(true);
        Engine::GameObject* copy = Engine::Instantiate(*itemTemplate, place);
        itemTemplate->SetActive(false);
        copy->SetName("Building_" + key);
        copy->SetActive(true);
        Halvern::CustomExtensions::ResetTrans(*copy->GetTransform());
        BuildingItem* item = copy->GetComponent<BuildingItem>();
        if (item == nullptr) continue;
        item->Init(i, this);
        m_DicBuilding[key] = item;
    }
}

void HomelandPanel::LiftEffect(int /*count*/) {
    // The timer has fired, so its id is dropped; a later StopTimer then has nothing to cancel.
    m_Timer = -1;
    if (Engine::GameObject* effect = m_ObjEffect.Get()) {
        // One above the panel's own order: a panel at 10 puts its effect at 11.
        if (ParticleMgr* particles = ParticleMgr::S()) particles->SetRenderSortingLayer(effect, sortingOrder() + 1, true);
    }
}

void HomelandPanel::StopTimer() { HomelandUiTools::CancelTimer(m_Timer); }

void HomelandPanel::OnClose() {
    // Stopped before the rest closes, so LiftEffect cannot run on a closed panel.
    StopTimer();
    if (HomelandBuildCtrller* build = m_BuildCtrller.Get()) build->OnClose();
    if (HomelandProduceCtrller* produce = m_ProduceCtrller.Get()) produce->OnClose();
    if (BuildingSetItem* setting = m_SettingCtrller.Get()) setting->OnClose();
    for (auto& [key, ref] : m_DicBuilding) {
        if (BuildingItem* item = ref.Get()) item->OnClose();
    }
}

BuildingItem* HomelandPanel::GetBuildingByType(std::string_view key) const {
    // The map's transparent comparator lets a string_view be looked up without building a
    // std::string. The result is also null when the entry exists but its reference is empty.
    const auto it = m_DicBuilding.find(key);
    return it == m_DicBuilding.end() ? nullptr : it->second.Get();
}

}  // namespace Fenmark::Game
