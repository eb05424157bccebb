#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/meta/FriendModelView.h"
#include "game/ui/UIBaseCtrller.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

class FriendSaveData;
class FriendsInfoPanel_BreakThroughCtrller;
class TDFriendConfig;

// The hero info page: name, element, level against the cap of the star level, hit points
// and attack (with break-through bonuses and the next level's gain), stars, skill, the
// level-up cost and button, and the hero's model. Reads the record anew for every display.
// Main thread.
class FriendsInfoPanel_InfoCtrller : public UIBaseCtrller {
public:
    enum class Status { None = 0, LvMax = 1, StarMax = 2, BothMax = 3, CoinNotEnough = 4, DontNeedCoin = 5, MatsNotEnough = 6, DontNeedMats = 7 };
    static constexpr float kMatBarWidth = 122.f;
    static constexpr float kModelScale = 1.76f;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void OnInit(Halvern::AbstractPanel* panel) override;
    // args: [hero id]; the break-through page is set before (SetBreakThroughCtrller).
    void OnOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void SetBreakThroughCtrller(FriendsInfoPanel_BreakThroughCtrller* page);

    // --- pages and model
    void TurnFront();
    void TurnBack();
    void LoadPrefab();
    void ReleasePrefab();
    void HidePrefab();
    void ShowPrefab();

    // --- displays
    void UpdateType();
    void UpdatePropertyUI();
    void UpdateStarUI();
    void UpdateSkillUI();
    void UpdateMats(Status status, int need);
    void UpdateUpgradeCoin(Status status, int cost);
    void UpdateBtns(Status state);
    // The page state of a record: LvMax, StarMax, BothMax or None.
    [[nodiscard]] static Status PageState(const FriendSaveData& data, const TDFriendConfig& row);

    // --- buttons
    void OnClickClose();
    void OnClickUpgrade();
    void OnClickBreakThrough();

    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] Status state() const { return m_State; }
    [[nodiscard]] const FriendModelView& model() const { return m_Model; }

private:
    [[nodiscard]] FriendSaveData* SaveData() const;  // the record, looked up anew
    [[nodiscard]] const TDFriendConfig* Row() const;

    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Engine::Text> m_TxtLv;
    Engine::Ref<Engine::Text> m_TxtDesc;
    Engine::Ref<Engine::Text> m_TxtMax;  // both caps reached
    Engine::Ref<Engine::Text> m_TxtHp;
    Engine::Ref<Engine::Text> m_TxtAtk;
    Engine::Ref<Engine::Text> m_TxtUpgrade;  // the level-up button's label
    Engine::Ref<Engine::Text> m_TxtNeedNormalMat;
    Engine::Ref<Engine::Text> m_TxtNeedCoin;
    Engine::Ref<Engine::Text> m_TxtSkillName;
    Engine::Ref<Engine::Text> m_TxtSkillTip;
    Engine::Ref<Engine::Image> m_ImgNormalMatProgress;  // kMatBarWidth wide when full
    Engine::Ref<Engine::Image> m_ImgType;               // element badge
    Engine::Ref<Engine::RawImage> m_RenderImgFriend;
    Engine::Ref<Engine::Button> m_BtnUpgrade;
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Button> m_BtnBreakThrough;
    Engine::Ref<Engine::GameObject> m_GoRoot;        // the page
    Engine::Ref<Engine::GameObject> m_GoNeedMatRoot;
    Engine::Ref<Engine::GameObject> m_GoCoinRoot;
    std::vector<Engine::Ref<Engine::GameObject>> m_LstStarsParents;  // one holder per possible star
    std::vector<Engine::Ref<Engine::Image>> m_LstStars;              // the filled stars, same order
    int m_Id = 0;
    Status m_State = Status::None;
    FriendModelView m_Model;
    Engine::Ref<FriendsInfoPanel_BreakThroughCtrller> m_BreakThroughCtrller;
};

}  // namespace Fenmark::Game
