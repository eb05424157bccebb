/*
 * Shows a row of menu items, the player's level, an experience bar and a head button. Items are
 * paired with menu rows once at init. Each opening notes the level, registers for the refresh
 * events and then sends them, so the first paint takes the same path as later ones. A level event
 * without arguments paints at once. With arguments it starts a chain of tweens that fills the bar
 * once for each level gained, then shows the experience left over.
 */
#include "game/ui/TopBarPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDMenuConfigTable.h"
#include "game/tables/TDPlayerConfigTable.h"
#include "game/ui/ViewTopBarItem.h"

#include <string>

namespace Fenmark::Game {

void TopBarPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<TopBarPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_viewList", &TopBarPanel::m_viewList)
        .Field("m_TxtLevel", &TopBarPanel::m_TxtLevel)
        .Field("m_TxtExp", &TopBarPanel::m_TxtExp)
        .Field("m_BtnHead", &TopBarPanel::m_BtnHead)
        .Field("m_ImgExpBar", &TopBarPanel::m_ImgExpBar)
        .Field("m_BtnCheat", &TopBarPanel::m_BtnCheat);
}

void TopBarPanel::OnUIInit() { InitViewList(); }

void TopBarPanel::InitViewList() {
    lstMenuConf = TDMenuConfigTable::GetMenuButtonListByType("Top");
    // Slots and rows pair by index. With 5 slots and 3 rows the last two slots are hidden, and
    // rows beyond the slots are not shown.
    for (std::size_t i = 0; i < m_viewList.size(); ++i) {
        ViewTopBarItem* item = m_viewList[i].Get();
        if (!item) continue;
        if (i < lstMenuConf.size()) {
            item->Init(lstMenuConf[i], this);
        } else {
            item->GetGameObject()->SetActive(false);
        }
    }
}

void TopBarPanel::OnPanelOpen(const Halvern::EventParam& args) {
    if (const GameData* data = PlayerInfoMgr::data()) {
        // The level-up animation counts up from this mark. A plain refresh does not move it, so
        // levels gained after the opening can still be played one by one.
        m_LvLastMark = data->playerData.lv;
        m_ExpLastMark = static_cast<float>(data->playerData.exp);
    }
    if (!lstMenuConf.empty()) {
        for (const auto& ref : m_viewList) {
            ViewTopBarItem* item = ref.Get();
            if (item && item->conf()) item->OnOpen(args);
        }
    }
    if (Engine::Button* head = m_BtnHead.Get()) {
        head->onClick.RemoveListener(this, &TopBarPanel::OnClickHead);  // an opening while open binds once
        head->onClick.AddListener(this, &TopBarPanel::OnClickHead);
    }
    if (Engine::Button* cheat = m_BtnCheat.Get()) cheat->GetGameObject()->SetActive(false);
    RegisterEvent(EventID::OnRefreshTopPanel, Halvern::OnEvent(this, &TopBarPanel::OnRefreshTopPanel));
    RegisterEvent(EventID::OnRefreshPlayerLv, Halvern::OnEvent(this, &TopBarPanel::OnRefreshPlayerLv));
    RegisterEvent(EventID::OnRefreshTopPanelHeadBtn, Halvern::OnEvent(this, &TopBarPanel::OnRefreshTopPanelHeadBtn));
    // Sent after the registrations above so that this panel's own handlers are in place for them.
    SendEvent(EventID::OnRefreshTopPanel);
    SendEvent(EventID::OnRefreshPlayerLv);
    SendEvent(EventID::OnRefreshTopPanelAddBtn, Halvern::EventParam{Engine::Value(std::string(ViewTopBarItem::kHideAll))});
}

void TopBarPanel::OnClose() {
    // Stops a running fill, so the bar is not driven on after the close.
    m_TweenExpBar.Kill();
    for (const auto& ref : m_viewList) {
        if (ViewTopBarItem* item = ref.Get()) item->OnClose();
    }
}

void TopBarPanel::OnPanelHideComplete() { CloseSelfPanel(); }

void TopBarPanel::OnRefreshTopPanel(int /*key*/, const Halvern::EventParam& /*args*/) {
    for (const auto& ref : m_viewList) {
        if (ViewTopBarItem* item = ref.Get()) item->OnRefresh();
    }
}

// Takes the last row as the top level, so the table has to end with the highest id. An empty table
// gives 0.
int TopBarPanel::MaxLevel() {
    const auto& rows = TDPlayerConfigTable::dataList();
    return rows.empty() ? 0 : rows.back().iD();
}

// The experience needed stands on the next level's row: level 4 with 30 points, against 120 on row
// 5, gives 0.25. Past the table's end the last row is used instead. The result is not capped at 1.
float TopBarPanel::Progress(int level, int exp) {
    const TDPlayerConfig* next = TDPlayerConfigTable::Find(level + 1);
    if (!next) {
        const auto& rows = TDPlayerConfigTable::dataList();
        next = rows.empty() ? nullptr : &rows.back();
    }
    // A row needing no experience reads as full rather than dividing by zero.
    if (!next || next->exp() <= 0) return 1.f;
    return static_cast<float>(exp) / static_cast<float>(next->exp());
}

