/*
 * Lays out the cards of a summon result, shows what another summon would cost and holds the panel
 * open until the cards are out. OnPanelOpen takes the shared result and the mode, UpdateUI builds
 * the rows and cards and calls UpdatePrice, and a repeating timer refreshes the free-summon wait.
 * UpdateUI also locks closing and queues AllowClose, which unlocks it. The ways out, OnClickClose
 * and OnClickAgain, both stop the timer, and OnClose stops it again and removes the mask.
 */
#include "game/meta/StoneSummonFinishPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/Timer.h"
#include "framework/ui/EngineUI.h"
#include "game/core/Define.h"
#include "game/core/EventID.h"
#include "game/meta/StoneRewadItem.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDDataDefineConfigTable.h"

namespace Fenmark::Game {

void StoneSummonFinishPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StoneSummonFinishPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &StoneSummonFinishPanel::m_BtnClose)
        .Field("m_BtnBg", &StoneSummonFinishPanel::m_BtnBg)
        .Field("m_BtnAgain", &StoneSummonFinishPanel::m_BtnAgain)
        .Field("m_PnlReward", &StoneSummonFinishPanel::m_PnlReward)
        .Field("m_PnlHorizontal", &StoneSummonFinishPanel::m_PnlHorizontal)
        .Field("m_ObjItem", &StoneSummonFinishPanel::m_ObjItem)
        .Field("m_TxtFreeTime", &StoneSummonFinishPanel::m_TxtFreeTime)
        .Field("m_ObjFree", &StoneSummonFinishPanel::m_ObjFree)
        .Field("m_ObjStone1", &StoneSummonFinishPanel::m_ObjStone1)
        .Field("m_ObjStone2", &StoneSummonFinishPanel::m_ObjStone2)
        .Field("m_ObjPrice", &StoneSummonFinishPanel::m_ObjPrice)
        .Field("m_TxtPrice", &StoneSummonFinishPanel::m_TxtPrice);
}

// Fills the rows from the top and lets the last one take what is left: 1 gives {1}, 4 gives {2,
// 2}, 5 gives {2, 3} and 10 gives {2, 3, 3, 2}. Zero or a negative count gives no rows. The sizes
// add up to 10, so the layout never holds more cards than that.
std::vector<int> StoneSummonFinishPanel::RowLayout(int count) {
    std::vector<int> rows;
    for (int size : kRowSizes) {
        if (count <= 0) break;
        rows.push_back(count < size ? count : size);
        count -= size;
    }
    return rows;
}

void StoneSummonFinishPanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &StoneSummonFinishPanel::OnClickClose);
    if (Engine::Button* bg = m_BtnBg.Get()) bg->onClick.AddListener(this, &StoneSummonFinishPanel::OnClickClose);
    if (Engine::Button* again = m_BtnAgain.Get()) again->onClick.AddListener(this, &StoneSummonFinishPanel::OnClickAgain);
}

void StoneSummonFinishPanel::OnPanelOpen(const Halvern::EventParam& args) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    if (args.size() < 2) return;
    m_RewardList = args[0].GetShared<StoneNormalCtrller::SummonResult>();
    // The list is tested first, so m_isSenior is read only when there is a result. On failure the
    // list is dropped, which makes UpdateUI and UpdatePrice return early and keeps cards of an
    // earlier summon from being built again.
    if (!m_RewardList || !args[1].TryGet(m_isSenior)) {
        Halvern::Log::e("StoneSummonFinishPanel: opened without a summon result; nothing is shown");
        m_RewardList.reset();
        return;
    }
    UpdateUI();
    OnStartTick();
}

