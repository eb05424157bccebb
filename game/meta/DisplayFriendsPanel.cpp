/*
 * Shows one hero in full and raises its level. An opening stores the hero's id in m_Id, and later
 * steps look up the save record and table row again through SaveData and Row instead of keeping
 * pointers. UpdateUI fills the whole screen; UpdateLvUI is the part repeated after a level change
 * and compares with m_LastLv, m_LastHp and m_LastAtk to choose effects. OnClickUpgrade either
 * spends materials and raises the level in place, or hides the model and opens the exchange panel,
 * whose closing event leads back to OnCloseExchangePanel.
 */
#include "game/meta/DisplayFriendsPanel.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Helper.h"
#include "framework/core/Log.h"
#include "framework/core/ServiceHooks.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "game/core/Define.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"
#include "game/meta/FriendScreenTools.h"
#include "game/save/FriendSaveData.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDModelConfigTable.h"
#include "game/tables/TDSkillConfigTable.h"
#include "game/ui/ParticleMgr.h"
#include "game/ui/PressAndHoldButton.h"

namespace Fenmark::Game {

namespace {

constexpr int kLv10 = 10;  // the level bands of the effects (the second and third model bands)
constexpr int kLv20 = 20;

// N is deduced from the array, so star ranges of different lengths can share this search.
template <std::size_t N>
bool IsIn(const std::array<int, N>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// An empty name or a sprite that is not found leaves the image as it was. The native size is
// applied after the sprite, since it is taken from the sprite just set.
void SetSprite(Halvern::AbstractPage& page, Engine::Image* image, std::string_view name, bool nativeSize) {
    if (!image || name.empty()) return;
    const Engine::Sprite sprite = page.FindSprite(name, false);
    if (!sprite.IsValid()) return;
    image->SetSprite(sprite);
    if (nativeSize) image->SetNativeSize();
}

// Hex colour without a leading sign, for String2ColorHex. An element outside the five gives an
// empty view, which UpdateLstSkin turns into white.
std::string_view SkinColor(int element) {
    switch (static_cast<Enum_FriendType>(element)) {
        case Enum_FriendType::Water: return "6fe975";
        case Enum_FriendType::Wood: return "ff8a00";
        case Enum_FriendType::Light: return "3cb4a7";
        case Enum_FriendType::Dark: return "ffd053";
        case Enum_FriendType::Fire: return "9a76eb";
    }
    return {};
}

}  // namespace

// The strings are the names the fields are registered under and do not follow a rename of the C++
// member.
void DisplayFriendsPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    using P = DisplayFriendsPanel;
    registry.Add<P>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_TxtName", &P::m_TxtName)
        .Field("m_TxtLv", &P::m_TxtLv)
        .Field("m_TxtDesc", &P::m_TxtDesc)
        .Field("m_TxtHp", &P::m_TxtHp)
        .Field("m_TxtAtk", &P::m_TxtAtk)
        .Field("m_TxtPosDesc", &P::m_TxtPosDesc)
        .Field("m_TxtNeedNormalMat", &P::m_TxtNeedNormalMat)
        .Field("m_TxtNeedSpMat", &P::m_TxtNeedSpMat)
        .Field("m_ImgType", &P::m_ImgType)
        .Field("m_ImgSkill", &P::m_ImgSkill)
        .Field("m_ImgLvProgress", &P::m_ImgLvProgress)
        .Field("m_RenderImgFriend", &P::m_RenderImgFriend)
        .Field("m_BtnUpgrade", &P::m_BtnUpgrade)
        .Field("m_BtnClose", &P::m_BtnClose)
        .Field("m_GoNeedMatRoot", &P::m_GoNeedMatRoot)
        .Field("m_GoNeedNormalMat", &P::m_GoNeedNormalMat)
        .Field("m_GoNeedSpecialMat", &P::m_GoNeedSpecialMat)
        .Field("m_GoModelEff", &P::m_GoModelEff)
        .Field("m_GoHpEff", &P::m_GoHpEff)
        .Field("m_GoAtkEff", &P::m_GoAtkEff)
        .Field("m_GoLv10Eff", &P::m_GoLv10Eff)
        .Field("m_GoLv20Eff", &P::m_GoLv20Eff)
        .Field("m_LstImgSkill", &P::m_LstImgSkill)
        .Field("m_LstImgSkin", &P::m_LstImgSkin)
        .Field("m_LstImgSkinBg", &P::m_LstImgSkinBg)
        .Field("m_BtnPress", &P::m_BtnPress)
        .Field("m_GoSkillTip", &P::m_GoSkillTip)
        .Field("m_ImgSkillTipIcon", &P::m_ImgSkillTipIcon)
        .Field("m_TxtSkillName", &P::m_TxtSkillName)
        .Field("m_TxtSkillTip", &P::m_TxtSkillTip);
}

// Null without player data or without a record for m_Id, so callers check the result before use.
// The record belongs to the player's data, and changes made through it are changes to the save.
FriendSaveData* DisplayFriendsPanel::SaveData() const {
    GameData* data = PlayerInfoMgr::data();
    return data ? data->friendsDatas.GetFriendSaveData(m_Id) : nullptr;
}

const TDFriendConfig* DisplayFriendsPanel::Row() const { return TDFriendConfigTable::Find(m_Id); }

// The hold button drives the skill tip: a long enough press and the release are separate events,
// each with its own listener.
void DisplayFriendsPanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &DisplayFriendsPanel::OnClickClose);
    if (Engine::Button* up = m_BtnUpgrade.Get()) up->onClick.AddListener(this, &DisplayFriendsPanel::OnClickUpgrade);
    if (PressAndHoldButton* press = m_BtnPress.Get()) {
        press->onHoldEnough.AddListener(this, &DisplayFriendsPanel::OnHoldEnough);
        press->onPointerUp.AddListener(this, &DisplayFriendsPanel::OnHoldRelease);
    }
}

