/*
 * Draws one achievement line from its save record and lets the player claim its reward. Init binds
 * the record and splits the reward text; RefreshUI then draws icons, description and progress from
 * those fields, so Init has to come first. While enabled, the item redraws its progress on a check
 * event for its line, and rebinds itself on a reward event carrying its id. A claim grants the
 * items and marks the record, leaving the redraw to that reward event. The description, reward
 * cell and grant helpers are static and keep no state.
 */
#include "game/meta/ViewAchieveItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/FloatMessage.h"
#include "game/core/Enum_TaskType.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/meta/AchievementPanel.h"
#include "game/save/AchievementData.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/ui/TextCut.h"
#include "game/tables/TDDungeonConfigTable.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDHomelandConfigTable.h"
#include "game/ui/PressAndHoldButton.h"
#include "game/ui/ViewPropItem.h"

#include <charconv>

namespace Fenmark::Game {
namespace {

constexpr const char* kNotCompleteMessage = "Achievement didn't complete!";
constexpr const char* kClaimSound = "bonusget";

// A table's name text: its translation when the language table has the key, else as written.
std::string NameText(std::string_view key) {
    std::string text;
    if (Halvern::TDLanguageTable::TryGet(key, text)) return text;
    return std::string(key);
}

// Text that doesn't start with a number, or whose number overflows int, leaves n at 0; trailing
// text is ignored, so "12abc" gives 12 and "abc" gives 0. No error is reported.
int ToInt(std::string_view text) {
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

}  // namespace

// The registered names are plain strings, separate from the members: renaming a member doesn't
// change the name it is registered under.
void ViewAchieveItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ViewAchieveItem>()
        .Base<UIBaseCtrller>()
        .Field("m_TxtName", &ViewAchieveItem::m_TxtName)
        .Field("m_TxtDesc", &ViewAchieveItem::m_TxtDesc)
        .Field("m_TxtBar", &ViewAchieveItem::m_TxtBar)
        .Field("m_ImgBar", &ViewAchieveItem::m_ImgBar)
        .Field("m_ImgBg", &ViewAchieveItem::m_ImgBg)
        .Field("m_ImgBtnBg", &ViewAchieveItem::m_ImgBtnBg)
        .Field("m_ImgRedDot", &ViewAchieveItem::m_ImgRedDot)
        .Field("m_BtnGet", &ViewAchieveItem::m_BtnGet)
        .Field("m_GoRwdRoot", &ViewAchieveItem::m_GoRwdRoot)
        .Field("m_GoCompleteRoot", &ViewAchieveItem::m_GoCompleteRoot)
        .Field("m_HoldBtn", &ViewAchieveItem::m_HoldBtn)
        .Field("m_GoTipPosTrans", &ViewAchieveItem::m_GoTipPosTrans);
}

// --- the texts

std::string ViewAchieveItem::DescriptionOf(const AchievementData& record) {
    // Builds the arguments by position: normally progress is {0}, the goal {1} and the target {2}.
    // With progress 3 and goal 10, "{0}/{1}" reads "3/10". A record without a config row gives an
    // empty text.
    const TDAchievementConfig* conf = record.GetConf();
    if (conf == nullptr) return {};
    Enum_TaskType type = Enum_TaskType::None;
    Engine::EnumParse(conf->handler(), type);
    const std::string format = Halvern::TDLanguageTable::Get(record.GetDes());
    const int goal = conf->questGoal();
    // In "Specific" rows param names the target, and the task type decides which table turns it
    // into a name. A missing table row gives an empty name instead of failing.
    if (conf->subType() == "Specific") {
        const int param = conf->param();
        switch (type) {
            case Enum_TaskType::CheckHitSpecificTypeMonster:
                // The empty string holds place {0}, so the goal and the target keep the positions
                // {1} and {2} they have in the other cases.
                return Engine::Format(format, std::string(), goal,
                                      Engine::EnumName(static_cast<Enum_FriendType>(param)));
            case Enum_TaskType::CheckCompleteFB: {
                const TDDungeonConfig* dungeon = TDDungeonConfigTable::GetData(param);
                return Engine::Format(format, record.current, goal, dungeon ? NameText(dungeon->title()) : std::string());
            }
            case Enum_TaskType::CheckFriendsUpgrade:
            case Enum_TaskType::CheckFriendsMaxLv: {
                const TDFriendConfig* hero = TDFriendConfigTable::GetData(param);
                return Engine::Format(format, std::string(), goal, hero ? NameText(hero->friendName()) : std::string());
            }
            case Enum_TaskType::CheckUpgradeBuilding: {
                const TDHomelandConfig* building = TDHomelandConfigTable::GetData(param);
                return Engine::Format(format, std::string(), goal, building ? NameText(building->name()) : std::string());
            }
            // Types without a name lookup get the raw param number as {2}.
            default: return Engine::Format(format, record.current, goal, param);
        }
    }
    // The exception to the argument order: here the goal is {0}, and progress isn't passed at all.
    if (type == Enum_TaskType::CheckAllFriendsMaxLv) return Engine::Format(format, goal);
    return Engine::Format(format, record.current, goal);
}

// Keeps the full text in m_StrDesc and shows the cut one. The hold tip needs the full text, and
// m_CanShowTip allows it only when something was cut off.
void ViewAchieveItem::RefreshDesc() {
    Engine::Text* desc = m_TxtDesc.Get();
    if (m_SaveData == nullptr || desc == nullptr) return;
    m_StrDesc = DescriptionOf(*m_SaveData);
    const TextCut cut = TextCut::FitInto(m_StrDesc, *desc);  // the task rows' cut
    m_CanShowTip = cut.isCut;
    desc->SetText(cut.shown);
}

// --- binding and showing

const TDAchievementConfig* ViewAchieveItem::Conf() const { return m_SaveData ? m_SaveData->GetConf() : nullptr; }

// Only binds; nothing is drawn until RefreshUI. m_SaveData is set before the rewards are read
// because Conf() goes through it. The list is cleared first, so a rebind to a line with no record,
// config or reward doesn't keep the previous line's items.
void ViewAchieveItem::Init(int achivId, Halvern::AbstractPanel* panel) {
    m_AchivId = achivId;
    m_HoldingPanel = panel;
    GameData* data = PlayerInfoMgr::data();
    m_SaveData = data ? data->achieveDatas.GetAchieveRecorder(achivId) : nullptr;
    m_RwdList.clear();
    if (const TDAchievementConfig* conf = Conf()) {
        if (!conf->reward().empty()) m_RwdList = Engine::Split(conf->reward(), '|');
    }
}

void ViewAchieveItem::ShowRewards(Engine::Transform* root, const std::vector<std::string>& rewards,
                                  Halvern::AbstractPanel* panel, ViewPropItem::IconType iconType) {
    if (root == nullptr) return;
    // Walks the cells, not the rewards: with 4 cells and 2 entries, cells 0 and 1 are filled and 2
    // and 3 hidden. Entries beyond the number of cells aren't shown.
    for (int i = 0; i < root->GetChildCount(); ++i) {
        Engine::Transform* child = root->GetChild(i);
        if (static_cast<std::size_t>(i) >= rewards.size()) {
            child->GetGameObject()->SetActive(false);
            continue;
        }
        const std::vector<std::string> entry = Engine::Split(rewards[i], '=');
        child->GetGameObject()->SetActive(true);
        if (auto* cell = child->GetGameObject()->GetComponent<ViewPropItem>()) {
            // An entry without "=count" is shown with count 0.
            cell->Init(ToInt(entry[0]), entry.size() > 1 ? ToInt(entry[1]) : 0, panel, "x", iconType, "");
        }
    }
}

void ViewAchieveItem::GrantRewards(const std::vector<std::string>& rewards) {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    for (const std::string& reward : rewards) {
        const std::vector<std::string> entry = Engine::Split(reward, '=');
        // "1001=5" adds 5 of item 1001. An entry without a count grants nothing, and with no save
        // data the whole list is skipped.
        if (entry.size() > 1) data->AddProp(ToInt(entry[0]), ToInt(entry[1]), true);
    }
}

void ViewAchieveItem::RefreshUI() {
    ShowRewards(m_GoRwdRoot.Get(), m_RwdList, m_HoldingPanel.Get(), ViewPropItem::IconType::Big);
    RefreshDesc();
    RefreshProgress();
}

// Redraws the bar, button, red dot and backgrounds for one of three states: finished for good, not
// claimable, or claimable. It reads the live record, so it can run again without Init.
void ViewAchieveItem::RefreshProgress() {
    const TDAchievementConfig* conf = Conf();
    // A non-null config also means m_SaveData is set, since Conf() returns null without it; the
    // code below relies on that.
    if (conf == nullptr) return;
    const int goal = conf->questGoal();
    if (Engine::Text* bar = m_TxtBar.Get()) bar->SetText(std::to_string(m_SaveData->current) + "/" + std::to_string(goal));
    Halvern::AbstractPanel* panel = m_HoldingPanel.Get();
    const auto setSprite = [panel](const Engine::Ref<Engine::Image>& image, std::string_view name) {
        if (image.Get() != nullptr && panel != nullptr) image.Get()->SetSprite(panel->FindSprite(name, false));
    };
    const auto show = [](Engine::GameObject* object, bool isShown) {
        if (object != nullptr) object->SetActive(isShown);
    };
    Engine::GameObject* button = m_BtnGet.Get() ? m_BtnGet.Get()->GetGameObject() : nullptr;
    Engine::GameObject* rewards = m_GoRwdRoot.Get() ? m_GoRwdRoot.Get()->GetGameObject() : nullptr;
    Engine::GameObject* redDot = m_ImgRedDot.Get() ? m_ImgRedDot.Get()->GetGameObject() : nullptr;
    float fill = 1.f;
    // Tested first, because a finished line must show the complete mark whatever its completed and
    // rewarded flags say. The bar stays full.
    if (m_SaveData->CheckIsFinishAll()) {
        show(button, false);
        show(m_GoCompleteRoot.Get(), true);
        show(redDot, false);
        setSprite(m_ImgBg, "Task_bg_0");
    } else if (!m_SaveData->completed || m_SaveData->rewarded) {
        show(button, true);
        show(m_GoCompleteRoot.Get(), false);
        show(rewards, true);
        show(redDot, false);
        setSprite(m_ImgBtnBg, "common_btn2");
        setSprite(m_ImgBg, "Task_bg_1");
        // 3 of 10 fills 0.3. A goal of 0 or less gives an empty bar and avoids dividing by zero.
        fill = goal > 0 ? static_cast<float>(m_SaveData->current) / static_cast<float>(goal) : 0.f;
    } else {
        show(button, true);
        show(m_GoCompleteRoot.Get(), false);
        show(rewards, true);
        show(redDot, true);
        setSprite(m_ImgBtnBg, "common_btn1");
        setSprite(m_ImgBg, "Task_bg_2");
    }
    if (Engine::Image* bar = m_ImgBar.Get()) bar->SetFillAmount(fill);
}

// A line without a record gets 2, the same group as claimed ones. Completed but unclaimed gives 0,
// not completed gives 1, completed and claimed gives 2.
int ViewAchieveItem::GetStatus() const {
    if (m_SaveData == nullptr) return 2;
    if (m_SaveData->completed && !m_SaveData->rewarded) return 0;
    return m_SaveData->completed ? 2 : 1;
}

int ViewAchieveItem::GetOrder() const {
    const TDAchievementConfig* conf = Conf();
    return conf ? conf->order() : 0;
}

// --- listeners

void ViewAchieveItem::OnEnable() {
    // Each listener added here needs its counterpart in OnDisable, with the same object and
    // method.
    if (Engine::Button* get = m_BtnGet.Get()) get->onClick.AddListener(this, &ViewAchieveItem::OnClickGet);
    if (PressAndHoldButton* hold = m_HoldBtn.Get()) {
        hold->onHoldEnough.AddListener(this, &ViewAchieveItem::OnHoldEnough);
        hold->onPointerUp.AddListener(this, &ViewAchieveItem::OnHoldUp);
    }
    Halvern::EventSystem::S().Register(EventID::OnAchievementChecked,
                                       Halvern::OnEvent(this, &ViewAchieveItem::OnAchievementChecked));
    Halvern::EventSystem::S().Register(EventID::OnAchievementRewardGet,
                                       Halvern::OnEvent(this, &ViewAchieveItem::OnAchievementRewardGet));
}

// Mirrors OnEnable. A listener left out here would stay attached to the disabled item, and the
// next enable would add it again.
void ViewAchieveItem::OnDisable() {
    if (Engine::Button* get = m_BtnGet.Get()) get->onClick.RemoveListener(this, &ViewAchieveItem::OnClickGet);
    if (PressAndHoldButton* hold = m_HoldBtn.Get()) {
        hold->onHoldEnough.RemoveListener(this, &ViewAchieveItem::OnHoldEnough);
        hold->onPointerUp.RemoveListener(this, &ViewAchieveItem::OnHoldUp);
    }
    Halvern::EventSystem::S().UnRegister(EventID::OnAchievementChecked,
                                         Halvern::OnEvent(this, &ViewAchieveItem::OnAchievementChecked));
    Halvern::EventSystem::S().UnRegister(EventID::OnAchievementRewardGet,
                                         Halvern::OnEvent(this, &ViewAchieveItem::OnAchievementRewardGet));
}

// Does nothing when the whole description is already visible, or when the holding panel isn't an
// AchievementPanel.
void ViewAchieveItem::OnHoldEnough(Engine::GameObject* /*button*/) {
    if (!m_CanShowTip) return;
    if (auto* panel = dynamic_cast<AchievementPanel*>(m_HoldingPanel.Get())) panel->ShowTip(m_StrDesc, m_GoTipPosTrans.Get());
}

// Runs on release whether or not a tip was opened, so it doesn't test m_CanShowTip.
void ViewAchieveItem::OnHoldUp() {
    if (auto* panel = dynamic_cast<AchievementPanel*>(m_HoldingPanel.Get())) panel->HideTip();
}

void ViewAchieveItem::OnAchievementChecked(int /*key*/, const Halvern::EventParam& args) {
    const TDAchievementConfig* conf = Conf();
    if (args.empty() || conf == nullptr) return;
    const auto record = args[0].GetShared<AchievementData>();
    // Lines are matched by the config's subId, not by record pointer or m_AchivId. The event's
    // record serves only for the match; the drawing uses m_SaveData.
    if (record && record->GetConf() && record->GetConf()->subId() == conf->subId()) RefreshProgress();
}

void ViewAchieveItem::OnAchievementRewardGet(int /*key*/, const Halvern::EventParam& args) {
    if (m_SaveData == nullptr || m_AchivId == 0 || args.empty()) return;
    int id = 0;
    if (!args[0].TryGet(id) || id != m_AchivId) return;
    // Binds again before drawing, because the claim can change the record's config, and with it
    // the rewards and the goal.
    Init(m_AchivId, m_HoldingPanel.Get());
    RefreshUI();
}

void ViewAchieveItem::OnClickGet() {
    if (m_SaveData == nullptr) return;
    if (!m_SaveData->completed) {
        Halvern::FloatMessage::S().ShowMsg(kNotCompleteMessage);
        return;
    }
    // Keeps a further tap on a claimed line from granting the items twice.
    if (m_SaveData->rewarded) return;
    // Granted before GetReward: a reward event for this line runs Init, which refills m_RwdList,
    // so granting afterwards could hand out another level's items.
    GrantRewards(m_RwdList);
    m_SaveData->GetReward();
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(kClaimSound);
}

}  // namespace Fenmark::Game