// Rebuilds the whole panel from m_RewardList. Cards are destroyed and made anew on each call,
// while row objects stay in m_Rows and are used again.
void StoneSummonFinishPanel::UpdateUI() {
    if (!m_RewardList) return;
    for (const auto& item : m_lstItem) {
        if (StoneRewadItem* card = item.Get()) Engine::Object::Destroy(card->GetGameObject());
    }
    m_lstItem.clear();

    const auto& entries = m_RewardList->entries;
    const int total = static_cast<int>(entries.size());
    Engine::GameObject* rowPattern = m_PnlHorizontal.Get();
    Engine::GameObject* cardPattern = m_ObjItem.Get();
    if (rowPattern != nullptr && cardPattern != nullptr && m_PnlReward.Get() != nullptr) {
        const std::vector<int> layout = RowLayout(total);
        std::size_t next = 0;
        for (std::size_t r = 0; r < layout.size(); ++r) {
            // A row is made when this index was never filled or its object is gone. A lost row is
            // replaced in its own slot, so index r keeps meaning the r-th row.
            if (r >= m_Rows.size() || m_Rows[r].Get() == nullptr) {
                Engine::GameObject* row = Engine::Instantiate(*rowPattern, m_PnlReward.Get());
                if (r >= m_Rows.size()) m_Rows.emplace_back(row); else m_Rows[r] = row;
            }
            Engine::GameObject* row = m_Rows[r].Get();
            row->SetActive(true);
            // next runs on across the rows while c starts again in each, so next is both the entry
            // to show and the card's place in the order. It also advances when a copy has no card
            // component, which keeps later cards matched to their entries.
            for (int c = 0; c < layout[r]; ++c, ++next) {
                Engine::GameObject* copy = Engine::Instantiate(*cardPattern, row->GetTransform());
                copy->SetActive(true);
                StoneRewadItem* card = copy->GetComponent<StoneRewadItem>();
                if (card == nullptr) continue;
                const StoneNormalCtrller::SummonEntry& entry = entries[next];
                card->Init(static_cast<int>(next), entry.heroId, entry.converted, total, this);
                m_lstItem.emplace_back(card);
            }
        }
        // Rows left from a larger summon are switched off: after ten results in four rows, a
        // single result uses row 0 and hides rows 1 to 3.
        for (std::size_t r = layout.size(); r < m_Rows.size(); ++r) {
            if (Engine::GameObject* row = m_Rows[r].Get()) row->SetActive(false);
        }
    }
    UpdatePrice();
    if (Engine::Text* wait = m_TxtFreeTime.Get()) wait->GetGameObject()->SetActive(!m_isSenior);

    m_CanClose = false;
    if (Engine::Button* close = m_BtnClose.Get()) close->GetGameObject()->SetActive(false);
    if (Engine::Button* again = m_BtnAgain.Get()) again->GetGameObject()->SetActive(false);
    Engine::Ref<StoneSummonFinishPanel> self(this);
    // The wait ends together with the turn of converted cards, which starts at total * 0.3 + 0.5 s
    // and takes 0.5 s. Ten cards unlock after 10 * 0.3 + 1 = 4 s, a single one after 1.3 s.
    Halvern::CustomExtensions::CallWithDelay(
        *this,
        [self] {
            if (StoneSummonFinishPanel* panel = self.Get()) panel->AllowClose();
        },
        static_cast<float>(total) * StoneRewadItem::kCardInterval + 1.f);
}

void StoneSummonFinishPanel::AllowClose() {
    // The background button is never hidden, so this flag, checked in OnClickClose, is what holds
    // back a tap on it; hiding m_BtnClose alone would not.
    m_CanClose = true;
    if (Engine::Button* close = m_BtnClose.Get()) close->GetGameObject()->SetActive(true);
    // Summon again comes back with the close button, so another summon is one tap away.
    if (Engine::Button* again = m_BtnAgain.Get()) again->GetGameObject()->SetActive(true);
    Halvern::EventSystem::S().Send(EventID::OnRefreshTopPanel, Halvern::EventSystem::EmptyParam());
}

