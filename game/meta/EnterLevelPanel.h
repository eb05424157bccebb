#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <vector>

namespace Engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class EnterLevelBossItem;
class EnterLevelItem;
class TDLevelConfig;

// The last step before a battle: the level's name, tip and stamina cost, its featured
// monsters and the rewards still to earn; enter spends the stamina, counts a dungeon entry
// and changes to the battle scene with the level and dungeon ids. Opened with [level id] from
// the level map or [level id, dungeon sub id] from the dungeon list. Main thread.
class EnterLevelPanel : public Halvern::AbstractAnimPanel {
public:
    static constexpr int kMaxRewardItems = 5;
    static constexpr int kMaxWithRandom = 3;  // random rewards only fill up to this many cells

    // One reward cell: item id, count, and whether it is a random reward ("x ???").
    struct RewardCell {
        int itemId = 0;
        int count = 0;
        bool isRandom = false;
        bool operator==(const RewardCell&) const = default;
    };
    // The rewards a level still gives: all three once-rewards on the newest level; the
    // second and third (0 or 1 star) or the third (2 stars) on a passed level; the repeat
    // rewards, then random ones up to three cells, on a fully starred level. Five at most.
    [[nodiscard]] static std::vector<RewardCell> RewardsToShow(const TDLevelConfig& level, int currentLevel,
                                                               int stars);

    void UpdateUI();
    void OnClickEnter();
    void OnClickClose();

    [[nodiscard]] int levelID() const { return m_levelID; }
    [[nodiscard]] int dungeonID() const { return m_dungeonID; }
    [[nodiscard]] const std::vector<Engine::Ref<EnterLevelItem>>& rewardItems() const { return m_lstItem; }
    [[nodiscard]] const std::vector<Engine::Ref<EnterLevelBossItem>>& bossItems() const { return m_lstBoss; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    void ClearItems();

    Engine::Ref<Engine::Button> m_BtnClose;    // from the template
    Engine::Ref<Engine::Button> m_BtnEnter;
    Engine::Ref<Engine::GameObject> m_ObjItem;   // inactive pattern of a reward cell
    Engine::Ref<Engine::Transform> m_PnlReward;  // parent of the reward cells
    Engine::Ref<Engine::Text> m_TxtTitle;
    Engine::Ref<Engine::Text> m_TxtStamina;
    Engine::Ref<Engine::Text> m_TxtTips;
    Engine::Ref<Engine::GameObject> m_ObjBoss;   // inactive pattern of a monster cell
    Engine::Ref<Engine::Transform> m_PnlBoss;    // parent of the monster cells

    int m_levelID = -1;
    int m_dungeonID = -1;  // the dungeon's sub id; -1 for a level of the map
    const TDLevelConfig* m_config = nullptr;
    std::vector<Engine::Ref<EnterLevelItem>> m_lstItem;
    std::vector<Engine::Ref<EnterLevelBossItem>> m_lstBoss;
};

}  // namespace Fenmark::Game
