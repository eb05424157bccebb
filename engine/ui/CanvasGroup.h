#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

class GameObject;

// Fades, locks or lets clicks through a whole subtree of UI at once. Groups stack
// down the tree (alpha multiplies, the switches combine) unless a group ignores
// the groups above it. Main thread only.
class CanvasGroup : public Behaviour {
public:
    // --- settings
    [[nodiscard]] float GetAlpha() const { return m_Alpha; }
    void SetAlpha(float alpha);  // clamped to 0..1
    [[nodiscard]] bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool isInteractable);
    [[nodiscard]] bool GetBlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
    [[nodiscard]] bool GetIgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // --- combined effect on an object (its own groups and those above it)
    [[nodiscard]] static bool AllowsInteraction(const GameObject* go);
    [[nodiscard]] static bool AllowsRaycasts(const GameObject* go);
    [[nodiscard]] static float GetCombinedAlpha(const GameObject* go);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Buttons and other controls below re-evaluate their look.
    void NotifySelectables();

    float m_Alpha = 1.f;
    bool m_IsInteractable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace Engine
