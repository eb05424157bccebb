#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class ComponentRegistry;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Halvern {
class AbstractPanel;
}

namespace Fenmark::Game {

class TDAchievementStageConfig;

// One rank of a main type with its reward items: the type's icon on the rank's picture,
// the rank's name, goal, stars and sub-stage. Kind Stage lists the rank's own rewards,
// kind Reward those of the rank before it (the rewards just claimed on reaching it), kind
// None none. Main thread.
class ViewAchieveStageItem_HvRewards : public Engine::Behaviour {
public:
    enum class PanelType { None = 0, Stage = 1, Reward = 2 };
    ENGINE_ENUM_NAMES_IN_CLASS(PanelType, None, Stage, Reward)

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Binds the rank of that id and shows it; false when the stage table has no such rank.
    bool Init(int rankId, Halvern::AbstractPanel* panel);
    void RefreshUI();

    [[nodiscard]] int rankId() const { return m_CurStageId; }
    [[nodiscard]] const std::vector<std::string>& rewards() const { return m_RwdList; }

private:
    Engine::Ref<Engine::Text> m_TxtName;  // optional
    Engine::Ref<Engine::Text> m_TxtDesc;  // optional
    Engine::Ref<Engine::Text> m_TxtSubStage;
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Engine::Image> m_ImgIconBg;
    Engine::Ref<Engine::Transform> m_GoRwdRoot;
    std::vector<Engine::Ref<Engine::Image>> m_LstStars;
    PanelType m_PanelType = PanelType::Stage;

    int m_CurStageId = 0;
    const TDAchievementStageConfig* m_Conf = nullptr;
    const TDAchievementStageConfig* m_ConfLast = nullptr;
    Engine::Ref<Halvern::AbstractPanel> m_HoldingPanel;
    std::vector<std::string> m_RwdList;  // "item=count" entries shown
};

}  // namespace Fenmark::Game
