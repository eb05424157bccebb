/*
 * Pays for summons, draws heroes and writes each result straight to the save, then hands the list
 * to the reveal panel. The static draw functions work on the GameData they are given; the click
 * handlers fetch the live record, call them and end in ShowResult, which refreshes the buttons and
 * opens the reveal. Stones and diamonds are spent before the draw, and an empty list means that
 * nothing was drawn. From OnOpen to OnClose a one-second timer keeps the ad wait up to date.
 */
#include "game/meta/StoneNormalCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/Log.h"
#include "framework/core/OnEvent.h"
#include "framework/core/RandomHelper.h"
#include "framework/core/Timer.h"
#include "framework/ui/UIMgr.h"
#include "game/core/Define.h"
#include "game/core/Enum_TaskType.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/core/GameExtensions.h"
#include "game/core/UIID.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/save/SaveEvents.h"
#include "game/tables/TDDataDefineConfigTable.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/ui/HubAds.h"

#include <array>
#include <memory>

namespace Fenmark::Game {

namespace {

// Indices 0 to 4 are cast straight to Enum_FriendType and compared with a row's friendType(), so
// the element values have to run from 0 without gaps.
constexpr int kElementCount = 5;  // Water, Wood, Light, Dark, Fire

// Pools are rebuilt per draw; keeping their storage avoids allocating ten times a summon.
struct DrawScratch {
    // Points into the rows of the hero table and owns nothing. weights[i] belongs to pool[i].
    std::vector<const TDFriendConfig*> pool;
    std::vector<int> weights;
};

DrawScratch& Scratch() {
    // Shared by all draws without a lock, so draws must stay on one thread. GetSummonRewrd clears
    // both vectors first, so nothing carries over from the last draw.
    static DrawScratch s_Scratch;
    return s_Scratch;
}

}  // namespace

std::string StoneNormalCtrller::SummonResult::ToString() const {
    std::string text;
    for (const SummonEntry& entry : entries) {
        if (!text.empty()) text += ",";
        text += Engine::Format("{0}:{1}", entry.heroId, entry.converted ? "True" : "False");
    }
    return text;
}

void StoneNormalCtrller::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StoneNormalCtrller>()
        .Base<UIBaseCtrller>()
        .Field("m_isSenior", &StoneNormalCtrller::m_isSenior)
        .Field("m_BtnOpenOnce", &StoneNormalCtrller::m_BtnOpenOnce)
        .Field("m_BtnOpenTen", &StoneNormalCtrller::m_BtnOpenTen)
        .Field("m_ObjStoneOnce", &StoneNormalCtrller::m_ObjStoneOnce)
        .Field("m_ObjAd", &StoneNormalCtrller::m_ObjAd)
        .Field("m_AdText", &StoneNormalCtrller::m_AdText)
        .Field("m_ImgTimesFill", &StoneNormalCtrller::m_ImgTimesFill)
        .Field("m_TxtTimes", &StoneNormalCtrller::m_TxtTimes)
        .Field("m_TxtStoneCount", &StoneNormalCtrller::m_TxtStoneCount)
        .Field("m_TxtPriceTen", &StoneNormalCtrller::m_TxtPriceTen);
}

// --- the draw

int StoneNormalCtrller::PickIndex(std::span<const int> weights) {
    const int size = static_cast<int>(weights.size());
    // One candidate needs no roll. An empty span also gives 0, which is no valid index, so the
    // caller has to rule out an empty pool first.
    if (size <= 1) return 0;
    // Wider than int so that a sum of large weights does not overflow.
    long long total = 0;
    for (int weight : weights) total += weight;
    if (total <= 0) {
        Halvern::Log::e("StoneNormalCtrller: the {0} candidates weigh {1} in all; one is picked uniformly", size, total);
        return Halvern::RandomHelper::Range(0, size);
    }
    // The result is forced into the pool: with 5 candidates, a returned -1 or 5 both become 4, the
    // last index.
    const int index = GameExtensions::RandomByWeight(weights, size - 1);
    return index < 0 || index >= size ? size - 1 : index;
}

