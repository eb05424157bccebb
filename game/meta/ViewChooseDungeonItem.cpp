/*
 * Shows one dungeon of the list and leads from a click to the level entry panel. SetConf derives
 * the three difficulty rows, InitData finds the save record, RefreshUI draws the card and decides
 * the lock, and RefreshBtns works out how many difficulties are open. A click relies on the lock
 * and that number as last computed, so both refreshes have to run after SetConf and again when the
 * player's level changes. Clicks are also announced as events, whose arguments CheckClickThis
 * turns into showing or hiding the difficulty bar.
 */
#include "game/meta/ViewChooseDungeonItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/AbstractPage.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/save/DungeonData.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDDungeonConfigTable.h"

#include <string>

namespace Fenmark::Game {

void ViewChooseDungeonItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ViewChooseDungeonItem>()
        .Field("m_TxtTitle", &ViewChooseDungeonItem::m_TxtTitle)
        .Field("m_TxtDesc", &ViewChooseDungeonItem::m_TxtDesc)
        .Field("m_TxtDailyNum", &ViewChooseDungeonItem::m_TxtDailyNum)
        .Field("m_TxtUnlockLv", &ViewChooseDungeonItem::m_TxtUnlockLv)
        .Field("m_ImgRwdIcon", &ViewChooseDungeonItem::m_ImgRwdIcon)
        .Field("m_ImgBg", &ViewChooseDungeonItem::m_ImgBg)
        .Field("m_BtnClick", &ViewChooseDungeonItem::m_BtnClick)
        .Field("m_BtnsRoot", &ViewChooseDungeonItem::m_BtnsRoot)
        .Field("m_LockMask", &ViewChooseDungeonItem::m_LockMask)
        .Field("m_LstBtns", &ViewChooseDungeonItem::m_LstBtns);
}

// Without a loaded save the player counts as being on level 1.
int ViewChooseDungeonItem::CurrentLevel() {
    const GameData* data = PlayerInfoMgr::data();
    return data ? data->currentLevel : 1;
}

// An index outside the list gives nullptr, so the fixed loops over three buttons also work with a
// template that has fewer.
Engine::Button* ViewChooseDungeonItem::DiffButton(int index) const {
    return index >= 0 && index < static_cast<int>(m_LstBtns.size()) ? m_LstBtns[static_cast<std::size_t>(index)].Get()
                                                                     : nullptr;
}

void ViewChooseDungeonItem::OnEnable() {
    if (Engine::Button* click = m_BtnClick.Get()) click->onClick.AddListener(this, &ViewChooseDungeonItem::OnClickItem);
    using Handler = void (ViewChooseDungeonItem::*)();
    // The order has to match m_LstBtns: entry 0 is easy, 1 normal and 2 hard, because the loop
    // pairs them by index.
    const Handler handlers[] = {&ViewChooseDungeonItem::OnClickEasy, &ViewChooseDungeonItem::OnClickNormal,
                                &ViewChooseDungeonItem::OnClickHard};
    for (int i = 0; i < 3; ++i) {
        if (Engine::Button* button = DiffButton(i)) button->onClick.AddListener(this, handlers[i]);
    }
}

// Undoes OnEnable, so disabling and enabling again doesn't stack handlers. It clears the buttons'
// whole listener lists, including listeners added from elsewhere.
void ViewChooseDungeonItem::OnDisable() {
    if (Engine::Button* click = m_BtnClick.Get()) click->onClick.RemoveAllListeners();
    for (int i = 0; i < 3; ++i) {
        if (Engine::Button* button = DiffButton(i)) button->onClick.RemoveAllListeners();
    }
}

// The given row is the easy one. Normal is the row after it in the same table chain, and hard the
// row after normal, so a missing normal row also leaves hard empty. A null row clears all three.
void ViewChooseDungeonItem::SetConf(const TDDungeonConfig* conf) {
    m_Conf = conf;
    m_NormalConf = conf ? TDDungeonConfigTable::GetNextConf(conf->subId(), conf->diff()) : nullptr;
    m_HardConf = m_NormalConf ? TDDungeonConfigTable::GetNextConf(m_NormalConf->subId(), m_NormalConf->diff()) : nullptr;
}

// Needs SetConf first, as the record is found by the row's subId. Without a save or a row the
// record becomes nullptr, which reads as no entries left.
void ViewChooseDungeonItem::InitData() {
    GameData* data = PlayerInfoMgr::data();
    m_SaveData = data && m_Conf ? data->dungeonDatas.GetData(m_Conf->subId()) : nullptr;
}

