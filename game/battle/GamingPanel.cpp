/*
 * Shows the state of a running battle and passes the player's skill and pause input on. OnUIInit
 * wires the skill buttons and files them by element name; OnPanelOpen then registers the battle
 * events, wipes what the last battle left, sets up the level's display and announces that the UI
 * is ready. From then on the event handlers update the widgets, and OnBattleFriendLoaded binds
 * heroes to buttons. A bound button's object is named after its hero's entity id, and the hold and
 * click handlers read that name back to find the hero.
 */
#include "game/battle/GamingPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/UIRoot.h"
#include "game/battle/GamingPanel_SkillBtn.h"
#include "game/battle/GamingPanel_SkillInfo.h"
#include "game/core/BattleEnums.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/roles/FriendBase.h"
#include "game/roles/RoleData.h"
#include "game/tables/TDDataDefineConfigTable.h"
#include "game/tables/TDLevelConfigTable.h"
#include "game/tables/TDModelConfigTable.h"
#include "game/tables/TDSceneBGConfigTable.h"
#include "game/tables/TDSkillConfigTable.h"
#include "game/ui/PressAndHoldButton.h"

#include <cctype>

namespace Fenmark::Game {

namespace {
constexpr const char* kBloodSound = "【23】血量过低音效";
constexpr float kMaskTweenSeconds = 0.2f;
constexpr float kLockedMaskAlpha = 0.3f;
// Level ids from this value up hide the level number.
constexpr int kNoLevelNumberFrom = 2000000;

void SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    Engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// Gives the lower-case enum name under which OnBattleFriendLoaded looks a button up, so the button
// objects in the asset must carry these names in lower case.
std::string ElementKey(int element) {
    std::string name = Engine::EnumName(static_cast<RoleAttrType>(element));
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast through unsigned char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}
}  // namespace

void GamingPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<GamingPanel>()
        .Base<Halvern::AbstractPanel>()
        .Field("m_LvlTxt", &GamingPanel::m_LvlTxt)
        .Field("m_TxtRound", &GamingPanel::m_TxtRound)
        .Field("m_HpSlider", &GamingPanel::m_HpSlider)
        .Field("m_ImgMask", &GamingPanel::m_ImgMask)
        .Field("m_TextHp", &GamingPanel::m_TextHp)
        .Field("m_PauseBtn", &GamingPanel::m_PauseBtn)
        .Field("m_PlayerSchedule", &GamingPanel::m_PlayerSchedule)
        .Field("m_MainRoot", &GamingPanel::m_MainRoot)
        .Field("m_TxtDmgRate", &GamingPanel::m_TxtDmgRate)
        .Field("m_ImgBloodMask", &GamingPanel::m_ImgBloodMask)
        .Field("m_BloodMaskRatio", &GamingPanel::m_BloodMaskRatio)
        .Field("m_LstLevelStar", &GamingPanel::m_LstLevelStar)
        .Field("m_TopFor", &GamingPanel::m_TopFor)
        .Field("m_TrsSkills", &GamingPanel::m_TrsSkills)
        .Field("m_SkillInfo", &GamingPanel::m_SkillInfo);
}

// Only announces the wish to cast; whether the skill may be cast is not checked here.
void GamingPanel::CastHeroSkill(int entityId) {
    Halvern::EventSystem::S().Send(EventID::OnTryCastSkill, Halvern::EventParam{entityId});
}

// Listeners are added without removing earlier ones, so a second run on the same widgets would add
// them again.
void GamingPanel::OnUIInit() {
    if (Engine::Button* pause = m_PauseBtn.Get()) pause->onClick.AddListener(this, &GamingPanel::OnPauseBtnClick);
    m_BtnSkills.clear();
    m_DictTypedSkillBtns.clear();
    Engine::Transform* root = m_TrsSkills.Get();
    if (!root) return;
    for (GamingPanel_SkillBtn* button : root->GetGameObject()->GetComponentsInChildren<GamingPanel_SkillBtn>(true)) {
        if (PressAndHoldButton* widget = button->phButton()) {
            widget->onHoldEnough.AddListener(this, &GamingPanel::OnHoldSkill);
            widget->onPointerUp.AddListener(this, &GamingPanel::OnHoldRelease);
            widget->onClick.AddListener(this, &GamingPanel::OnClickSkill);
        }
        button->GetGameObject()->SetActive(false);
        m_BtnSkills.emplace_back(button);
        // The key has to be taken while the object still has its element name, because
        // OnBattleFriendLoaded later renames it to an entity id. The map keeps the element key
        // after that, so the next battle finds the same button.
        m_DictTypedSkillBtns[button->GetGameObject()->GetName()] = Engine::Ref<GamingPanel_SkillBtn>(button);
    }
}

