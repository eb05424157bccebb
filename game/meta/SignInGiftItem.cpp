/*
 * Draws one calendar day from the save record. Init fixes the day and its row, and UpdataInfo can
 * then run again after each change, reading today, signed and missed from the record every time. A
 * missed day also reports itself to the parent panel, so the panel has to zero its counter before
 * a round of refreshes.
 */
#include "game/meta/SignInGiftItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/DailyRewards.h"
#include "game/meta/SignInPanel.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDSignInConfigTable.h"
#include "game/ui/Anim.h"

#include <string>

namespace Fenmark::Game {
namespace {

void Show(const Engine::Ref<Engine::Image>& image, bool isShown) {
    if (Engine::Image* img = image.Get()) img->GetGameObject()->SetActive(isShown);
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

void SignInGiftItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<SignInGiftItem>()
        .Field("m_ImgToday", &SignInGiftItem::m_ImgToday)
        .Field("m_ImgGet", &SignInGiftItem::m_ImgGet)
        .Field("m_ImgNoSign", &SignInGiftItem::m_ImgNoSign)
        .Field("m_ImgIcon", &SignInGiftItem::m_ImgIcon)
        .Field("m_TxtCount", &SignInGiftItem::m_TxtCount)
        .Field("m_TxtCount2", &SignInGiftItem::m_TxtCount2)
        .Field("m_TxtToday", &SignInGiftItem::m_TxtToday);
}

void SignInGiftItem::Init(int index, const std::vector<const TDSignInConfig*>& dayRows, SignInPanel* parent) {
    m_parent = parent;
    // The index is zero-based and the day is not: index 27 becomes day 28, while index 28 is blank
    // even if more rows exist. With 20 rows, index 20 is blank too, as is a null row.
    const bool hasRow = index >= 0 && index < Define::SignInDefine::MAX_ONE_TURE_GIFT_COUNT &&
                        static_cast<std::size_t>(index) < dayRows.size() && dayRows[static_cast<std::size_t>(index)];
    if (hasRow) {
        m_day = index + 1;
        m_config = dayRows[static_cast<std::size_t>(index)];
        return;
    }
    // These two values make UpdataInfo return early, so what is hidden below stays hidden.
    m_day = -1;
    m_config = nullptr;
    Show(m_ImgIcon, false);
    Show(m_ImgToday, false);
    Show(m_ImgGet, false);
    Show(m_ImgNoSign, false);
    SetText(m_TxtCount, "");
    SetText(m_TxtCount2, "");
}

void SignInGiftItem::SetCount(int count, bool isOnStamp) {
    const std::string text = Engine::Format("+{0}", count);
    // One text gets the count and the other is emptied, so a day that turns from open to signed
    // leaves no second number behind. A signed day with 50 shows "+50" in m_TxtCount2 only.
    SetText(m_TxtCount, isOnStamp ? "" : text);
    SetText(m_TxtCount2, isOnStamp ? text : "");
}

void SignInGiftItem::UpdataInfo() {
    if (m_config == nullptr || m_day < 0) return;
    const GameData* data = PlayerInfoMgr::data();
    SignInPanel* parent = m_parent.Get();
    if (data == nullptr || parent == nullptr) return;
    Engine::Image* icon = m_ImgIcon.Get();
    Engine::Transform* iconTrs = icon ? icon->GetTransform() : nullptr;

    const bool isToday = data->IsTodaySignIn(m_day);
    Show(m_ImgToday, isToday);
    // Refreshes repeat while the panel is open; the tween check keeps a second endless shake from
    // starting over a running one.
    if (isToday && iconTrs && !Engine::Tweens::IsTweening(iconTrs)) Anim::ShakeIconForever(iconTrs);

    // The calendar shows one reward a day: the row's first entry.
    const auto& entries = m_config->dicReward().entries();
    const int itemId = entries.empty() ? 0 : entries.front().first;
    const int count = entries.empty() ? 0 : entries.front().second;

    if (data->GetSignInInfo(m_day)) {
        // A signed today cell passes through the shake step as well, so the reset has to come
        // after it.
        Anim::ResetIcon(iconTrs);
        DailyRewards::SetItemIcon(*parent, icon, itemId, DailyRewards::kGrey);
        SetCount(count, true);
        Show(m_ImgGet, true);
        Show(m_ImgNoSign, false);
        return;
    }
    DailyRewards::SetItemIcon(*parent, icon, itemId, DailyRewards::kWhite);
    Show(m_ImgGet, false);
    const bool isMissed = data->GetNotSignInInfo(m_day);
    Show(m_ImgNoSign, isMissed);
    SetCount(count, isMissed);
    // Each refresh of a missed cell adds one, so refreshing a cell outside the panel's UpdateUI
    // would count its day twice.
    if (isMissed) parent->AddNoSignInCount();
}

}  // namespace Fenmark::Game
