/*
 * Opening takes over the shared reward list, builds the cells in one go as inactive objects of
 * zero scale, and leaves their appearance to delayed calls. One call per cell runs PopIn, and a
 * last one runs GiveCloseBack, which undoes the lock put on the close buttons. Layout, delays and
 * the unlock time all derive from the list's size, so the list must be set before UpdateUI runs.
 */
#include "game/meta/GetRewardPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/Log.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/EngineUI.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDModelConfigTable.h"
#include "game/tables/TDPropConfigTable.h"

namespace Fenmark::Game {

namespace {

const GetRewardList& EmptyList() {
    // Static storage lets rewards() hand out a reference even when the panel has no list.
    static const GetRewardList s_Empty;
    return s_Empty;
}

template <class T>
T* ChildComponent(Engine::GameObject& go, int index) {
    Engine::Transform* t = go.GetTransform();
    // A cell with too few children gives null, which FillCell tests before each use. Only the
    // upper bound is checked, so index must not be negative.
    if (index >= t->GetChildCount()) return nullptr;
    return t->GetChild(index)->GetGameObject()->GetComponent<T>();
}

}  // namespace

void GetRewardPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<GetRewardPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &GetRewardPanel::m_BtnClose)
        .Field("m_BtnCloseBg", &GetRewardPanel::m_BtnCloseBg)
        .Field("m_ObjItem", &GetRewardPanel::m_ObjItem)
        .Field("m_PnlHorizontal", &GetRewardPanel::m_PnlHorizontal)
        .Field("m_PnlReward", &GetRewardPanel::m_PnlReward);
}

void GetRewardPanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &GetRewardPanel::OnClickClose);
    if (Engine::Button* bg = m_BtnCloseBg.Get()) bg->onClick.AddListener(this, &GetRewardPanel::OnClickClose);
}

void GetRewardPanel::OnPanelOpen(const Halvern::EventParam& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    if (!args.empty()) {
        // An argument of another type leaves m_LstReward as it was and is logged. UpdateUI runs
        // regardless, so the close buttons are still locked and given back.
        if (auto list = args[0].GetShared<GetRewardList>()) {
            m_LstReward = std::move(list);
        } else {
            Halvern::Log::w("GetRewardPanel: the first argument is a {0}, not a reward list", args[0].TypeName());
        }
    }
    UpdateUI();
}

const GetRewardList& GetRewardPanel::rewards() const { return m_LstReward ? *m_LstReward : EmptyList(); }

Engine::Transform* GetRewardPanel::rewardRoot() const { return m_PnlReward.Get(); }

void GetRewardPanel::UpdateUI() {
    const GetRewardList& list = rewards();
    const int n = static_cast<int>(list.size());
    const int perRow = CellsPerRow(n);
    Engine::GameObject* itemTemplate = m_ObjItem.Get();
    Engine::GameObject* rowTemplate = m_PnlHorizontal.Get();
    Engine::Transform* root = m_PnlReward.Get();
    bool hasHero = false;
    if (itemTemplate && rowTemplate && root) {
        Engine::Transform* row = nullptr;
        for (int k = 0; k < n; ++k) {
            // The first pass has k = 0 and so makes a row before any cell needs one. Five entries
            // start rows at k = 0 and k = 3, giving three cells and then two; four entries start
            // them at 0 and 2.
            if (k % perRow == 0) {
                Engine::GameObject* rowObject = Engine::Instantiate(*rowTemplate, root);
                rowObject->SetActive(true);
                row = rowObject->GetTransform();
            }
            Engine::GameObject* cell = Engine::Instantiate(*itemTemplate, row);
            // FillCell stands on the left of the || so that it runs for each entry; the other way
            // round, the cells after the first hero would stay unfilled.
            hasHero = FillCell(*cell, list[static_cast<std::size_t>(k)]) || hasHero;
            cell->SetActive(false);
            cell->GetTransform()->SetLocalScale(Engine::Vector3::Zero());
            // The delayed call holds references instead of raw pointers: if the panel or the cell
            // is gone by then, Get() gives null and the step does nothing.
            const Engine::Ref<Engine::GameObject> cellRef(cell);
            const Engine::Ref<GetRewardPanel> self(this);
            // Cell k waits k * 0.5 seconds: the first pops in with no delay, the third after 1
            // second.
            Halvern::CustomExtensions::CallWithDelay(
                *this,
                [self, cellRef] {
                    if (GetRewardPanel* panel = self.Get()) panel->PopIn(cellRef);
                },
                static_cast<float>(k) * kPopInterval);
        }
    } else if (n > 0) {
        Halvern::Log::e("GetRewardPanel: the cell, row or reward root is not set; {0} rewards not shown", n);
    }

    // The lock and its timed release lie outside the template check, so a panel that could not
    // build its cells can still be closed.
    if (Engine::Button* close = m_BtnClose.Get()) close->GetGameObject()->SetActive(false);
    if (Engine::Button* bg = m_BtnCloseBg.Get()) bg->SetInteractable(false);
    const Engine::Ref<GetRewardPanel> self(this);
    // With three rewards the last cell starts at 1.0 s and finishes its 0.5 s pop at 1.5 s; the
    // buttons return at (3 + 1) * 0.5 = 2.0 s. An empty list waits 0.5 s.
    Halvern::CustomExtensions::CallWithDelay(
        *this,
        [self] {
            if (GetRewardPanel* panel = self.Get()) panel->GiveCloseBack();
        },
        static_cast<float>(n + 1) * kPopInterval);

    // One sound serves the whole list, and a single hero among the items is enough to choose the
    // hero sound.
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(hasHero ? kHeroSound : kItemSound);
}