void DisplayFriendsPanel::OnPanelOpen(const Halvern::EventParam& args) {
    AbstractAnimPanel::OnPanelOpen(Halvern::EventParam{});
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    // Must come before SaveData and Row, which both look up by m_Id. A missing argument gives id
    // 0.
    m_Id = args.empty() ? 0 : args[0].Get<int>(0);
    const FriendSaveData* data = SaveData();
    const TDFriendConfig* row = Row();
    // Leaves before the event is registered and before anything is drawn, so the screen is never
    // filled for a hero lacking a record or a row.
    if (!data || !row) {
        Halvern::Log::e("DisplayFriendsPanel: hero {0} has no record or row; the panel closes", m_Id);
        CloseSelfPanel();
        return;
    }
    // The starting values for later comparisons. Taken before UpdateUI, they keep the health and
    // attack effects from playing just because the screen opened.
    m_LastLv = data->lv;
    m_LastHp = row->GetHp(data->lv);
    m_LastAtk = row->GetAtk(data->lv);
    // Effects are switched off before UpdateUI, because UpdateLvUI may start a level effect again
    // at once for a hero standing at level 10 or 20.
    for (Engine::GameObject* effect : {m_GoModelEff.Get(), m_GoHpEff.Get(), m_GoAtkEff.Get(), m_GoLv10Eff.Get(), m_GoLv20Eff.Get()}) {
        if (effect) effect->SetActive(false);
    }
    UpdateUI();
    RegisterEvent(EventID::OnCloseFriendsExchange, Halvern::OnEvent(this, &DisplayFriendsPanel::OnCloseExchangePanel));
}

// Texts first, then the parts that depend on level, element and stars, and the model last. Each
// part checks its own data, so one of them giving up does not stop the others.
void DisplayFriendsPanel::UpdateUI() {
    const TDFriendConfig* row = Row();
    if (!row) return;
    if (Engine::Text* name = m_TxtName.Get()) name->SetText(std::string(row->friendName()));
    if (Engine::Text* desc = m_TxtDesc.Get()) desc->SetText(std::string(row->friendDescribe()));
    UpdateLvUI();
    UpdateType();
    UpdateSkillTip();
    UpdateLstSkill();
    UpdateLstSkin();
    LoadPrefab();
}