void ViewChooseDungeonItem::RefreshUI(Halvern::AbstractPage* panel) {
    if (m_Conf == nullptr) return;
    if (panel != nullptr) {
        if (Engine::Image* icon = m_ImgRwdIcon.Get()) icon->SetSprite(panel->FindSprite(m_Conf->icon(), true));
        if (Engine::Image* bg = m_ImgBg.Get()) bg->SetSprite(panel->FindSprite(m_Conf->bgTexture(), true));
    }
    if (Engine::Text* title = m_TxtTitle.Get()) title->SetText(std::string(m_Conf->title()));
    if (Engine::Text* desc = m_TxtDesc.Get()) desc->SetText(std::string(m_Conf->desc()));
    if (Engine::Text* left = m_TxtDailyNum.Get()) left->SetText(Engine::Format("Remain:{0}", m_SaveData ? m_SaveData->dailyNum : 0));
    // Each redraw folds the bar, so an open choice of difficulty doesn't survive a refresh.
    if (Engine::GameObject* bar = m_BtnsRoot.Get()) bar->SetActive(false);
    // The named stage itself must be beaten, hence the equal case: with an unlock level of 5 the
    // dungeon is locked at level 5 and opens at 6.
    m_IsLock = m_Conf->unlockLv() >= CurrentLevel();
    if (Engine::GameObject* lock = m_LockMask.Get()) lock->SetActive(m_IsLock);
    if (Engine::Text* unlock = m_TxtUnlockLv.Get(); unlock != nullptr && m_IsLock) {
        unlock->SetText(Engine::Format("Beat stage <color=#45ff4a>{0}</color> to unlock!", m_Conf->unlockLv()));
    }
}

void ViewChooseDungeonItem::RefreshBtns() {
    const int level = CurrentLevel();
    m_UnlockDiff = 1;
    // The hardest row is tested first and wins alone; normal isn't asked when hard is open.
    if (m_HardConf != nullptr && m_HardConf->CanAddToDungeon(level)) {
        m_UnlockDiff = 3;
    } else if (m_NormalConf != nullptr && m_NormalConf->CanAddToDungeon(level)) {
        m_UnlockDiff = 2;
    }
    for (int i = 0; i < static_cast<int>(m_LstBtns.size()); ++i) {
        Engine::Button* button = DiffButton(i);
        if (button == nullptr) continue;
        // With 2 open, buttons 0 and 1 show and 2 is hidden. With 1 open even the easy button is
        // hidden, because OnClickItem then starts easy directly.
        button->GetGameObject()->SetActive(m_UnlockDiff > 1 && i < m_UnlockDiff);
    }
}

void ViewChooseDungeonItem::OnClickItem() {
    if (m_Conf == nullptr) return;
    if (m_IsLock) {
        GameData::ShowMessage(Engine::Format("Beat stage {0} to unlock!", m_Conf->unlockLv()));
        return;
    }
    // The record is fetched anew so that the entry count tested next is the current one and not
    // that of the last fill.
    InitData();
    if (m_SaveData == nullptr || m_SaveData->dailyNum <= 0) {
        GameData::ShowMessage("You don't have enough times!");
        // Sent without arguments, which CheckClickThis reads as no dungeon chosen, so a bar it
        // controls is closed.
        Halvern::EventSystem::S().Send(EventID::OnClickDungeonItem);
        return;
    }
    // Goes out before the bar is touched, so what CheckClickThis does in answer is followed by
    // this item's own setting.
    Halvern::EventSystem::S().Send(EventID::OnClickDungeonItem, {Engine::Value(m_Conf->subId())});
    Engine::GameObject* bar = m_BtnsRoot.Get();
    Engine::Image* barBg = bar ? bar->GetComponent<Engine::Image>() : nullptr;
    if (m_UnlockDiff > 1) {
        if (barBg) barBg->SetEnabled(true);
        if (bar) bar->SetActive(true);
    } else {
        // CheckClickThis can switch the bar on for a dungeon with a single difficulty too; turning
        // the background off keeps an empty strip from showing.
        if (barBg) barBg->SetEnabled(false);
        OnClickEasy();
    }
}

void ViewChooseDungeonItem::CheckClickThis(const Halvern::EventParam& args) {
    Engine::GameObject* bar = m_BtnsRoot.Get();
    if (bar == nullptr) return;
    int subId = 0;
    // The tests run left to right, so subId is compared only after TryGet has filled it. An
    // argument of another type hides the bar.
    bar->SetActive(!args.empty() && m_Conf != nullptr && args[0].TryGet(subId) && subId == m_Conf->subId());
}

// An absent difficulty does nothing at all, not even the menu event. The panel's arguments are
// read by position: the level id first, then the subId.
void ViewChooseDungeonItem::OpenLevel(const TDDungeonConfig* row) {
    if (row == nullptr) return;
    Halvern::EventSystem::S().Send(EventID::OnRefreshMenuButton, {Engine::Value(std::string("Chapter"))});
    if (Halvern::UIMgr* uiMgr = Halvern::UIMgr::S()) {
        uiMgr->OpenTopPanel(UIID::EnterLevelPanel, nullptr,
                            Halvern::EventParam{Engine::Value(row->levelId()), Engine::Value(row->subId())});
    }
}

void ViewChooseDungeonItem::OnClickEasy() { OpenLevel(m_Conf); }
void ViewChooseDungeonItem::OnClickNormal() { OpenLevel(m_NormalConf); }
void ViewChooseDungeonItem::OnClickHard() { OpenLevel(m_HardConf); }

}  // namespace Fenmark::Game