// An entry of neither type leaves the cell with the template's content and counts as no hero.
bool GetRewardPanel::FillCell(Engine::GameObject& cell, const GetRewardItem& item) {
    Engine::Text* text = ChildComponent<Engine::Text>(cell, 0);
    Engine::Image* image = ChildComponent<Engine::Image>(cell, 1);
    if (item.type == Define::GetRewardDefine::REWARD_PROP) {
        // Cleared first, so an item with no row or no icon shows no sprite left over from the
        // template.
        if (image) image->ClearSprite();
        if (const TDPropConfig* prop = TDPropConfigTable::GetData(item.id); prop && image) {
            const Engine::Sprite sprite = FindSprite(prop->rewardIcon(), false);
            if (sprite.IsValid()) image->SetSprite(sprite);
        }
        if (text) text->SetText(Engine::Format("x{0}", item.count));
        return false;
    }
    if (item.type == Define::GetRewardDefine::REWARD_FRIEND) {
        const TDFriendConfig* hero = TDFriendConfigTable::GetData(item.id);
        if (!hero) {
            Halvern::Log::w("GetRewardPanel: no hero row {0}", item.id);
            // Still reported as a hero, so the hero sound plays although the cell keeps the
            // template's text and image.
            return true;
        }
        // The icon belongs to the model of the first value in the star range, whatever star level
        // the player's own hero has.
        const TDModelConfig* model =
            TDModelConfigTable::GetData(hero->GetModelIdByStarLv(Define::FriendsDefine::STAR_RANGE_OF_MODEL[0]));
        if (model && image) {
            const Engine::Sprite sprite = FindSprite(model->headIcon(), false);
            if (sprite.IsValid()) {
                image->SetSprite(sprite);
                // The native size is set first and the scale is applied on top: an icon 100 wide
                // shows at 60.
                image->SetNativeSize();
            }
            image->GetTransform()->SetLocalScale(Engine::Vector3::One() * kHeadIconScale);
        }
        if (text) text->SetText(std::string(hero->friendName()));
        return true;
    }
    return false;
}

void GetRewardPanel::PopIn(const Engine::Ref<Engine::GameObject>& cell) {
    Engine::GameObject* go = cell.Get();
    if (!go) return;
    go->SetActive(true);
    Engine::Transform* t = go->GetTransform();
    // The steps run one after the other: from zero up to 1.3 in 0.3 s, then back to 1 in 0.2 s.
    Engine::Tweens::NewSequence()
        .Append(Engine::TransformTweens::Scale(t, kPopScale, kPopUpSeconds))
        .Append(Engine::TransformTweens::Scale(t, 1.f, kPopDownSeconds))
        .SetTarget(t);
}

void GetRewardPanel::GiveCloseBack() {
    if (Engine::Button* close = m_BtnClose.Get()) close->GetGameObject()->SetActive(true);
    if (Engine::Button* bg = m_BtnCloseBg.Get()) bg->SetInteractable(true);
}

void GetRewardPanel::OnClickClose() { CloseSelfPanel(); }

void GetRewardPanel::OnPanelHideComplete() { CloseSelfPanel(); }

}  // namespace Fenmark::Game
