/*
 * Fills the dungeon panel's scrolling list and passes clicks on to its items. The panel calls
 * OnInit once its UI exists and OnOpen at opening; OnOpen takes the rows from the table and
 * RefreshItems turns them into items, reusing the children already under the root and cloning the
 * pattern item for the rest. A click arrives as a panel event and is offered to every item in
 * m_LstItems.
 */
#include "game/meta/ChooseDungeonCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/EventID.h"
#include "game/meta/ViewChooseDungeonItem.h"
#include "game/tables/TDDungeonConfigTable.h"

#include <string>

namespace Fenmark::Game {

void ChooseDungeonCtrller::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ChooseDungeonCtrller>()
        .Base<UIBaseCtrller>()
        .Field("m_ItemBase", &ChooseDungeonCtrller::m_ItemBase)
        .Field("m_TransChildRoot", &ChooseDungeonCtrller::m_TransChildRoot)
        .Field("m_TransScrollView", &ChooseDungeonCtrller::m_TransScrollView)
        .Field("m_ImgBottomArrow", &ChooseDungeonCtrller::m_ImgBottomArrow);
}

// Both lists start empty here; OnOpen fills m_LstConf and RefreshItems fills m_LstItems.
void ChooseDungeonCtrller::OnInit(Halvern::AbstractPanel* panel) {
    UIBaseCtrller::OnInit(panel);
    m_LstItems.clear();
    m_LstConf.clear();
}

void ChooseDungeonCtrller::OnOpen(const Halvern::EventParam& args) {
    UIBaseCtrller::OnOpen(args);
    // The rows must be in place before RefreshItems, which takes both the number and the content
    // of the items from m_LstConf.
    m_LstConf = TDDungeonConfigTable::GetDefaultConfigList();
    RefreshItems();
    if (Engine::Transform* root = m_TransChildRoot.Get()) {
        if (auto* layout = root->GetGameObject()->GetComponent<Engine::VerticalLayoutGroup>()) {
            // The padding is a local copy, so it has to be written back; the other three sides
            // keep their template values.
            Engine::RectOffset padding = layout->GetPadding();
            padding.bottom = kBottomPadding;
            layout->SetPadding(padding);
        }
    }
    if (Halvern::AbstractPanel* panel = holdingPanel()) {
        panel->RegisterEvent(EventID::OnClickDungeonItem, Halvern::OnEvent(this, &ChooseDungeonCtrller::OnClickDungeonItem));
    }
}

// Row i belongs to child i of the root. With one authored child and four rows, the first pass
// reuses that child and the next three clone; a second call finds four children and clones none.
void ChooseDungeonCtrller::RefreshItems() {
    m_LstItems.clear();
    Engine::Transform* root = m_TransChildRoot.Get();
    ViewChooseDungeonItem* base = m_ItemBase.Get();
    if (root == nullptr || base == nullptr) return;
    for (int i = 0; i < static_cast<int>(m_LstConf.size()); ++i) {
        const TDDungeonConfig* row = m_LstConf[static_cast<std::size_t>(i)];
        if (root->GetChildCount() <= i) {
            Engine::GameObject* copy = Engine::Instantiate(*base->GetGameObject(), root);
            copy->SetName("item_" + std::to_string(row->subId()));
        }
        Engine::Transform* child = root->GetChild(i);
        ViewChooseDungeonItem* item = child ? child->GetGameObject()->GetComponent<ViewChooseDungeonItem>() : nullptr;
        // A child without the item component is skipped, so m_LstItems can be shorter than
        // m_LstConf and the two must not be matched by index.
        if (item == nullptr) continue;
        // The row goes in first, so that the data and both refreshes run with the new row.
        item->SetConf(row);
        item->InitData();
        item->RefreshUI(holdingPanel());
        item->RefreshBtns();
        m_LstItems.emplace_back(item);
    }
}

// The arguments go unchanged to each live item, and CheckClickThis decides whether the click
// concerns it.
void ChooseDungeonCtrller::OnClickDungeonItem(int /*key*/, const Halvern::EventParam& args) {
    for (const auto& ref : m_LstItems) {
        if (ViewChooseDungeonItem* item = ref.Get()) item->CheckClickThis(args);
    }
}

void ChooseDungeonCtrller::OnClose() { UIBaseCtrller::OnClose(); }

}  // namespace Fenmark::Game
