#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

// The developer's cheat panel: one cell per cheat (5000 of any item, any hero, stages
// passed, every guide finished, daily dungeon entries), each acting on the loaded save.
// Behind the developer switch: with it off (release) the panel closes as soon as it opens
// and makes no cells. Main thread.
class ToolsPanel : public Halvern::AbstractAnimPanel {
public:
    enum class CellKind { kProp, kFriend, kPassStages, kFinishGuides, kDungeonEntries };
    // One cell's cheat, fixed when the cell is made.
    struct Cell {
        CellKind kind = CellKind::kProp;
        int id = 0;     // item, hero or dungeon row id
        int subId = 0;  // the dungeon kind
        int count = 0;
        std::string label;  // the cell's text (empty: the count with its prefix)
    };

    // --- the cells, in the order they are made
    void CreateProps();
    void CreateFreaks();
    void Pass5Stages() { PassStage(5); }
    void PassOneStage() { PassStage(1); }
    void PassAllStages();
    void PassStage(int count);
    void FinishAllGuide();
    void AddDungeonNum(int count);
    // Runs the cheat of cell i (nothing with the switch off).
    void Act(std::size_t index);
    void OnClickClose();

    [[nodiscard]] const std::vector<Cell>& cells() const { return m_Cells; }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::GameObject>>& cellObjects() const { return m_CellObjects; }
    // The stage count of the pass-all cell: the last level id at most 1,000,000, scanning
    // from the table's last row back to its second; 0 when none.
    [[nodiscard]] static int AllStagesCount();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;

private:
    void AddCell(Cell cell);

    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Transform> m_TransItemsRoot;
    Engine::Ref<Engine::GameObject> m_PropPrefab;     // a ViewPropItem cell
    Engine::Ref<Engine::GameObject> m_friendsPrefab;  // a ViewFriendsPropItem cell
    std::vector<Cell> m_Cells;
    std::vector<Engine::Ref<Engine::GameObject>> m_CellObjects;
    bool m_IsOpenedWithMask = false;
};

}  // namespace Fenmark::Game