// Runs at opening, after a level-up and after a successful exchange. It compares the record with
// the last shown values, plays the effects for what changed, then writes the texts, the bar and
// the material costs.
void DisplayFriendsPanel::UpdateLvUI() {
    const FriendSaveData* data = SaveData();
    const TDFriendConfig* row = Row();
    if (!data || !row) return;
    const int lv = data->lv;
    const int s = data->starLv;
    // The cap depends on the star level, so "Lv.10/20" can become "Lv.10/30" without a level
    // gained.
    const int cap = data->GetMaxLvOfCurStarLv();
    if (Engine::Text* text = m_TxtLv.Get()) text->SetText(Engine::Format("Lv.{0}/{1}", lv, cap));
    // Only an exact hit on 10 or 20 counts. Going from 9 to 10 enters the first band, while 11
    // matches neither and changes nothing here.
    for (const auto& [band, effect] : {std::pair{kLv10, m_GoLv10Eff.Get()}, std::pair{kLv20, m_GoLv20Eff.Get()}}) {
        if (lv != band) continue;
        // m_LastLv moves only at a band, which is enough for this test: opened at 8, it is still 8
        // when level 10 arrives, so the model reloads; the next refresh at 10 finds 10 and skips
        // the reload.
        if (m_LastLv < lv) {
            m_LastLv = lv;
            ReleasePrefab();
            ShowLvUpEff();
            LoadPrefab();
        }
        // Outside the check above, so the band's effect plays at every refresh while the hero
        // stands at that level, including the opening.
        PlayEffect(effect);
    }
    const int hp = row->GetHp(lv);
    const int atk = row->GetAtk(lv);
    // Stored before playing, so a second refresh with the same value stays quiet. Health and
    // attack are compared separately, and a level that raises one of them plays one effect.
    if (hp != m_LastHp) {
        m_LastHp = hp;
        PlayEffect(m_GoHpEff.Get());
    }
    if (atk != m_LastAtk) {
        m_LastAtk = atk;
        PlayEffect(m_GoAtkEff.Get());
    }
    // Attack order 0 is left, 1 is centre and every other value is right.
    const char* pos = row->attackOrder() == 0   ? "friends_pos_desc_left"
                      : row->attackOrder() == 1 ? "friends_pos_desc_center"
                                                : "friends_pos_desc_right";
    if (Engine::Text* text = m_TxtPosDesc.Get()) text->SetText(Halvern::TDLanguageTable::Get(pos));
    Engine::RectTransform* bar = m_ImgLvProgress ? m_ImgLvProgress->GetRectTransform() : nullptr;
    Engine::GameObject* matRoot = m_GoNeedMatRoot.Get();
    // Hidden first and shown again only when a cost exists, so a hero at the cap, or a level
    // without a cost, shows no empty material box.
    if (matRoot) matRoot->SetActive(false);
    if (lv < cap) {
        // With 100 health and a gain of 12 the text reads "100+12", the gain in green. At the cap
        // there is no next level to ask for, so the other branch writes the plain number.
        const char* gain = "{0}+<color=#35bb00>{1}</color>";
        if (Engine::Text* text = m_TxtHp.Get()) text->SetText(Engine::Format(gain, hp, row->GetNextLvAddHp(s, lv)));
        if (Engine::Text* text = m_TxtAtk.Get()) text->SetText(Engine::Format(gain, atk, row->GetNextLvAddAtk(s, lv)));
        if (bar) {
            // The cast keeps the fraction that integer division would lose: level 5 of 20 gives
            // 0.25, a quarter of the full width. The bar's height is read back and kept.
            const float share = cap > 0 ? static_cast<float>(lv) / static_cast<float>(cap) : 1.f;
            bar->SetSizeDelta({kLvBarWidth * share, bar->GetSizeDelta().y});
        }
        const int normal = row->GetLvUpNormalResNum(s, lv);
        const int special = row->GetLvUpSpecialResNum(s, lv);
        // Each material has its own entry. A cost of 30 normal and 0 special shows the box with
        // the normal entry alone.
        if (Engine::GameObject* entry = m_GoNeedNormalMat.Get()) entry->SetActive(normal > 0);
        if (Engine::GameObject* entry = m_GoNeedSpecialMat.Get()) entry->SetActive(special > 0);
        if (normal > 0) {
            if (Engine::Text* text = m_TxtNeedNormalMat.Get()) text->SetText(std::to_string(normal));
        }
        if (special > 0) {
            if (Engine::Text* text = m_TxtNeedSpMat.Get()) text->SetText(std::to_string(special));
        }
        if (matRoot && (normal > 0 || special > 0)) matRoot->SetActive(true);
    } else {
        if (Engine::Text* text = m_TxtHp.Get()) text->SetText(std::to_string(hp));
        if (Engine::Text* text = m_TxtAtk.Get()) text->SetText(std::to_string(atk));
        if (bar) bar->SetSizeDelta({kLvBarWidth, bar->GetSizeDelta().y});
    }
}

void DisplayFriendsPanel::UpdateType() {
    if (const TDFriendConfig* row = Row()) FriendScreenTools::ShowBadge(*this, m_ImgType.Get(), row->friendType());
}