StoneNormalCtrller::SummonEntry StoneNormalCtrller::GetSummonRewrd(GameData& data, bool isSenior) {
    // Counted before the pick, so that a reset caused by this same draw comes after its own count.
    data.AddStoneCopunt(isSenior);
    const auto& table = TDFriendConfigTable::dataList();
    DrawScratch& scratch = Scratch();
    scratch.pool.clear();
    scratch.weights.clear();

    FriendsSaveDatas& heroes = data.friendsDatas;
    std::array<bool, kElementCount> isMissing{};
    bool anyMissing = false;
    // All elements are checked before the pool is built, because a single missing one changes
    // which rule applies to the whole draw.
    for (int type = 0; type < kElementCount; ++type) {
        isMissing[static_cast<std::size_t>(type)] = !heroes.IsUnlockOfThisType(static_cast<Enum_FriendType>(type));
        anyMissing = anyMissing || isMissing[static_cast<std::size_t>(type)];
    }
    if (anyMissing) {
        // Grouped by element, lowest element first, each group in table order.
        for (int type = 0; type < kElementCount; ++type) {
            if (!isMissing[static_cast<std::size_t>(type)]) continue;
            for (const TDFriendConfig& row : table) {
                if (row.friendType() == type) scratch.pool.push_back(&row);
            }
        }
    } else {
        // Unowned heroes are preferred while the owned number is strictly below this limit. With a
        // limit of 20, owning 19 narrows the pool to heroes at level 0, while owning 20 leaves it
        // empty for the fallback below.
        const float repeatCount = TDDataDefineConfigTable::GetValue(Define::DataDefineName::STONE_REPEAT_COUNT);
        if (repeatCount > static_cast<float>(heroes.GetUnlockFriendsNum())) {
            for (const TDFriendConfig& row : table) {
                if (heroes.GetFriendLv(row.iD()) == 0) scratch.pool.push_back(&row);
            }
        }
    }
    // Reached when the limit is met, when no unowned hero is left, or when the table has no row
    // for a missing element. Every hero can then be drawn, owned ones included.
    if (scratch.pool.empty()) {
        for (const TDFriendConfig& row : table) scratch.pool.push_back(&row);
    }
    if (scratch.pool.empty()) {
        Halvern::Log::e("StoneNormalCtrller: the hero table is empty; nothing is drawn");
        return {};
    }
    // Filled in pool order, so the index PickIndex returns for a weight is also the index of its
    // hero.
    for (const TDFriendConfig* row : scratch.pool) scratch.weights.push_back(row->weight());
    const TDFriendConfig& hero = *scratch.pool[static_cast<std::size_t>(PickIndex(scratch.weights))];

    // Tested before ownership, so a hero with more than 3 stars restarts the counter even when it
    // is a duplicate.
    if (hero.starMax() > 3) data.ResetSeniorFourCount();
    SummonEntry entry{hero.iD(), false};
    // Ownership has to be read before AddNewFriend changes it. Since each draw is applied at once,
    // a second copy of hero 7 within one ten summon finds it owned: the entries read 7:False, then
    // 7:True.
    if (heroes.GetFriendLv(hero.iD()) != 0) {
        for (const auto& [itemId, count] : hero.dicChangeRes()) data.AddProp(itemId, count, false);
        entry.converted = true;
    } else {
        heroes.AddNewFriend(hero.iD());
    }
    // Sent once per draw, so a ten summon reports ten times.
    SaveEvents::SendTaskTrigger(Enum_TaskType::CheckOpenStoneBox, 1);
    return entry;
}

std::vector<StoneNormalCtrller::SummonEntry> StoneNormalCtrller::SummonOnceWithStone(GameData& data, bool isSenior) {
    const int stoneId = isSenior ? Define::PropDefine::ID_OF_STONE_SENIOR : Define::PropDefine::ID_OF_STONE;
    // The stone must be gone before anything is drawn. On refusal the empty list makes ShowResult
    // open no reveal.
    if (!data.UseProp(stoneId, 1, false)) {
        Halvern::Log::e("StoneNormalCtrller: the stone {0} was not spent; nothing is drawn", stoneId);
        return {};
    }
    return {GetSummonRewrd(data, isSenior)};
}

int StoneNormalCtrller::TenPrice(bool isSenior) {
    const std::string_view key =
        isSenior ? Define::DataDefineName::STONE_SENIOR_PRICE_TEN : Define::DataDefineName::STONE_NORMAL_PRICE_TEN;
    // Looking up the row itself lets a missing price be logged apart from one that is 0 or below.
    // Both return 0, which SummonTen refuses.
    const TDDataDefineConfig* row = TDDataDefineConfigTable::Find(key);
    if (row == nullptr) {
        Halvern::Log::e("StoneNormalCtrller: DataDefineConfig has no price {0}; the ten summon is refused", key);
        return 0;
    }
    // The cast drops the fraction, so a value of 0.9 becomes 0 and is refused.
    const int price = static_cast<int>(row->dataValue());
    if (price <= 0) {
        Halvern::Log::e("StoneNormalCtrller: the price {0} is {1}; the ten summon is refused", key, price);
        return 0;
    }
    return price;
}