void TopBarPanel::OnRefreshPlayerLv(int /*key*/, const Halvern::EventParam& args) {
    const GameData* data = PlayerInfoMgr::data();
    if (!data) return;
    // Only the presence of arguments counts, not their content: it asks for the animated path.
    if (!args.empty()) {
        CheckPlayLvUpTween();
        return;
    }
    const int level = data->playerData.lv;
    if (Engine::Text* lv = m_TxtLevel.Get()) lv->SetText(std::to_string(level));
    if (level >= MaxLevel()) {
        if (Engine::Text* exp = m_TxtExp.Get()) exp->SetText("MAX");
        SetExpBarWidth(0.f);
    } else {
        // The bar's width is the progress in percent, so 0.25 gives 25 and a full bar is 100.
        SetExpBarWidth(Progress(level, data->playerData.exp) * 100.f);
    }
}

// One step of the chain, entered again after each fill. With the mark at 3 and the saved level at
// 5, the bar fills twice, the text shows 4 and then 5, and the remainder follows. The record is
// read anew each time, so a level gained during the animation is played as well.
void TopBarPanel::CheckPlayLvUpTween() {
    const GameData* data = PlayerInfoMgr::data();
    if (!data) return;
    if (data->playerData.lv > m_LvLastMark) {
        TweenExpBarTo(100.f, &TopBarPanel::OnLevelFillDone);
        return;
    }
    CheckPlayRemainExpTween();
}

void TopBarPanel::OnLevelFillDone() {
    // The mark has to move before the next check, or the chain would fill the bar for the same
    // level without end.
    ++m_LvLastMark;
    if (Engine::Text* lv = m_TxtLevel.Get()) lv->SetText(std::to_string(m_LvLastMark));
    SetExpBarWidth(0.f);
    CheckPlayLvUpTween();
}

void TopBarPanel::CheckPlayRemainExpTween() {
    const GameData* data = PlayerInfoMgr::data();
    if (!data) return;
    if (m_LvLastMark >= MaxLevel()) {
        if (Engine::Text* exp = m_TxtExp.Get()) exp->SetText("MAX");
        SetExpBarWidth(0.f);
        return;
    }
    // The remainder grows from an empty bar, also when no level was gained.
    SetExpBarWidth(0.f);
    TweenExpBarTo(Progress(data->playerData.lv, data->playerData.exp) * 100.f, nullptr);
}

void TopBarPanel::TweenExpBarTo(float width, void (TopBarPanel::*onDone)()) {
    // A new tween replaces the running one, as two would both be setting the width.
    m_TweenExpBar.Kill();
    Engine::Image* bar = m_ImgExpBar.Get();
    // Without a bar image no tween starts and onDone is not called, so a level-up chain ends here
    // with the mark unmoved.
    if (!bar) return;
    Engine::Ref<TopBarPanel> self(this);
    m_TweenExpBar = Engine::Tweens::To([self] { return self ? self->expBarWidth() : 0.f; },
                                       [self](float w) {
                                           if (self) self->SetExpBarWidth(w);
                                       },
                                       width, kExpTweenSeconds, bar);
    // A null onDone marks the last tween of a chain.
    if (onDone) {
        m_TweenExpBar.OnComplete([self, onDone] {
            if (self) (self.Get()->*onDone)();
        });
    }
}

float TopBarPanel::expBarWidth() const {
    const Engine::Image* bar = m_ImgExpBar.Get();
    return bar ? bar->GetRectTransform()->GetSizeDelta().x : 0.f;
}

void TopBarPanel::SetExpBarWidth(float width) {
    Engine::Image* bar = m_ImgExpBar.Get();
    if (!bar) return;
    // The height follows the bar's sprite, in its own pixels.
    const Engine::Sprite* sprite = bar->GetSprite();
    Engine::RectTransform* rect = bar->GetRectTransform();
    const float height = sprite ? sprite->size.y : rect->GetSizeDelta().y;
    // A sprite height of zero or less is passed over and the bar keeps the height it has.
    rect->SetSizeDelta({width, height > 0.f ? height : rect->GetSizeDelta().y});
}

void TopBarPanel::OnRefreshTopPanelHeadBtn(int /*key*/, const Halvern::EventParam& args) {
    // An event without arguments unlocks the button; a first argument of false locks it.
    const bool touchable = args.empty() || args[0].Get<bool>(true);
    if (Engine::Button* head = m_BtnHead.Get()) head->SetInteractable(touchable);
}

void TopBarPanel::OnClickHead() {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->OpenTopPanel(UIID::PlayerInfoPanel);
}

void TopBarPanel::OnClickCheat() {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->OpenTopPanel(UIID::ToolsPanel);
}

void TopBarPanel::OnClickClose() {
    HideSelfWithAnim();
    CloseSelfPanel();
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->ClosePanelAsUIID(UIID::TopBarPanel);
}

}  // namespace Fenmark::Game