// Also closes the tip, so a refresh during a hold hides it. The content follows the current star
// level, which is why an exchange can require another call.
void DisplayFriendsPanel::UpdateSkillTip() {
    if (Engine::GameObject* tip = m_GoSkillTip.Get()) tip->SetActive(false);
    const FriendSaveData* data = SaveData();
    const TDFriendConfig* row = Row();
    if (!data || !row) return;
    const TDSkillConfig* skill = TDSkillConfigTable::GetData(row->GetSkillIdByStarLv(data->starLv));
    if (!skill) return;
    SetSprite(*this, m_ImgSkillTipIcon.Get(), skill->icon(), false);
    if (Engine::Text* name = m_TxtSkillName.Get()) name->SetText(Halvern::TDLanguageTable::Get(skill->name()));
    if (Engine::Text* tip = m_TxtSkillTip.Get()) tip->SetText(Halvern::TDLanguageTable::Get(skill->desc()));
}

// Slot i shows the skill of the i-th listed star level, not the hero's current one, so the row
// previews the whole path. The loop ends at the shorter of slots and star levels, and a skill
// without a row leaves its slot untouched.
void DisplayFriendsPanel::UpdateLstSkill() {
    const TDFriendConfig* row = Row();
    if (!row) return;
    const auto& stars = Define::FriendsDefine::STAR_RANGE_OF_SKILL_TYPE;
    for (std::size_t i = 0; i < m_LstImgSkill.size() && i < stars.size(); ++i) {
        const TDSkillConfig* skill = TDSkillConfigTable::Find(row->GetSkillIdByStarLv(stars[i]));
        if (skill) SetSprite(*this, m_LstImgSkill[i].Get(), skill->icon(), true);
    }
}

// Works like the skill row, with the head icons of the models. All backgrounds share the colour of
// the hero's element.
void DisplayFriendsPanel::UpdateLstSkin() {
    const TDFriendConfig* row = Row();
    if (!row) return;
    const auto& stars = Define::FriendsDefine::STAR_RANGE_OF_MODEL;
    const std::string_view color = SkinColor(row->friendType());
    for (std::size_t i = 0; i < m_LstImgSkin.size() && i < stars.size(); ++i) {
        if (const TDModelConfig* model = TDModelConfigTable::Find(row->GetModelIdByStarLv(stars[i]))) {
            SetSprite(*this, m_LstImgSkin[i].Get(), model->headIcon(), true);
        }
        // The background list may be shorter than the icon list, so it has its own bound. It is
        // coloured even when the model row is missing.
        if (i < m_LstImgSkinBg.size()) {
            if (Engine::Image* bg = m_LstImgSkinBg[i].Get()) {
                bg->SetColor(color.empty() ? Engine::Color::White() : Halvern::Helper::String2ColorHex(color));
            }
        }
    }
}

// The model is chosen by star level and drawn into the raw image. Callers that replace a model
// call ReleasePrefab first.
void DisplayFriendsPanel::LoadPrefab() {
    const FriendSaveData* data = SaveData();
    const TDFriendConfig* row = Row();
    if (!data || !row) return;
    m_Model.Load(*this, TDModelConfigTable::GetData(row->GetModelIdByStarLv(data->starLv)), kModelScale,
                 m_RenderImgFriend.Get());
}

void DisplayFriendsPanel::ReleasePrefab() { m_Model.Release(*this); }

// Switches off only the image that displays the model. The model stays loaded, so ShowPrefab can
// bring it back without a new load.
void DisplayFriendsPanel::HidePrefab() {
    if (Engine::RawImage* image = m_RenderImgFriend.Get()) image->SetEnabled(false);
}

void DisplayFriendsPanel::ShowPrefab() {
    if (Engine::RawImage* image = m_RenderImgFriend.Get()) image->SetEnabled(true);
}

void DisplayFriendsPanel::ShowLvUpEff() { PlayEffect(m_GoModelEff.Get()); }

// Switching off and on again gives an effect that is still active a fresh start.
void DisplayFriendsPanel::PlayEffect(Engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(false);
    const Engine::Canvas* canvas = GetGameObject()->GetComponent<Engine::Canvas>();
    // One above the panel's own canvas, so the particles draw over it: order 20 gives 21, and a
    // panel without a canvas gives 1. It is set while the effect is still inactive.
    const int order = (canvas ? canvas->GetSortingOrder() : 0) + 1;
    if (ParticleMgr* particles = ParticleMgr::S()) particles->SetRenderSortingLayer(effect, order, true);
    effect->SetActive(true);
}

