#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"
#include "framework/ui/AbstractPanel.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class ComponentRegistry;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

class FriendSaveData;

// What every hero card shares: its name text, the panel that holds it (whose sprite sets it
// draws from), the hero it shows, its level-up mark and stars, and the hero events it listens
// to while active. The card keeps the hero's id and finds the record in the loaded save when
// asked, so it never holds on to a record past a reload. Main thread.
class ViewFriendItemBase : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Stores the panel, then RefreshData.
    virtual void Init(int id, Halvern::AbstractPanel* parentPanel);
    // The hero of this id from the save's hero collection; none for an id without a record (-1).
    void RefreshData(int id);
    // The name text: the row's friendName, empty without a record.
    void RefreshName();

    // The hero's record, or nullptr (no record, or no save loaded).
    [[nodiscard]] FriendSaveData* saveData() const;
    [[nodiscard]] int friendId() const { return m_FriendId; }

    // Shows stars 0 .. starMax - 1 and lights those below the star level.
    void UpdateStarUI();
    // --- hero events shared by cards and slots
    // The level-up mark: on when the hero is owned and can level up now; an argument naming
    // another hero changes nothing.
    void OnRefreshLvUp(int key, const Halvern::EventParam& args);
    // The stars again, for no argument or this hero's id.
    void OnRefreshStar(int key, const Halvern::EventParam& args);

protected:
    // The bus events this card listens to while it is active (none by default).
    [[nodiscard]] virtual std::vector<std::pair<int, Halvern::OnEvent>> Listeners() { return {}; }
    [[nodiscard]] ViewFriendItemBase* AsItemBase() { return this; }
    void OnEnable() override;
    void OnDisable() override;
    // Sets the image to the panel's sprite of that name (nothing when the panel has none).
    void SetSprite(Engine::Image* image, std::string_view spriteName, bool isNativeSize) const;
    // The head icon of the model of the hero's current star level; empty without one.
    [[nodiscard]] std::string HeadIconOf(FriendSaveData& data) const;
    // The hit-point and attack texts of the hero's star level and level, enabled.
    static void ShowHpAtk(FriendSaveData& data, Engine::Text* hp, Engine::Text* atk);
    void ShowLvUpMark() const;
    // The first argument as a hero id, or -1.
    [[nodiscard]] static int IdArgument(const Halvern::EventParam& args);

    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Halvern::AbstractPanel> m_HoldingPanel;
    Engine::Ref<Engine::Image> m_ImgLvUp;                         // the can-level-up mark
    std::vector<Engine::Ref<Engine::GameObject>> m_LstStarsParents;  // one per star level
    std::vector<Engine::Ref<Engine::Image>> m_LstStars;

private:
    int m_FriendId = -1;  // the hero shown; -1 for none
};

}  // namespace Fenmark::Game
