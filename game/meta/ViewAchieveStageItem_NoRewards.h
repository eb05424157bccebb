#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"

#include <string_view>
#include <vector>

namespace Engine {
class Button;
class ComponentRegistry;
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Halvern {
class AbstractPanel;
}

namespace Fenmark::Game {

class AchievementStageData;
class TDAchievementMainConfig;
class TDAchievementStageConfig;

// A main type's current or next rank: its rank picture, stars and sub-stage. A main-panel
// entry opens the type's page; the next-rank entry of that page claims the rank reward
// when the rank is ready and shows the "Ring_FoLight" glow while it is. Main thread.
class ViewAchieveStageItem_NoRewards : public Engine::Behaviour {
public:
    enum class PanelType { Main = 0, Sub = 1, Stage = 2, Reward = 3 };
    ENGINE_ENUM_NAMES_IN_CLASS(PanelType, Main, Sub, Stage, Reward)

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void Init(int mainId, Halvern::AbstractPanel* panel, bool isNext);
    // Listens for the type's rank-ups through the holding panel, then refreshes.
    void OnOpen();
    void RefeshUI();
    void OnClickThis();
    void ShowCanGetReward();
    void HideCanGetReward();

    [[nodiscard]] int mainId() const { return m_MainId; }
    [[nodiscard]] bool isNext() const { return m_IsNext; }
    [[nodiscard]] Engine::ParticleSystem* claimEffect() const { return m_EffCanGet.Get(); }

    // The sub-stage text's outline colour of a big stage: blue, purple, else bronze.
    [[nodiscard]] static std::string_view RankColour(int stage);
    // Sets the outline and shadow of the sub-stage text to a big stage's colour.
    static void PaintRank(Engine::Text* text, int stage);

private:
    [[nodiscard]] AchievementStageData* SaveData() const;  // looked up on every use
    void OnStageLvUp(int key, const Halvern::EventParam& args);
    void GetReward();

    Engine::Ref<Engine::Text> m_TxtName;  // optional
    Engine::Ref<Engine::Text> m_TxtSubStage;
    Engine::Ref<Engine::Image> m_ImgIcon;  // not written
    Engine::Ref<Engine::Image> m_ImgIconBg;
    std::vector<Engine::Ref<Engine::Image>> m_LstStars;
    Engine::Ref<Engine::Button> m_BtnThis;  // optional
    PanelType m_CurPanelType = PanelType::Main;

    Engine::Ref<Engine::ParticleSystem> m_EffCanGet;  // the "Ring_FoLight" child's effect, when there is one
    int m_MainId = 0;
    const TDAchievementMainConfig* m_Conf = nullptr;
    Engine::Ref<Halvern::AbstractPanel> m_HoldingPanel;
    bool m_HvInit = false;
    bool m_IsNext = false;
};

}  // namespace Fenmark::Game