std::vector<StoneNormalCtrller::SummonEntry> StoneNormalCtrller::SummonTen(GameData& data, bool isSenior) {
    const int price = TenPrice(isSenior);
    if (price <= 0) return {};
    // Checked ahead of UseProp so that simply being short of diamonds writes no error; the log
    // below is for a spend refused despite enough diamonds.
    if (data.currencyData.diamond < price) return {};  // too few diamonds: nothing happens, nothing shown
    if (!data.UseProp(Define::PropDefine::ID_OF_DIAMOND, price, false)) {
        Halvern::Log::e("StoneNormalCtrller: the spend of {0} diamonds was refused; nothing is drawn", price);
        return {};
    }
    std::vector<SummonEntry> entries;
    entries.reserve(kTenCount);
    // One payment covers all ten. The pool is rebuilt from the save for each draw, so an element
    // gained in the first draw no longer counts as missing in the second.
    for (int i = 0; i < kTenCount; ++i) entries.push_back(GetSummonRewrd(data, isSenior));
    return entries;
}

// --- buttons and views

void StoneNormalCtrller::OnInit(Halvern::AbstractPanel* panel) {
    UIBaseCtrller::OnInit(panel);
    if (Engine::Button* once = m_BtnOpenOnce.Get()) once->onClick.AddListener(this, &StoneNormalCtrller::OnClickOpenOnce);
    if (Engine::Button* ten = m_BtnOpenTen.Get()) ten->onClick.AddListener(this, &StoneNormalCtrller::OnClickOpenTen);
}

void StoneNormalCtrller::OnOpen(const Halvern::EventParam& /*args*/) {
    UpdateUI();
    UpdateSeniorTimes();
    OnStartTick();
    if (Halvern::AbstractPanel* panel = holdingPanel()) {
        panel->RegisterEvent(EventID::OnOpenStoneAgain, Halvern::OnEvent(this, &StoneNormalCtrller::OnOpenStoneAgain));
        panel->RegisterEvent(EventID::UpdateSeniorTimes, Halvern::OnEvent(this, &StoneNormalCtrller::OnUpdateSeniorTimes));
    }
}

void StoneNormalCtrller::OnClose() {
    CleanTimer();
    // The panel's close drops the two listeners with its page registrations.
}

void StoneNormalCtrller::ShowResult(std::vector<SummonEntry> entries) {
    // Comes before the empty check, so the buttons and counts match the save even after a refused
    // summon.
    UpdateUI();
    if (entries.empty()) return;
    auto result = std::make_shared<SummonResult>();
    result->entries = std::move(entries);
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) {
        // The arguments follow the order the reveal panel expects, list then mode. The shared
        // pointer keeps the list alive after this function returns.
        ui->OpenTopPanel(UIID::StoneFriendPanel, nullptr, {Engine::Value(result), Engine::Value(m_isSenior)});
    }
}

void StoneNormalCtrller::OnClickOpenOnce() {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    const int stones = m_isSenior ? data->materialData.keySeniorNum : data->materialData.keyNum;
    // A held stone is used first; the ad is the way in without one, and only once its wait has run
    // out.
    if (stones >= 1) {
        ShowResult(SummonOnceWithStone(*data, m_isSenior));
        return;
    }
    if (data->GetStoneAdTime() > 0) {
        GameData::ShowMessage(GetFreeTime());
        return;
    }
    // The ad can end after this screen is gone. The reference is resolved inside the callback,
    // which does nothing if the controller no longer exists.
    Engine::Ref<StoneNormalCtrller> self(this);
    Halvern::CustomExtensions::PlayAd(
        "StoneNormalCtrller",
        [self](bool /*isClicked*/) {
            if (StoneNormalCtrller* ctrller = self.Get()) ctrller->OnAdRewarded();
        },
        HubAds::kReadyKey, HubAds::kPlacement);
}

void StoneNormalCtrller::OnAdRewarded() {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    std::vector<SummonEntry> entries{GetSummonRewrd(*data, m_isSenior)};
    // Runs before ShowResult, because the refresh in there reads the ad wait.
    data->GetStoneByAd();
    ShowResult(std::move(entries));
}

void StoneNormalCtrller::OnClickOpenTen() {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    ShowResult(SummonTen(*data, m_isSenior));
}

