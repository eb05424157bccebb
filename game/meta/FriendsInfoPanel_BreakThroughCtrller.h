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
class FriendsInfoPanel_InfoCtrller;
class TDFriendConfig;
class ViewPropItem;

// The break-through page of the hero info panel: the hero as the next star makes it (cap,
// values, look), the awakening item and coins it costs, and the button; it hands back to the
// info page. Main thread.
class FriendsInfoPanel_BreakThroughCtrller : public UIBaseCtrller {
public:
    enum class Status { None = 0, LvNotMax = 1, StarMax = 2 };

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void OnInit(Halvern::AbstractPanel* panel) override;
    // args: [hero id]; the info page is set before (SetInfoCtrller).
    void OnOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void SetInfoCtrller(FriendsInfoPanel_InfoCtrller* page);

    void TurnFront();
    void TurnBack();
    void LoadPrefab();
    void ReleasePrefab();

    void UpdateType();
    void UpdatePropertyUI();
    void UpdateStarUI();
    void UpdateResUI();
    void UpdateCoin();
    void UpdateBtns();

    void OnClickBack();
    void OnClickBreakThrough();

    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] Status status() const { return m_Status; }
    [[nodiscard]] const FriendModelView& model() const { return m_Model; }

private:
    [[nodiscard]] FriendSaveData* SaveData() const;
    [[nodiscard]] const TDFriendConfig* Row() const;

    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Engine::Text> m_TxtLv;
    Engine::Ref<Engine::Text> m_TxtHp;
    Engine::Ref<Engine::Text> m_TxtAtk;
    Engine::Ref<Engine::Text> m_TxtBreakCoin;
    Engine::Ref<Engine::Text> m_TxtSkillName;
    Engine::Ref<Engine::Text> m_TxtSkillTip;
    Engine::Ref<Engine::Image> m_ImgType;
    Engine::Ref<Engine::RawImage> m_RenderImgFriend;
    Engine::Ref<Engine::Button> m_BtnBreakThrough;
    Engine::Ref<Engine::Button> m_BtnBackToInfo;
    Engine::Ref<Engine::GameObject> m_GoRoot;
    std::vector<Engine::Ref<ViewPropItem>> m_LstNeedRes;             // cells of the items needed
    std::vector<Engine::Ref<Engine::GameObject>> m_LstStarsParents;  // star holders
    std::vector<Engine::Ref<Engine::Image>> m_LstStars;              // filled stars
    std::vector<Engine::Ref<Engine::Image>> m_LstNextStars;          // the mark of the star to gain
    int m_Id = 0;
    Status m_Status = Status::None;
    FriendModelView m_Model;
    Engine::Ref<FriendsInfoPanel_InfoCtrller> m_InfoCtrller;
};

}  // namespace Fenmark::Game