// Hides the buttons and drops the descriptions, but keeps m_BtnSkills and the element map, which
// are built only in OnUIInit. The info box is hidden by scaling it to zero, not by deactivating
// it.
void GamingPanel::ClearSkillButtons() {
    for (const Engine::Ref<GamingPanel_SkillBtn>& ref : m_BtnSkills) {
        if (GamingPanel_SkillBtn* button = ref.Get()) {
            button->Clear();
            button->GetGameObject()->SetActive(false);
        }
    }
    m_DictSkillDescs.clear();
    if (GamingPanel_SkillInfo* info = m_SkillInfo.Get()) info->GetTransform()->SetLocalScale(Engine::Vector3(0.f, 0.f, 0.f));
}

// Expects the level id and the dungeon id as the first two arguments; without both, the
// level-specific part is skipped and the rest still runs. A negative dungeon id means an ordinary
// level.
void GamingPanel::OnPanelOpen(const Halvern::EventParam& args) {
    using Halvern::OnEvent;
    RegisterEvent(EventID::OnBattleProgressing, OnEvent(this, &GamingPanel::OnBattleProgressing));
    RegisterEvent(EventID::OnPlayerHpUpdate, OnEvent(this, &GamingPanel::OnPlayerHpUpdate));
    RegisterEvent(EventID::OnRoundAdd, OnEvent(this, &GamingPanel::OnRoundAdd));
    RegisterEvent(EventID::OnStartLevel, OnEvent(this, &GamingPanel::OnStartLevel));
    RegisterEvent(EventID::OnBattleFriendLoaded, OnEvent(this, &GamingPanel::OnBattleFriendLoaded));
    RegisterEvent(EventID::OnBattleDmgRateUpdate, OnEvent(this, &GamingPanel::OnBattleDmgRateUpdate));
    RegisterEvent(EventID::OnRefreshPauseStatus, OnEvent(this, &GamingPanel::OnRefreshPauseStatus));
    RegisterEvent(EventID::OnCtrlLockChange, OnEvent(this, &GamingPanel::OnCtrlLockChange));
    // The panel is cached: the heroes, icons and texts of the last battle must not show.
    ClearSkillButtons();

    if (Engine::Image* mask = m_ImgMask.Get()) {
        // The running fade is killed before the alpha is set, or its next step would write over
        // the zero.
        Engine::Tweens::Kill(mask);
        Engine::Color clear = mask->GetColor();
        clear.a = 0.f;
        mask->SetColor(clear);
    }
    if (Engine::Text* rate = m_TxtDmgRate.Get()) {
        Engine::Tweens::Kill(rate);
        SetAlpha(rate, 0.f);
    }
    int levelId = 0;
    int dungeonId = -1;
    if (args.size() >= 2 && args[0].TryGet(levelId) && args[1].TryGet(dungeonId)) {
        if (Engine::Slider* schedule = m_PlayerSchedule.Get()) {
            schedule->SetValue(0.f);
            Engine::Tweens::Kill(schedule);
            Engine::UITweens::Value(schedule, static_cast<float>(m_PlayerPos[0]), 0.3f);
        }
        if (Engine::Text* level = m_LvlTxt.Get()) {
            level->SetText(Engine::Format("{0}", levelId));
            if (Engine::Transform* holder = level->GetTransform()->GetParent()) {
                // The parent is switched, not just the text, so whatever else sits in that holder
                // disappears with the number.
                holder->GetGameObject()->SetActive(dungeonId < 0 && levelId < kNoLevelNumberFrom);
            }
        }
        const TDLevelConfig* row = TDLevelConfigTable::GetData(levelId);
        const TDSceneBGConfig* bg = row ? TDSceneBGConfigTable::GetData(row->levelSceneId()) : nullptr;
        if (Engine::Image* top = m_TopFor.Get()) {
            if (!bg || bg->topBgName().empty()) {
                top->GetGameObject()->SetActive(false);
            } else {
                top->GetGameObject()->SetActive(true);
                top->SetSprite(FindSprite(bg->topBgName(), true));
            }
        }
        // The bar is found through the first star's parent. That star is hidden below but stays in
        // the hierarchy, so the lookup still works on the next opening.
        Engine::Image* first = m_LstLevelStar.empty() ? nullptr : m_LstLevelStar.front().Get();
        Engine::Transform* bar = first ? first->GetTransform()->GetParent() : nullptr;
        if (bar) bar->GetGameObject()->SetActive(dungeonId < 0);
        if (bar && dungeonId < 0) {
            auto* frame = dynamic_cast<Engine::RectTransform*>(bar->GetParent());
            const float width = frame ? frame->GetRect().width : 0.f;
            for (std::size_t i = 0; i < m_LstLevelStar.size() && i < m_HPPercents.size(); ++i) {
                Engine::Image* star = m_LstLevelStar[i].Get();
                if (!star) continue;
                if (i == 0) star->GetGameObject()->SetActive(false);
                const TDDataDefineConfig* threshold = TDDataDefineConfigTable::Find(Engine::Format("Star_HP_{0}", i + 1));
                // Table keys count from 1, so index 0 reads Star_HP_1. A missing row leaves the
                // value already held, and OnPlayerHpUpdate compares against the same array.
                m_HPPercents[i] = threshold ? threshold->dataValue() : m_HPPercents[i];
                Engine::Vector3 local = star->GetTransform()->GetLocalPosition();
                // Turns a health share into an offset from the middle of the frame: with a width
                // of 400, a share of 0.3 lands at 120 - 200 = -80, and 0.5 lands at 0.
                local.x = width * m_HPPercents[i] - width * 0.5f;
                star->GetTransform()->SetLocalPosition(local);
            }
        }
    }
    if (const TDDataDefineConfig* ratio = TDDataDefineConfigTable::Find("Blood_Mask_HP")) m_BloodMaskRatio = ratio->dataValue();
    ShowBloodMask(false);
    // Sent last, so that a listener answering at once with hero or health events finds the
    // handlers registered, and no later reset here wipes what it showed.
    Halvern::EventSystem::S().Send(EventID::OnGameUIReady);
}