// Three outcomes: the level is raised, a message says the cap is reached, or the exchange panel
// opens. The first returns early, so the cap is tested only once a direct upgrade has been ruled
// out.
void DisplayFriendsPanel::OnClickUpgrade() {
    GameData* game = PlayerInfoMgr::data();
    FriendSaveData* data = SaveData();
    const TDFriendConfig* row = Row();
    if (!game || !data || !row) return;
    // Both costs are read before AddFriendLv, because they depend on the current level; read
    // afterwards they would be the price of the next step.
    const int normal = row->GetLvUpNormalResNum(data->starLv, data->lv);
    const int special = row->GetLvUpSpecialResNum(data->starLv, data->lv);
    // Every material this level-up spends must be held: both are spent or neither, so a
    // level is never raised for free.
    const bool hasAll = game->materialData.Check(Enum_MaterialType::Normal, normal) &&
                        game->materialData.Check(Enum_MaterialType::Special, special);
    if (game->CanFriendUpgrade(m_Id, false) && hasAll) {
        // A cost of 0 is skipped, so no spending call is made for a material this level does not
        // need.
        if (normal > 0) game->materialData.Use(Enum_MaterialType::Normal, normal, true);
        if (special > 0) game->materialData.Use(Enum_MaterialType::Special, special, true);
        game->friendsDatas.AddFriendLv(m_Id);
        Halvern::EventSystem& bus = Halvern::EventSystem::S();
        // Sent after the spending and the level change, so listeners that read the player's data
        // find the new state. The last event carries the hero's element, which the team screen
        // uses to select and redraw it.
        bus.Send(EventID::OnRefreshFriendLv, {Engine::Value(m_Id)});
        bus.Send(EventID::OnRefreshTopPanel);
        bus.Send(EventID::OnRefreshFriends, {Engine::Value(static_cast<Enum_FriendType>(row->friendType()))});
        // This screen does not listen to the events above, so it refreshes itself. The other parts
        // do not depend on the level and are left alone.
        UpdateLvUI();
        UpdateSkillTip();
        if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(FriendScreenTools::kLevelUpSound);
        if (Halvern::IAnalyticsHook* analytics = Halvern::ServiceHooks::GetAnalytics()) {
            analytics->CustomEvent("Friendlvup", std::to_string(m_Id));
        }
        return;
    }
    // Tested by equality with the star level's cap. Below the cap the reason is a failed check or
    // missing material, and the exchange panel takes over.
    if (data->lv == data->GetMaxLvOfCurStarLv()) {
        GameData::ShowMessage("You got the max freak's level!");
        return;
    }
    // The model's image is hidden while the exchange panel is on top; OnCloseExchangePanel shows
    // it again.
    HidePrefab();
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->OpenTopPanel(UIID::FriendMatsExchangePanel, nullptr, {Engine::Value(m_Id)});
}

// Returns the view to this screen after an exchange. The first argument tells whether anything
// needs refreshing.
void DisplayFriendsPanel::OnCloseExchangePanel(int /*key*/, const Halvern::EventParam& args) {
    // Comes before the argument check, so the hero reappears even when the exchange reports false
    // or sends no argument.
    ShowPrefab();
    if (args.empty() || !args[0].Get<bool>(false)) return;
    UpdateLvUI();
    const FriendSaveData* data = SaveData();
    if (!data) return;
    // A new skill or model starts only at the listed star levels, so at other star levels the
    // level texts are enough and the model is not reloaded. The two lists are tested separately,
    // as one star level can be in either or both.
    if (IsIn(Define::FriendsDefine::STAR_RANGE_OF_SKILL_TYPE, data->starLv)) UpdateSkillTip();
    if (IsIn(Define::FriendsDefine::STAR_RANGE_OF_MODEL, data->starLv)) {
        // The old model goes before LoadPrefab picks the one for the new star level.
        ReleasePrefab();
        LoadPrefab();
    }
}

void DisplayFriendsPanel::OnHoldSkill() {
    if (Engine::GameObject* tip = m_GoSkillTip.Get()) tip->SetActive(true);
}

// Hides the tip on every release, which does no harm after a press too short to have shown it.
void DisplayFriendsPanel::OnHoldRelease() {
    if (Engine::GameObject* tip = m_GoSkillTip.Get()) tip->SetActive(false);
}

void DisplayFriendsPanel::OnClickClose() {
    CloseSelfPanel();
    CloseDependPanel(Halvern::EngineUI::MaskPanel);
}

void DisplayFriendsPanel::OnPanelHideComplete() { CloseSelfPanel(); }

// Closes the mask here too, so a close that does not start at the button also removes it. The
// model is released last, as it is loaded anew at each opening.
void DisplayFriendsPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    CloseDependPanel(Halvern::EngineUI::MaskPanel);
    ReleasePrefab();
}

}  // namespace Fenmark::Game
