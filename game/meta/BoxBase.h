#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
class SkeletonAnimation;
}  // namespace Engine

namespace Fenmark::Game {

// The coin box the battle drops when a wave of a paying level is won (the root of
// "Resources/CoinBox"). ShowBox picks its look (money for the first two boxes of a level of a
// non-organic install, else coins), lights its effect after kEffectDelay and opens the money
// box popup after kOpenDelay seconds of real time, then destroys itself. Its delayed steps
// run on the box itself, so a box destroyed first (the scene changed) opens nothing. Main thread.
class BoxBase : public Engine::Behaviour {
public:
    static constexpr float kEffectDelay = 2.f;
    static constexpr float kOpenDelay = 2.5f;
    // Whether this install is organic; the boot installs the answer of its attribution. With
    // nothing installed every box is a coin box.
    using OrganicCheck = std::function<bool()>;

    static void RegisterComponent(Engine::ComponentRegistry& registry);
    static void SetOrganicCheck(OrganicCheck check) { s_IsOrganic = std::move(check); }

    void ShowBox(int level, int addCoin);

    [[nodiscard]] bool isMoney() const { return m_IsMoney; }
    [[nodiscard]] int level() const { return m_Level; }
    [[nodiscard]] int addCoin() const { return m_AddCoin; }

private:
    [[nodiscard]] static bool IsOrganic();
    void ShowEffect();
    void OpenBox();

    Engine::Ref<Engine::SkeletonAnimation> m_AnimMoney;  // the money look
    Engine::Ref<Engine::SkeletonAnimation> m_AnimCoin;   // the coin look
    Engine::Ref<Engine::GameObject> m_ObjEffect;
    bool m_IsMoney = false;
    int m_Level = 0;
    int m_AddCoin = 0;

    static inline OrganicCheck s_IsOrganic;
};

}  // namespace Fenmark::Game
