#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"

#include <vector>

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Halvern {
class AbstractPage;
}

namespace Fenmark::Game {

class DungeonData;
class TDDungeonConfig;

// One dungeon of the dungeon list: title, description, entries left, its lock cover, and a
// bar of the open difficulties; a difficulty opens the level entry panel with its level.
// Placed in the dungeon panel's template; main thread.
class ViewChooseDungeonItem : public Engine::Behaviour {
public:
    void SetConf(const TDDungeonConfig* conf);
    void InitData();
    void RefreshUI(Halvern::AbstractPage* panel);
    void RefreshBtns();
    void OnClickItem();
    // Shows the difficulty bar when the arguments name this dungeon; hides it otherwise.
    void CheckClickThis(const Halvern::EventParam& args);
    void OnClickEasy();
    void OnClickNormal();
    void OnClickHard();

    [[nodiscard]] const TDDungeonConfig* conf() const { return m_Conf; }
    [[nodiscard]] bool isLock() const { return m_IsLock; }
    [[nodiscard]] int unlockDiff() const { return m_UnlockDiff; }
    [[nodiscard]] Engine::GameObject* btnsRoot() const { return m_BtnsRoot.Get(); }
    [[nodiscard]] Engine::Button* DiffButton(int index) const;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenLevel(const TDDungeonConfig* row);
    [[nodiscard]] static int CurrentLevel();

    Engine::Ref<Engine::Text> m_TxtTitle;  // from the template
    Engine::Ref<Engine::Text> m_TxtDesc;
    Engine::Ref<Engine::Text> m_TxtDailyNum;
    Engine::Ref<Engine::Text> m_TxtUnlockLv;
    Engine::Ref<Engine::Image> m_ImgRwdIcon;
    Engine::Ref<Engine::Image> m_ImgBg;
    Engine::Ref<Engine::Button> m_BtnClick;
    Engine::Ref<Engine::GameObject> m_BtnsRoot;  // the difficulty bar (with its background image)
    Engine::Ref<Engine::GameObject> m_LockMask;
    std::vector<Engine::Ref<Engine::Button>> m_LstBtns;  // easy, normal, hard

    const TDDungeonConfig* m_Conf = nullptr;        // easy row
    const TDDungeonConfig* m_NormalConf = nullptr;
    const TDDungeonConfig* m_HardConf = nullptr;
    DungeonData* m_SaveData = nullptr;  // the save's record; looked up again on each fill
    bool m_IsLock = false;
    int m_UnlockDiff = 1;  // open difficulties
};

}  // namespace Fenmark::Game