void StoneNormalCtrller::UpdateUI() {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    const MaterialData& stones = data->materialData;
    // The && binds tighter than the ?:, so normal mode needs both a stone and a stoneFreeCount of
    // 0, while senior mode looks at its stones alone.
    const bool stoneReady = m_isSenior ? stones.keySeniorNum > 0 : stones.keyNum >= 1 && data->stoneFreeCount == 0;
    if (Engine::GameObject* once = m_ObjStoneOnce.Get()) once->SetActive(stoneReady);
    if (Engine::GameObject* ad = m_ObjAd.Get()) ad->SetActive(!stoneReady);
    if (Engine::Text* adText = m_AdText.Get()) {
        const bool noStone = m_isSenior ? stones.keySeniorNum < 1 : stones.keyNum <= 0 && data->stoneFreeCount == 0;
        // The wait shows while no stone can pay and time is left. In normal mode with no stones, a
        // stoneFreeCount of 0 and 90 seconds left it is visible; at 0 seconds it is hidden.
        adText->GetGameObject()->SetActive(!stoneReady && noStone && data->GetStoneAdTime() > 0);
    }
    if (Engine::Text* count = m_TxtStoneCount.Get()) {
        count->SetText(Engine::Format("x{0}", m_isSenior ? stones.keySeniorNum : stones.keyNum));
    }
    if (Engine::Text* price = m_TxtPriceTen.Get()) {
        const std::string_view key =
            m_isSenior ? Define::DataDefineName::STONE_SENIOR_PRICE_TEN : Define::DataDefineName::STONE_NORMAL_PRICE_TEN;
        // Read directly instead of through TenPrice, which would log a bad price on each refresh,
        // and UpdateUI can run every second. A missing row shows as 0.
        const TDDataDefineConfig* row = TDDataDefineConfigTable::Find(key);
        price->SetText(Engine::Format("{0}", row ? static_cast<int>(row->dataValue()) : 0));
    }
}

void StoneNormalCtrller::UpdateSeniorTimes() {
    GameData* data = PlayerInfoMgr::data();
    const int count = data ? data->stoneSeniorFourStarCount : 0;
    if (Engine::Image* fill = m_ImgTimesFill.Get()) {
        // Both sides are cast because integer division would give 0 for any count below 10. A
        // count of 4 fills 0.4 and reads "4/10".
        fill->SetFillAmount(static_cast<float>(count) / static_cast<float>(kSeniorTimesMax));
    }
    if (Engine::Text* times = m_TxtTimes.Get()) times->SetText(Engine::Format("{0}/{1}", count, kSeniorTimesMax));
}

std::string StoneNormalCtrller::GetFreeTime(int seconds) {
    const int t = seconds < 0 ? 0 : seconds;
    // Hours are not wrapped into days. For 3725 seconds: 3725 / 3600 is 1, the remaining 125 / 60
    // is 2 and 3725 % 60 is 5, giving 01:02:05.
    return Engine::Format("Free summon after <color=#C8361B>{0:00}:{1:00}:{2:00}</color>", t / 3600, t % 3600 / 60,
                          t % 60);
}

std::string StoneNormalCtrller::GetFreeTime() const {
    GameData* data = PlayerInfoMgr::data();
    return GetFreeTime(data ? data->GetStoneAdTime() : 0);
}

void StoneNormalCtrller::OnStartTick() {
    // Cancelling first means a repeated start replaces the old timer instead of running two.
    CleanTimer();
    // Fills in the wait at once, without waiting for the timer's first call.
    UpdateTimeSec(0);
    if (Halvern::Timer* timer = Halvern::Timer::S()) {
        m_Timer = timer->Post2Really(Halvern::Run<int>(this, &StoneNormalCtrller::UpdateTimeSec), 1.f, -1);
    }
}

void StoneNormalCtrller::CleanTimer() {
    if (m_Timer > 0) {
        if (Halvern::Timer* timer = Halvern::Timer::S()) timer->Cancel(m_Timer);
    }
    // Reset even if no timer was cancelled, so calling this again does nothing.
    m_Timer = -1;
}

void StoneNormalCtrller::UpdateTimeSec(int /*count*/) {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    const int left = data->GetStoneAdTime();
    if (Engine::Text* adText = m_AdText.Get()) adText->SetText(GetFreeTime(left));
    // Once the wait is over, the buttons have to switch from waiting to available. This repeats on
    // each tick while the wait is 0, so stone changes made elsewhere also show up.
    if (left <= 0) UpdateUI();
}

void StoneNormalCtrller::OnOpenStoneAgain(int /*eventId*/, const Halvern::EventParam& args) {
    if (args.size() < 2) return;
    bool senior = false;
    int count = 0;
    // Expects the mode, then the count. A value of the wrong type or a request for the other mode
    // is ignored.
    if (!args[0].TryGet(senior) || senior != m_isSenior || !args[1].TryGet(count)) return;
    Halvern::Log::e("summon again {0}", m_isSenior ? "True" : "False");
    // Any count other than 1 is taken as a ten summon. Going through the click handlers means the
    // repeat is paid for and checked like a fresh click.
    if (count == 1) {
        OnClickOpenOnce();
    } else {
        OnClickOpenTen();
    }
}

void StoneNormalCtrller::OnUpdateSeniorTimes(int /*eventId*/, const Halvern::EventParam& /*args*/) { UpdateSeniorTimes(); }

}  // namespace Fenmark::Game
