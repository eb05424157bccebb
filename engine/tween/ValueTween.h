#pragma once

#include "engine/base/Math.h"
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <functional>
#include <utility>

namespace Engine {

// Arithmetic a tweened value needs: interpolation and the offset of a relative end.
template <class T>
struct TweenMath {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
};

template <>
struct TweenMath<int> {
    static int Lerp(int a, int b, float t) {
        return a + static_cast<int>(std::lround(static_cast<double>(b - a) * static_cast<double>(t)));
    }
    static int Add(int a, int b) { return a + b; }
};

template <>
struct TweenMath<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};

template <>
struct TweenMath<Vector4> {
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 Add(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
};

// A tween of one value read through a getter and written through a setter. The
// start is read when the tween starts (after its delay) unless From fixed it; a
// relative end is added to the start. Shapes other than a straight line (jumps,
// shakes, punches) come in as an interpolation function. Main thread only.
template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // The value at eased progress t between the start and the end.
    using Shape = std::function<T(const T& start, const T& end, float t)>;
    // Adjusts the two ends once the start is known (shortest rotations).
    using EndsAdjust = void (*)(T& start, T& end);

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_EndInput(end) {
        SetDuration(duration);
    }

    void SetShape(Shape shape) { m_Shape = std::move(shape); }
    void SetEndsAdjust(EndsAdjust adjust) { m_Adjust = adjust; }

    // Plays from the given end (or the present value plus it) to the present value,
    // and shows that start at once.
    bool MakeFrom(bool isRelative) override {
        T present = m_Getter();
        m_Start = isRelative ? TweenMath<T>::Add(present, m_EndInput) : m_EndInput;
        m_End = present;
        if (m_Adjust) m_Adjust(m_Start, m_End);
        m_HasFixedEnds = true;
        m_Setter(m_Start);
        return true;
    }

    [[nodiscard]] const T& GetStartValue() const { return m_Start; }
    [[nodiscard]] const T& GetEndValue() const { return m_End; }

protected:
    void Startup() override {
        if (m_HasFixedEnds) return;
        m_Start = m_Getter();
        m_End = IsRelative() ? TweenMath<T>::Add(m_Start, m_EndInput) : m_EndInput;
        if (m_Adjust) m_Adjust(m_Start, m_End);
    }

    void Apply(float t) override {
        if (m_Shape) {
            m_Setter(m_Shape(m_Start, m_End, t));
        } else {
            // Exact ends: no rounding drift at 0 and 1.
            m_Setter(t == 1.f ? m_End : t == 0.f ? m_Start : TweenMath<T>::Lerp(m_Start, m_End, t));
        }
    }

private:
    Getter m_Getter;
    Setter m_Setter;
    Shape m_Shape;
    EndsAdjust m_Adjust = nullptr;
    T m_EndInput;  // the end as given (an offset when relative)
    T m_Start{};
    T m_End{};
    bool m_HasFixedEnds = false;  // From set both ends
};

}  // namespace Engine
