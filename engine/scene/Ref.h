#pragma once

#include "engine/scene/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Engine {

// Throws the engine's null-reference error for a Ref<T> that is empty or whose
// object was destroyed. The frame, task and callback guards catch and log it.
[[noreturn]] void ThrowNullRef(const std::type_info& type);

// A handle to an engine-owned scene object that reads as null once the object is
// destroyed: `if (ref)`, `ref.Get() == nullptr` and `ref == nullptr` all hold from
// the moment the object is torn down. Never dangles: it keeps only the object's
// shared liveness flag, never the object itself. Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, like a pointer
    Ref(T* obj) : m_Ptr(obj), m_Life(obj ? obj->GetLife() : nullptr) {}  // NOLINT: implicit by design
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : m_Ptr(other.m_Ptr), m_Life(other.m_Life) {}  // NOLINT

    // The object, or nullptr when empty or destroyed.
    [[nodiscard]] T* Get() const { return m_Life && m_Life->isAlive ? m_Ptr : nullptr; }
    // Dereferencing a null or destroyed handle throws (see ThrowNullRef).
    T* operator->() const {
        T* obj = Get();
        if (!obj) ThrowNullRef(typeid(T));
        return obj;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Instance id of the object the handle was made from (also after its death); 0 when empty.
    [[nodiscard]] int GetInstanceId() const { return m_Life ? m_Life->instanceId : 0; }
    void Reset() { m_Ptr = nullptr; m_Life.reset(); }

    // Two handles are equal when they reach the same live object, or both read null.
    template <class U>
    bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* obj) const { return Get() == obj; }

private:
    template <class U>
    friend class Ref;
    T* m_Ptr = nullptr;
    std::shared_ptr<const ObjectLife> m_Life;
};

// Checked downcast: the handle when the object is a T, else an empty handle.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace Engine