// Hiding the mask also stops the low-health sound, which would otherwise outlast the panel.
void GamingPanel::OnClose() { ShowBloodMask(false); }

// Hidden buttons are skipped, so an id left on a button that is not in use cannot match. Returns
// nullptr when no visible button belongs to the hero.
GamingPanel_SkillBtn* GamingPanel::FindSkillBtn(int entityId) const {
    for (const Engine::Ref<GamingPanel_SkillBtn>& ref : m_BtnSkills) {
        GamingPanel_SkillBtn* button = ref.Get();
        if (button && button->GetGameObject()->IsActiveSelf() && button->focusId() == entityId) return button;
    }
    return nullptr;
}

bool GamingPanel::isBloodMaskShown() const {
    const Engine::Image* mask = m_ImgBloodMask.Get();
    return mask && mask->GetGameObject()->IsActiveSelf();
}

// An unknown id gives an empty string; that includes the -1 EntityIdOf returns for a name that is
// not a number.
std::string GamingPanel::SkillDescOf(int entityId) const {
    const auto it = m_DictSkillDescs.find(entityId);
    return it == m_DictSkillDescs.end() ? std::string() : it->second;
}

void GamingPanel::OnBattleProgressing(int key, const Halvern::EventParam& args) {
    (void)key;
    int index = 0;
    if (!args.empty() && args[0].TryGet(index)) UpdateStarSlider(index);
}

// An index outside m_PlayerPos is ignored. The old tween is killed first so that two tweens do not
// pull the slider to different values when progress events come close together.
void GamingPanel::UpdateStarSlider(int index) {
    if (index < 0 || index >= static_cast<int>(m_PlayerPos.size())) return;
    Engine::Slider* schedule = m_PlayerSchedule.Get();
    if (!schedule) return;
    Engine::Tweens::Kill(schedule);
    Engine::UITweens::Value(schedule, static_cast<float>(m_PlayerPos[static_cast<std::size_t>(index)]), 0.7f);
}

