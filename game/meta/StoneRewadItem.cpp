/*
 * Fills one summon result card and schedules how it comes out. Init writes the hero's table data
 * into the widgets that are bound, hides the card and queues delayed callbacks on the panel: one
 * shows the card in its turn, and for a converted hero two more turn the background and swap the
 * sides through ShowChange. The callbacks hold a Ref to the card and check it when they run, so a
 * card destroyed in the meantime is skipped. The panel is also kept as the sprite source for
 * ShowChange.
 */
#include "game/meta/StoneRewadItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CustomExtensions.h"
#include "framework/ui/AbstractPage.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDModelConfigTable.h"
#include "game/tables/TDPropConfigTable.h"

namespace Fenmark::Game {

void StoneRewadItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StoneRewadItem>()
        .Field("m_TxtName", &StoneRewadItem::m_TxtName)
        .Field("m_TxtAtk", &StoneRewadItem::m_TxtAtk)
        .Field("m_TxtHp", &StoneRewadItem::m_TxtHp)
        .Field("m_ImgIcon", &StoneRewadItem::m_ImgIcon)
        .Field("m_ImgBg", &StoneRewadItem::m_ImgBg)
        .Field("m_ImgTypeIcon", &StoneRewadItem::m_ImgTypeIcon)
        .Field("m_LstStar", &StoneRewadItem::m_LstStar)
        .Field("m_ObjFriend", &StoneRewadItem::m_ObjFriend)
        .Field("m_ObjChange", &StoneRewadItem::m_ObjChange)
        .Field("m_ImgChangeIcon", &StoneRewadItem::m_ImgChangeIcon)
        .Field("m_TxtChangeCount", &StoneRewadItem::m_TxtChangeCount);
}

void StoneRewadItem::Init(int index, int friendId, bool converted, int total, Halvern::AbstractPage* parent) {
    m_parent = parent;
    const TDFriendConfig* row = TDFriendConfigTable::GetData(friendId);
    // Without a row there is nothing to fill, and without a panel there are no sprites and nothing
    // to run the delays on. Leaving here also means no callback is queued that would switch the
    // card on again.
    if (row == nullptr || parent == nullptr) {
        Halvern::Log::e("StoneRewadItem: no hero row {0} (or no panel); the card stays hidden", friendId);
        GetGameObject()->SetActive(false);
        return;
    }
    if (Engine::Image* bg = m_ImgBg.Get()) bg->SetSprite(parent->FindSprite(row->GetSpriteNameOfBg(), false));
    if (Engine::Image* badge = m_ImgTypeIcon.Get()) {
        badge->SetSprite(parent->FindSprite(row->GetSpriteNameOfLvDefaultBg(), false));
        badge->SetNativeSize();
    }
    if (const TDModelConfig* model = TDModelConfigTable::GetData(row->GetModelIdByStarLv(1))) {
        if (Engine::Image* icon = m_ImgIcon.Get()) {
            icon->SetSprite(parent->FindSprite(model->headIcon(), false));
            icon->SetNativeSize();
        }
    }
    if (Engine::Text* name = m_TxtName.Get()) name->SetText(std::string(row->friendName()));
    if (Engine::Text* atk = m_TxtAtk.Get()) atk->SetText(Engine::Format("{0}", row->attack()));
    if (Engine::Text* hp = m_TxtHp.Get()) hp->SetText(Engine::Format("{0}", row->hp()));
    // Star i is lit while i is below starMax: with five star objects and a starMax of 3, indexes 0
    // to 2 are on and 3 and 4 are off. Both cases are set, so the state saved in the pattern does
    // not matter.
    for (std::size_t i = 0; i < m_LstStar.size(); ++i) {
        if (Engine::GameObject* star = m_LstStar[i].Get()) star->SetActive(static_cast<int>(i) < row->starMax());
    }
    if (Engine::GameObject* change = m_ObjChange.Get()) change->SetActive(false);
    GetGameObject()->SetActive(false);

    // The delays run on the panel: the card itself is inactive until its turn.
    Engine::Ref<StoneRewadItem> self(this);
    Halvern::CustomExtensions::CallWithDelay(
        *parent,
        [self] {
            if (StoneRewadItem* card = self.Get()) card->GetGameObject()->SetActive(true);
        },
        static_cast<float>(index) * kCardInterval);
    if (!converted) return;
    // The turn depends on total and not on index, so all converted cards of one summon turn
    // together. Ten cards give 10 * 0.3 + 0.5 = 3.5 s, which is 0.8 s after the last card came out
    // at 9 * 0.3 = 2.7 s.
    const float turnAt = static_cast<float>(total) * kCardInterval + 0.5f;
    Halvern::CustomExtensions::CallWithDelay(
        *parent,
        [self] {
            StoneRewadItem* card = self.Get();
            Engine::Image* bg = card ? card->m_ImgBg.Get() : nullptr;
            if (bg == nullptr) return;
            Engine::TransformTweens::LocalRotate(bg->GetGameObject()->GetTransform(), {0.f, 180.f, 0.f}, 0.5f,
                                                 Engine::RotateMode::kLocalAxisAdd)
                .SetUpdate(true);
        },
        turnAt);
    const int heroId = friendId;
    // The sides swap 0.25 s into the 0.5 s turn, at its midpoint; for ten cards that is 3.75 s.
    // Only the id is captured, and the row is looked up again when the callback runs.
    Halvern::CustomExtensions::CallWithDelay(
        *parent,
        [self, heroId] {
            StoneRewadItem* card = self.Get();
            const TDFriendConfig* hero = TDFriendConfigTable::GetData(heroId);
            if (card != nullptr && hero != nullptr) card->ShowChange(*hero);
        },
        turnAt + 0.25f);
}

// Switches from the hero side to the conversion side, then writes what the hero was converted
// into. The icon needs both the item's row and the panel, while the count text is written without
// them, a count of 5 as "x 5".
void StoneRewadItem::ShowChange(const TDFriendConfig& row) {
    if (Engine::GameObject* hero = m_ObjFriend.Get()) hero->SetActive(false);
    if (Engine::GameObject* change = m_ObjChange.Get()) change->SetActive(true);
    Halvern::AbstractPage* parent = m_parent.Get();
    for (const auto& [itemId, count] : row.dicChangeRes()) {
        const TDPropConfig* item = TDPropConfigTable::GetData(itemId);
        if (Engine::Image* icon = m_ImgChangeIcon.Get(); icon != nullptr && item != nullptr && parent != nullptr) {
            icon->SetSprite(parent->FindSprite(item->bigIcon(), false));
            icon->SetNativeSize();
        }
        if (Engine::Text* text = m_TxtChangeCount.Get()) text->SetText(Engine::Format("x {0}", count));
    }
}

}  // namespace Fenmark::Game
