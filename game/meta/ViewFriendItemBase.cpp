/*
 * Holds the drawing and event code that hero cards share, built around one stored hero id.
 * RefreshData sets the id, and saveData looks the record up anew at each use, so a refresh draws
 * what the save holds at that moment. The panel is stored along with it because SetSprite finds
 * its sprites there. OnEnable and OnDisable register and remove whatever Listeners returns, which
 * is how a derived card chooses its events.
 */
#include "game/meta/ViewFriendItemBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "game/save/FriendSaveData.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDModelConfigTable.h"

namespace Fenmark::Game {

void ViewFriendItemBase::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ViewFriendItemBase>()
        .Field("m_TxtName", &ViewFriendItemBase::m_TxtName)
        .Field("m_HoldingPanel", &ViewFriendItemBase::m_HoldingPanel)
        .Field("m_ImgLvUp", &ViewFriendItemBase::m_ImgLvUp)
        .Field("m_LstStarsParents", &ViewFriendItemBase::m_LstStarsParents)
        .Field("m_LstStars", &ViewFriendItemBase::m_LstStars);
}

void ViewFriendItemBase::OnEnable() {
    for (const auto& [key, listener] : Listeners()) Halvern::EventSystem::S().Register(key, listener);
}

void ViewFriendItemBase::OnDisable() {
    // The list is built afresh here, so removal relies on these listeners matching the ones
    // registered in OnEnable; an override of Listeners has to return the same pairs on each call.
    for (const auto& [key, listener] : Listeners()) Halvern::EventSystem::S().UnRegister(key, listener);
}

void ViewFriendItemBase::Init(int id, Halvern::AbstractPanel* parentPanel) {
    m_HoldingPanel = parentPanel;
    RefreshData(id);
}

void ViewFriendItemBase::RefreshData(int id) {
    m_FriendId = id;
    // An id without a record is replaced by -1, so a record added later under that id shows up
    // only after another RefreshData.
    if (!saveData()) m_FriendId = -1;
}

FriendSaveData* ViewFriendItemBase::saveData() const {
    if (m_FriendId < 0) return nullptr;
    GameData* data = PlayerInfoMgr::data();
    return data ? data->friendsDatas.GetFriendSaveData(m_FriendId) : nullptr;
}

void ViewFriendItemBase::RefreshName() {
    Engine::Text* name = m_TxtName.Get();
    if (!name) return;
    const FriendSaveData* data = saveData();
    const TDFriendConfig* row = data ? data->GetConfig() : nullptr;
    // Text is set even without a row, which clears the name of the hero shown before.
    name->SetText(row ? std::string(row->friendName()) : std::string());
}

void ViewFriendItemBase::SetSprite(Engine::Image* image, std::string_view spriteName, bool isNativeSize) const {
    Halvern::AbstractPanel* panel = m_HoldingPanel.Get();
    if (!image || !panel || spriteName.empty()) return;
    const Engine::Sprite sprite = panel->FindSprite(spriteName, false);
    // An unknown sprite name leaves the image with the sprite it had.
    if (!sprite.IsValid()) return;
    image->SetSprite(sprite);
    // Follows SetSprite because the native size is that of the sprite now set.
    if (isNativeSize) image->SetNativeSize();
}

std::string ViewFriendItemBase::HeadIconOf(FriendSaveData& data) const {
    const TDFriendConfig* row = data.GetConfig();
    if (!row) return {};
    // The star level picks the model and the model gives the icon, so a hero's icon can change as
    // its stars rise. An empty result makes SetSprite do nothing.
    const TDModelConfig* model = TDModelConfigTable::GetData(row->GetModelIdByStarLv(data.GetStarLv()));
    return model ? std::string(model->headIcon()) : std::string();
}

void ViewFriendItemBase::UpdateStarUI() {
    // Everything is switched off first, so a hero with a lower starMax keeps no stars of the one
    // before, and a card without a row ends up with none.
    for (const Engine::Ref<Engine::Image>& star : m_LstStars) {
        if (Engine::Image* image = star.Get()) image->SetEnabled(false);
    }
    for (const Engine::Ref<Engine::GameObject>& holder : m_LstStarsParents) {
        if (Engine::GameObject* object = holder.Get()) object->SetActive(false);
    }
    FriendSaveData* data = saveData();
    const TDFriendConfig* row = data ? data->GetConfig() : nullptr;
    if (!row) return;
    const int starLv = data->GetStarLv();
    // With starMax 5 and star level 3, holders 0 to 4 are shown, stars 0 to 2 are lit and stars 3
    // and 4 stay dark. Each list is checked against its own size, as a template may supply fewer
    // entries than starMax.
    for (int b = 0; b < row->starMax(); ++b) {
        const auto at = static_cast<std::size_t>(b);
        if (at < m_LstStarsParents.size()) {
            if (Engine::GameObject* object = m_LstStarsParents[at].Get()) object->SetActive(true);
        }
        if (at < m_LstStars.size()) {
            if (Engine::Image* image = m_LstStars[at].Get()) image->SetEnabled(b < starLv);
        }
    }
}

void ViewFriendItemBase::ShowHpAtk(FriendSaveData& data, Engine::Text* hp, Engine::Text* atk) {
    const TDFriendConfig* row = data.GetConfig();
    const int starLv = data.GetStarLv();
    if (hp) {
        hp->SetText(row ? std::to_string(row->GetTotalHp(starLv, data.lv)) : std::string());
        // Enabled here because a card may have switched the text off while its hero was at level
        // 0.
        hp->SetEnabled(true);
    }
    if (atk) {
        atk->SetText(row ? std::to_string(row->GetTotalAtk(starLv, data.lv)) : std::string());
        atk->SetEnabled(true);
    }
}

void ViewFriendItemBase::ShowLvUpMark() const {
    Engine::Image* mark = m_ImgLvUp.Get();
    if (!mark) return;
    const FriendSaveData* data = saveData();
    GameData* game = PlayerInfoMgr::data();
    // The null checks stand first, so the level and the upgrade test are reached only with a
    // record and a loaded save; in any other case the mark goes off.
    mark->SetEnabled(data && game && data->lv > 0 && game->CanFriendUpgrade(data->id, false));
}

void ViewFriendItemBase::OnRefreshLvUp(int /*key*/, const Halvern::EventParam& args) {
    if (!m_ImgLvUp.Get()) return;
    const FriendSaveData* data = saveData();
    // The id filter applies only when there is a record. Without one, any event goes through and
    // ShowLvUpMark turns the mark off.
    if (data && !args.empty() && IdArgument(args) != data->id) return;
    ShowLvUpMark();
}

void ViewFriendItemBase::OnRefreshStar(int /*key*/, const Halvern::EventParam& args) {
    const FriendSaveData* data = saveData();
    if (!data) return;
    if (!args.empty() && IdArgument(args) != data->id) return;
    UpdateStarUI();
}

int ViewFriendItemBase::IdArgument(const Halvern::EventParam& args) {
    // A missing argument also gives -1, so handlers test args.empty() first to tell a refresh for
    // whichever hero is stored from an event about another hero.
    return args.empty() ? -1 : args[0].Get<int>(-1);
}

}  // namespace Fenmark::Game