// One health share drives the bar, the low-health warning and the stars, while the text shows the
// raw health. Both values must be readable as ints or the whole update is dropped.
void GamingPanel::OnPlayerHpUpdate(int key, const Halvern::EventParam& args) {
    (void)key;
    int hp = 0;
    int maxHp = 0;
    if (args.size() < 2 || !args[0].TryGet(hp) || !args[1].TryGet(maxHp)) return;
    // The casts come before the division, as whole numbers would give 0 for anything below full
    // health: 30 of 120 is 0.25. A maximum of zero or less counts as empty.
    const float share = maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.f;
    if (Engine::Image* bar = m_HpSlider.Get()) {
        Engine::Tweens::Kill(bar);
        Engine::UITweens::FillAmount(bar, share, 0.2f);
    }
    if (Engine::Text* number = m_TextHp.Get()) number->SetText(Engine::Format("HP {0}", hp));
    // Strictly below, while the stars use at or above: at a share of exactly 0.25, a mask ratio of
    // 0.25 keeps the warning off and a star set at 0.25 stays lit.
    ShowBloodMask(share < m_BloodMaskRatio);
    for (std::size_t i = 0; i < m_LstLevelStar.size() && i < m_HPPercents.size(); ++i) {
        Engine::Image* star = m_LstLevelStar[i].Get();
        // The star's first child is its lit picture; only that is switched, so the star itself
        // stays on the bar when it is lost.
        Engine::Transform* lit = star && star->GetTransform()->GetChildCount() > 0 ? star->GetTransform()->GetChild(0) : nullptr;
        if (lit) lit->GetGameObject()->SetActive(share >= m_HPPercents[i]);
    }
}

// Runs on every health update, so it must bear repeated calls. A tag of -1 means no sound is held:
// a second call with true starts nothing new, and a call with false stops the held sound once and
// forgets it.
void GamingPanel::ShowBloodMask(bool isShow) {
    if (Engine::Image* mask = m_ImgBloodMask.Get()) mask->GetGameObject()->SetActive(isShow);
    Halvern::AudioMgr* audio = Halvern::AudioMgr::S();
    if (!isShow) {
        if (audio && m_BloodSoundTag != -1) audio->Stop(m_BloodSoundTag);
        m_BloodSoundTag = -1;
    } else if (m_BloodSoundTag == -1 && audio) {
        m_BloodSoundTag = audio->PlaySound(kBloodSound, true);
    }
}

void GamingPanel::OnRoundAdd(int key, const Halvern::EventParam& args) {
    (void)key;
    int round = 0;
    if (args.empty() || !args[0].TryGet(round)) return;
    // Rounds arrive counted from 0, so 0 is shown as Round 1.
    if (Engine::Text* text = m_TxtRound.Get()) text->SetText(Engine::Format("Round {0}", round + 1));
}

// Hands the scene position to the conversion together with both cameras and the main root. If the
// scene camera, the UI camera or the root is absent, nothing is moved.
void GamingPanel::OnStartLevel(int key, const Halvern::EventParam& args) {
    (void)key;
    Engine::Vector3 scenePos;
    if (args.empty() || !args[0].TryGet(scenePos)) return;
    Engine::Camera* sceneCamera = Engine::Camera::GetMain();
    Halvern::UIMgr* ui = Halvern::UIMgr::S();
    Halvern::UIRoot* root = ui ? ui->uiRoot() : nullptr;
    Engine::Camera* uiCamera = root ? root->uiCamera() : nullptr;
    Engine::Transform* main = m_MainRoot.Get();
    if (!sceneCamera || !uiCamera || !main) return;
    Halvern::CustomExtensions::ScenePosition2UIPosition(*sceneCamera, *uiCamera, scenePos, *main);
}

