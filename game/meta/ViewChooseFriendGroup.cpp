/*
 * Keeps a list of hero cards in step with the chosen element. RefreshDatas rebuilds the sorted
 * ids, and the cards follow them by child position under the root: position i shows id i. The
 * opening makes cards in a coroutine, one a frame, while RefreshItems may run in between, reuse
 * what exists and make the rest at once. Both therefore take the root's child count as the number
 * of cards made so far.
 */
#include "game/meta/ViewChooseFriendGroup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/meta/FriendsMgr.h"
#include "game/meta/ViewChooseFriendItem.h"
#include "game/save/FriendSaveData.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

namespace Fenmark::Game {

void ViewChooseFriendGroup::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ViewChooseFriendGroup>()
        .Base<UIBaseCtrller>()
        .Field("m_Prefab", &ViewChooseFriendGroup::m_Prefab)
        .Field("m_ChildRoot", &ViewChooseFriendGroup::m_ChildRoot)
        .Field("m_ChooseFriendItems", &ViewChooseFriendGroup::m_ChooseFriendItems);
}

void ViewChooseFriendGroup::OnOpen(const Halvern::EventParam& /*args*/) {
    RefreshDatas(Enum_FriendType::Wood);
    // The number is fixed here because the id list can be replaced by another element's before the
    // coroutine is done.
    m_CreateCount = static_cast<int>(sortedIdList.size());
    StartCoroutine(CreateItems());
}

void ViewChooseFriendGroup::RefreshDatas(Enum_FriendType selectType) {
    sortedIdList.clear();
    GameData* game = PlayerInfoMgr::data();
    if (!game) return;
    for (const FriendSaveData& record : game->friendsDatas.saveDatas) {
        int element = -1;
        // A record whose element can't be found is left out, so it gets no card under any element.
        if (FriendsSaveDatas::TryGetElement(record, element) && element == static_cast<int>(selectType)) {
            sortedIdList.push_back(record.id);
        }
    }
    // Sorts the id list in place; the order it leaves is the order of the cards.
    FriendsMgr::GetSortedChooseItemList(&sortedIdList);
}

// The new card lands at the given position only if that equals the current child count, which both
// callers see to. It gives nullptr when the template is missing, the copy fails or the copy has no
// card component.
ViewChooseFriendItem* ViewChooseFriendGroup::MakeCard(int position) {
    Engine::GameObject* prefab = m_Prefab.Get();
    if (!prefab) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(*prefab, m_ChildRoot.Get());
    if (!copy) return nullptr;
    copy->SetName("item_" + std::to_string(position));
    return copy->GetComponent<ViewChooseFriendItem>();
}

ViewChooseFriendItem* ViewChooseFriendGroup::CardAt(int position) const {
    Engine::Transform* root = m_ChildRoot.Get();
    if (!root || position < 0 || position >= root->GetChildCount()) return nullptr;
    return root->GetChild(position)->GetGameObject()->GetComponent<ViewChooseFriendItem>();
}

Engine::Coroutine ViewChooseFriendGroup::CreateItems() {
    for (int i = 0; i < m_CreateCount; ++i) {
        Engine::Transform* root = m_ChildRoot.Get();
        // Looked up again after each wait, since the root may have been destroyed in the meantime.
        if (!root) co_return;
        // A selection made before the routine got here may have made this card already.
        if (i < root->GetChildCount()) continue;
        ViewChooseFriendItem* card = MakeCard(i);
        if (!card) co_return;
        // The list may have become shorter since the opening. With 5 cards planned and 3 ids left,
        // positions 3 and 4 get id -1 and stay hidden, ready for a larger element.
        const bool hasHero = i < static_cast<int>(sortedIdList.size());
        card->Init(hasHero ? sortedIdList[static_cast<std::size_t>(i)] : -1, holdingPanel());
        m_ChooseFriendItems.emplace_back(card);
        // The card's Init leaves it inactive, so it has to be shown here.
        card->GetGameObject()->SetActive(hasHero);
        co_await Engine::WaitForEndOfFrame();
    }
    if (Engine::GameObject* prefab = m_Prefab.Get()) prefab->SetActive(false);
}

void ViewChooseFriendGroup::RefreshItems(Enum_FriendType selectType) {
    RefreshDatas(selectType);
    Engine::Transform* root = m_ChildRoot.Get();
    if (!root) return;
    const int count = static_cast<int>(sortedIdList.size());
    // Surplus cards are hidden and not destroyed, so a later element can reuse them by position.
    for (int i = count; i < root->GetChildCount(); ++i) root->GetChild(i)->GetGameObject()->SetActive(false);
    for (int i = 0; i < count; ++i) {
        // More heroes than the opening made cards for: the missing cards are made now.
        ViewChooseFriendItem* card = i < root->GetChildCount() ? CardAt(i) : MakeCard(i);
        if (!card) continue;
        // The id has to change before InitUI, which redraws from the record of the current id.
        card->RefreshData(sortedIdList[static_cast<std::size_t>(i)]);
        card->InitUI(holdingPanel());
        const auto at = static_cast<std::size_t>(i);
        // A reused card overwrites its own entry, so repeated selections don't make the list grow.
        if (at < m_ChooseFriendItems.size()) {
            m_ChooseFriendItems[at] = card;
        } else {
            m_ChooseFriendItems.emplace_back(card);
        }
        card->GetGameObject()->SetActive(true);
    }
}

void ViewChooseFriendGroup::CloseFightAndInfoBtn() {
    for (const Engine::Ref<ViewChooseFriendItem>& card : m_ChooseFriendItems) {
        if (ViewChooseFriendItem* item = card.Get()) item->CloseFightAndInfoBtn();
    }
}

}  // namespace Fenmark::Game
