#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

// A value between a minimum and a maximum, shown by a fill rectangle and a handle
// and set by pressing or dragging along it. The value is always clamped to the
// range (and rounded with whole numbers); setting it to a new value raises
// onValueChanged (SetValueWithoutNotify does not). Main thread only.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { kLeftToRight, kRightToLeft, kBottomToTop, kTopToBottom };

    UIEvent<float> onValueChanged{"Slider.onValueChanged"};

    // --- value
    [[nodiscard]] float GetValue() const { return m_Value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum (0 when the range is empty).
    [[nodiscard]] float GetNormalizedValue() const;
    void SetNormalizedValue(float value);
    [[nodiscard]] float GetMinValue() const { return m_MinValue; }
    void SetMinValue(float value);
    [[nodiscard]] float GetMaxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    [[nodiscard]] bool GetWholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool isWhole);

    // --- parts
    [[nodiscard]] RectTransform* GetFillRect() const { return m_FillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    [[nodiscard]] RectTransform* GetHandleRect() const { return m_HandleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    [[nodiscard]] Direction GetDirection() const { return m_Direction; }
    void SetDirection(Direction direction);

    // --- pointer
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnPressed(PointerEventData& eventData) override;
    void OnControlEnable() override;

private:
    void Set(float value, bool sendCallback);
    [[nodiscard]] float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    [[nodiscard]] int Axis() const;
    [[nodiscard]] bool IsReversed() const;

    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    Direction m_Direction = Direction::kLeftToRight;
    float m_MinValue = 0.f;
    float m_MaxValue = 1.f;
    bool m_WholeNumbers = false;
    float m_Value = 0.f;
};

}  // namespace Engine
