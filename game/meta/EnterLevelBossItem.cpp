/*
 * Fills a monster cell from table rows: the monster row gives the numbers and the background, and
 * the model row it points to gives the head icon. Sprites are found through the page passed to
 * Init. The id and page are stored before any check, and without a monster row or a page the
 * widgets keep their template look.
 */
#include "game/meta/EnterLevelBossItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/AbstractPage.h"
#include "game/tables/TDModelConfigTable.h"
#include "game/tables/TDMonsterConfigTable.h"

#include <string>

namespace Fenmark::Game {

void EnterLevelBossItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<EnterLevelBossItem>()
        .Field("m_TxtName", &EnterLevelBossItem::m_TxtName)
        .Field("m_TxtAtk", &EnterLevelBossItem::m_TxtAtk)
        .Field("m_TxtHp", &EnterLevelBossItem::m_TxtHp)
        .Field("m_ImgIcon", &EnterLevelBossItem::m_ImgIcon)
        .Field("m_ImgBg", &EnterLevelBossItem::m_ImgBg);
}

void EnterLevelBossItem::Init(int monsterId, Halvern::AbstractPage* parent) {
    m_MonsterId = monsterId;
    m_parent = parent;
    const TDMonsterConfig* monster = TDMonsterConfigTable::GetData(monsterId);
    if (monster == nullptr || parent == nullptr) return;
    const TDModelConfig* model = TDModelConfigTable::GetData(monster->monsterModel());
    if (Engine::Image* bg = m_ImgBg.Get()) bg->SetSprite(parent->FindSprite(monster->GetSpriteNameOfBg(), true));
    // A monster whose model row is missing loses just its icon; background and numbers are still
    // set. The native size is taken after the sprite is assigned, since it comes from that sprite.
    if (Engine::Image* icon = m_ImgIcon.Get(); icon != nullptr && model != nullptr) {
        icon->SetSprite(parent->FindSprite(model->headIcon(), true));
        icon->SetNativeSize();
    }
    if (Engine::Text* name = m_TxtName.Get()) name->SetText("");
    if (Engine::Text* atk = m_TxtAtk.Get()) atk->SetText(Engine::Format("{0}", monster->attack()));
    if (Engine::Text* hp = m_TxtHp.Get()) hp->SetText(Engine::Format("{0}", monster->hp()));
}

}  // namespace Fenmark::Game