void StoneSummonFinishPanel::UpdatePrice() {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr || !m_RewardList) return;
    const auto show = [](const Engine::Ref<Engine::GameObject>& object, bool shown) {
        if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
    };
    const MaterialData& stones = data->materialData;
    using Names = Define::DataDefineName;
    std::string_view key;
    // A single summon shows the way it would be paid. Senior mode shows the stone when there is
    // one and the price otherwise. Normal mode goes by free summon, then stone, then price: with a
    // free count of 1 and 3 stones only the free mark is shown, with 0 and 3 the stone, with 0 and
    // 0 the price. For other result counts the price is always shown.
    if (m_RewardList->entries.size() == 1) {
        const bool noFree = data->stoneFreeCount == 0;
        show(m_ObjFree, !m_isSenior && data->stoneFreeCount > 0);
        show(m_ObjStone1, m_isSenior && stones.keySeniorNum > 0);
        show(m_ObjStone2, !m_isSenior && stones.keyNum >= 1 && noFree);
        show(m_ObjPrice, m_isSenior ? stones.keySeniorNum < 1 : stones.keyNum <= 0 && noFree);
        key = m_isSenior ? Names::STONE_SENIOR_PRICE : Names::STONE_NORMAL_PRICE;
    } else {
        show(m_ObjFree, false);
        show(m_ObjStone1, false);
        show(m_ObjStone2, false);
        show(m_ObjPrice, true);
        key = m_isSenior ? Names::STONE_SENIOR_PRICE_TEN : Names::STONE_NORMAL_PRICE_TEN;
    }
    const int price = TDDataDefineConfigTable::GetCount(key);
    if (Engine::Text* text = m_TxtPrice.Get()) {
        // Red when the diamonds fall short, green otherwise; having exactly the price counts as
        // enough. The text is written even while m_ObjPrice is hidden.
        text->SetText(Engine::Format(data->currencyData.diamond < price ? "<color=#f12424>{0}</color>"
                                                                         : "<color=#45ff4a>{0}</color>",
                                     price));
    }
}

void StoneSummonFinishPanel::OnStartTick() {
    // Any running timer is cancelled first, so opening again does not leave two of them. The
    // direct call then fills the text at once and does not leave it stale until the first tick.
    CleanTimer();
    UpdateTimeSec(0);
    if (Halvern::Timer* timer = Halvern::Timer::S()) {
        m_Timer = timer->Post2Really(Halvern::Run<int>(this, &StoneSummonFinishPanel::UpdateTimeSec), 1.f, -1);
    }
}

// Can be called at any time and more than once: the id is reset to -1, so a second call cancels
// nothing.
void StoneSummonFinishPanel::CleanTimer() {
    if (m_Timer > 0) {
        if (Halvern::Timer* timer = Halvern::Timer::S()) timer->Cancel(m_Timer);
    }
    m_Timer = -1;
}

void StoneSummonFinishPanel::UpdateTimeSec(int /*count*/) {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    const int raw = data->GetStoneFreeTime();
    // A negative wait is shown as zero. The value is in seconds: 3725 gives 3725 / 3600 = 1, 125 /
    // 60 = 2 and 3725 % 60 = 5, shown as 01:02:05.
    const int t = raw < 0 ? 0 : raw;
    if (Engine::Text* wait = m_TxtFreeTime.Get()) {
        wait->SetText(Engine::Format("    {0:00}:{1:00}:{2:00}", t / 3600, t % 3600 / 60, t % 60));
    }
    // The wait has just ended and the free count came back: the price area changes.
    if (raw == 0) UpdateUI();
}

void StoneSummonFinishPanel::OnClickClose() {
    if (!m_CanClose) return;
    CleanTimer();
    CloseSelfPanel();
    Halvern::EventSystem::S().Send(EventID::UpdateSeniorTimes, Halvern::EventSystem::EmptyParam());
}

void StoneSummonFinishPanel::OnClickAgain() {
    CleanTimer();
    CloseSelfPanel();
    // The number of results stands for the size of the summon to repeat, so a ten-card result asks
    // for ten again. The mode goes with it, and the request is sent only after this panel has been
    // told to close.
    const int count = m_RewardList ? static_cast<int>(m_RewardList->entries.size()) : 0;
    Halvern::EventSystem::S().Send(EventID::OnOpenStoneAgain, {Engine::Value(m_isSenior), Engine::Value(count)});
    Halvern::EventSystem::S().Send(EventID::UpdateSeniorTimes, Halvern::EventSystem::EmptyParam());
}

void StoneSummonFinishPanel::OnClose() {
    CleanTimer();
    CloseDependPanel(Halvern::EngineUI::MaskPanel);
}

}  // namespace Fenmark::Game