// Takes a shared map from element to hero. A hero without data, without a row for its default
// skill or without a button for its element is skipped, and that button stays hidden as
// ClearSkillButtons left it.
void GamingPanel::OnBattleFriendLoaded(int key, const Halvern::EventParam& args) {
    (void)key;
    using FriendMap = std::map<int, std::shared_ptr<FriendBase>>;
    const std::shared_ptr<FriendMap> heroes = args.empty() ? nullptr : args[0].GetShared<FriendMap>();
    if (!heroes) return;
    for (const auto& [element, hero] : *heroes) {
        const RoleData* data = hero ? hero->baseData() : nullptr;
        const TDSkillConfig* skill = data ? TDSkillConfigTable::GetData(data->defaultSkillId) : nullptr;
        if (!skill) continue;
        const auto found = m_DictTypedSkillBtns.find(ElementKey(element));
        GamingPanel_SkillBtn* button = found == m_DictTypedSkillBtns.end() ? nullptr : found->second.Get();
        if (!button) continue;
        const int entityId = hero->entityID();
        button->GetGameObject()->SetActive(true);
        // This name is how a press finds its hero: EntityIdOf parses it back in the hold and click
        // handlers. Changing it to anything but the plain id would break both.
        button->GetGameObject()->SetName(std::to_string(entityId));
        const TDModelConfig* model = data->modelSet();
        button->Init(this, entityId, element, model ? std::string(model->headIcon()) : std::string(), data->GetRealtimeAtk());
        // Built once per hero and stored by entity id, so a hold only looks it up: the skill's
        // name in a larger coloured line, its description below.
        m_DictSkillDescs[entityId] = Engine::Format("<size=25><color=#1F4F63>{0}</color></size>\n<color=#6A6A6A>{1}</color>",
                                                    Halvern::TDLanguageTable::Get(skill->name()),
                                                    Halvern::TDLanguageTable::Get(skill->desc()));
    }
}

// The first argument says whether the line is visible, the second gives the rate. The line is
// faded, not switched off, so it keeps its text while it disappears.
void GamingPanel::OnBattleDmgRateUpdate(int key, const Halvern::EventParam& args) {
    (void)key;
    if (args.size() < 2) return;
    Engine::Text* line = m_TxtDmgRate.Get();
    if (!line) return;
    const bool isShow = args[0].Get<bool>(false);
    const float rate = args[1].Get<float>(0.f);
    Engine::Tweens::Kill(line);
    Engine::UITweens::Fade(line, isShow ? 1.f : 0.f, 0.2f);
    // A rate of 1 or less leaves the previous text in place, so a closing update that carries a
    // neutral rate does not change the number during the fade.
    if (rate > 1.f) line->SetText(Engine::Format("damage x{0:N2}", rate));
}

// An event without arguments shows the button, so a sender has to pass false explicitly to hide
// it.
void GamingPanel::OnRefreshPauseStatus(int key, const Halvern::EventParam& args) {
    (void)key;
    Engine::Button* pause = m_PauseBtn.Get();
    if (!pause) return;
    pause->GetGameObject()->SetActive(args.empty() ? true : args[0].Get<bool>(true));
}

// Killing the running fade lets a quick lock and unlock end at the latest state, with the new fade
// starting from whatever alpha was reached.
void GamingPanel::OnCtrlLockChange(int key, const Halvern::EventParam& args) {
    (void)key;
    if (args.empty()) return;
    Engine::Image* mask = m_ImgMask.Get();
    if (!mask) return;
    Engine::Tweens::Kill(mask);
    Engine::UITweens::Fade(mask, args[0].Get<bool>(false) ? kLockedMaskAlpha : 0.f, kMaskTweenSeconds);
}

void GamingPanel::OnPauseBtnClick() {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->OpenTopPanel(UIID::GamePausePanel);
}

// Reads the entity id out of the object's name: "1042" gives 1042, while a null object or a button
// still under its element name gives -1.
int GamingPanel::EntityIdOf(const Engine::GameObject* button) {
    int id = -1;
    if (!button || !Engine::TryParseInt(button->GetName(), id)) return -1;
    return id;
}

void GamingPanel::OnHoldSkill(Engine::GameObject* button) {
    GamingPanel_SkillInfo* info = m_SkillInfo.Get();
    if (!info || !button) return;
    info->ShowDesc(button->GetTransform()->GetPosition(), SkillDescOf(EntityIdOf(button)));
}

// Needs no button, because one info box serves all the skill buttons.
void GamingPanel::OnHoldRelease() {
    if (GamingPanel_SkillInfo* info = m_SkillInfo.Get()) info->HideDesc();
}

void GamingPanel::OnClickSkill(Engine::GameObject* button) {
    // The widget is on the skill button's own object, which carries the hero's id as its name.
    const int id = EntityIdOf(button);
    // The -1 for an unbound button is stopped here, so no cast event goes out without a hero.
    if (id >= 0) CastHeroSkill(id);
}

}  // namespace Fenmark::Game
