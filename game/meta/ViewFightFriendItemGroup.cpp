/*
 * Builds the row of element slots over several frames and moves the selection marker among them.
 * OnOpen starts the coroutine, which copies the template for each entry of kSlotTypes and fills
 * the copy from the save. RefreshItem then walks the slots made so far, zooms them and sends the
 * marker to the chosen one; when the marker arrives, its arrows start to bob. These tweens run on
 * after the calls that start them, so OnClose ends the zooms and the bobbing by id.
 */
#include "game/meta/ViewFightFriendItemGroup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/meta/ViewFightFriendItem.h"
#include "game/save/FriendSaveData.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

namespace Fenmark::Game {

namespace {
constexpr const char* kUpTween = "UpSelectTween";
constexpr const char* kDownTween = "DownSelectTween";
// The arrows' heights over an element without a member.
constexpr float kEmptyStartPosY = 120.f;
constexpr float kEmptyMovePosY = 125.f;
}  // namespace

void ViewFightFriendItemGroup::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ViewFightFriendItemGroup>()
        .Base<UIBaseCtrller>()
        .Field("m_ChildRoot", &ViewFightFriendItemGroup::m_ChildRoot)
        .Field("m_Prefab", &ViewFightFriendItemGroup::m_Prefab)
        .Field("m_FightFriendItems", &ViewFightFriendItemGroup::m_FightFriendItems)
        .Field("m_SelectGoStartPosY", &ViewFightFriendItemGroup::m_SelectGoStartPosY)
        .Field("m_SelectGoMovePosY", &ViewFightFriendItemGroup::m_SelectGoMovePosY);
}

void ViewFightFriendItemGroup::OnOpen() { StartCoroutine(CreateItems()); }

Engine::Coroutine ViewFightFriendItemGroup::CreateItems() {
    GameData* game = PlayerInfoMgr::data();
    for (Enum_FriendType slotType : kSlotTypes) {
        Engine::GameObject* prefab = m_Prefab.Get();
        if (!prefab) co_return;
        Engine::GameObject* copy = Engine::Instantiate(*prefab, m_ChildRoot.Get());
        ViewFightFriendItem* item = copy ? copy->GetComponent<ViewFightFriendItem>() : nullptr;
        if (item) {
            // Set before Init, which picks the slot's background sprites by element.
            item->type = slotType;
            copy->SetName("item_" + Engine::EnumName(slotType));
            const FriendSaveData* member = game ? game->friendsDatas.GetFightFriendSaveData(slotType) : nullptr;
            // An element without a team member passes -1, which leaves the slot without a record
            // and on its locked face.
            item->Init(member ? member->id : -1, holdingPanel());
            m_FightFriendItems.emplace_back(item);
            copy->SetActive(true);
            // Wood starts as the selected slot, so it alone is zoomed in and the other four are
            // shrunk to kZoomOutScale.
            item->isSelect = slotType == Enum_FriendType::Wood;
            if (item->isSelect) {
                item->ZoomIn();
            } else {
                item->ZoomOut();
            }
        }
        // Spreads the copying over frames; until the loop ends, m_FightFriendItems holds only the
        // slots made so far.
        co_await Engine::WaitForEndOfFrame();
    }
    // The template is hidden only after the last copy has been made from it.
    if (Engine::GameObject* prefab = m_Prefab.Get()) prefab->SetActive(false);
}

void ViewFightFriendItemGroup::RefreshItem(Enum_FriendType selectType, Engine::GameObject* selectGo) {
    for (const Engine::Ref<ViewFightFriendItem>& ref : m_FightFriendItems) {
        ViewFightFriendItem* item = ref.Get();
        if (!item) continue;
        if (item->type != selectType) {
            item->isSelect = false;
            item->ZoomOut();
            continue;
        }
        const bool hasHero = item->saveData() != nullptr;
        if (hasHero) {
            // Runs Init again with the same id, so the slot shows the record's present level,
            // stats and stars.
            item->Init(item->friendId(), holdingPanel());
            item->isSelect = true;
        }
        if (selectGo) {
            Engine::Transform* marker = selectGo->GetTransform();
            if (hasHero) Engine::Tweens::Kill(marker);
            // The callback runs after the move has ended, when the marker may be gone; the Ref is
            // resolved only then, and BobArrows returns on null.
            const Engine::Ref<Engine::GameObject> markerRef(selectGo);
            // With the default fields the arrows swing between 115 and 110 over a hero, and
            // between 125 and 120 over an empty slot.
            const float from = hasHero ? m_SelectGoMovePosY : kEmptyMovePosY;
            const float to = hasHero ? m_SelectGoStartPosY : kEmptyStartPosY;
            // Only x is tweened, so the marker keeps its own height while it slides to the slot.
            Engine::TransformTweens::MoveX(marker, item->GetTransform()->GetPosition().x, kMarkerSeconds)
                .OnComplete([markerRef, from, to] { BobArrows(markerRef.Get(), from, to); });
        }
        item->ZoomIn();
    }
}

void ViewFightFriendItemGroup::BobArrows(Engine::GameObject* selectGo, float from, float to) {
    // Child 0 is taken as the upper arrow and child 1 as the lower one, so a marker with fewer
    // than two children is left still.
    if (!selectGo || selectGo->GetChildCount() < 2) return;
    Engine::Transform* up = selectGo->GetTransform()->GetChild(0);
    Engine::Transform* down = selectGo->GetTransform()->GetChild(1);
    // Ends the endless bobbing of an earlier selection first; otherwise two tweens would drive the
    // same arrow's height.
    Engine::Tweens::Kill(up);
    Engine::Tweens::Kill(down);
    up->SetLocalPosition({0.f, from, 0.f});
    // The lower arrow mirrors the upper: with from 115 and to 110 it starts at -115 and moves to
    // -110, so both close in and draw apart together.
    down->SetLocalPosition({0.f, -from, 0.f});
    Engine::TransformTweens::LocalMoveY(up, to, kMarkerSeconds)
        .SetEase(Engine::Ease::kInBack)
        .SetLoops(-1, Engine::LoopType::kYoyo)
        .SetId(kUpTween);
    Engine::TransformTweens::LocalMoveY(down, -to, kMarkerSeconds)
        .SetEase(Engine::Ease::kInBack)
        .SetLoops(-1, Engine::LoopType::kYoyo)
        .SetId(kDownTween);
}

void ViewFightFriendItemGroup::OnClose() {
    for (std::size_t i = 0; i < m_FightFriendItems.size(); ++i) ViewFightFriendItem::KillTweens();
    // The arrow tweens loop with a count of -1 and would never finish by themselves.
    Engine::Tweens::Kill(kUpTween, true);
    Engine::Tweens::Kill(kDownTween, true);
}

}  // namespace Fenmark::Game
