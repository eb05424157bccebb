/*
 * Declares a component that answers layout queries from plain stored numbers, and can also
 * withdraw its object from the parent group. Setters write the fields and mark the layout dirty,
 * and the getters hand the fields back unchanged, so no calculation pass is needed in between.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

// Overrides the layout wishes of its object (values below 0 leave them alone) or
// takes it out of its parent group's layout. Main thread only.
class LayoutElement final : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    // --- settings
    [[nodiscard]] bool IgnoreLayout() const override { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignore);
    void SetMinWidth(float value);
    void SetMinHeight(float value);
    void SetPreferredWidth(float value);
    void SetPreferredHeight(float value);
    void SetFlexibleWidth(float value);
    void SetFlexibleHeight(float value);
    void SetLayoutPriority(int priority);

    // --- layout element
    void CalculateLayoutInputHorizontal() override {}
    // Empty because the setters already keep the values ready to read.
    void CalculateLayoutInputVertical() override {}
    [[nodiscard]] float GetMinWidth() const override { return m_MinWidth; }
    [[nodiscard]] float GetPreferredWidth() const override { return m_PreferredWidth; }
    [[nodiscard]] float GetFlexibleWidth() const override { return m_FlexibleWidth; }
    [[nodiscard]] float GetMinHeight() const override { return m_MinHeight; }
    [[nodiscard]] float GetPreferredHeight() const override { return m_PreferredHeight; }
    [[nodiscard]] float GetFlexibleHeight() const override { return m_FlexibleHeight; }
    [[nodiscard]] int GetLayoutPriority() const override { return m_LayoutPriority; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Takes the field by reference so that one body can compare, store and mark dirty for each
    // size.
    void Set(float& field, float value);
    void SetDirty();

    bool m_IgnoreLayout = false;
    // The size wishes start at -1, below 0, so a newly added element overrides nothing until a
    // setter is called.
    float m_MinWidth = -1.f;
    float m_MinHeight = -1.f;
    float m_PreferredWidth = -1.f;
    float m_PreferredHeight = -1.f;
    float m_FlexibleWidth = -1.f;
    float m_FlexibleHeight = -1.f;
    // Starts one above the 0 that Image reports, so the two don't tie on the same object.
    int m_LayoutPriority = 1;
};

}  // namespace Engine
