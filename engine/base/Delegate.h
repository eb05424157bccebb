#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/Exceptions.h"

namespace Engine {

// Identity of a lambda binding: an owner (usually the object that registers it) and a
// tag telling its lambdas apart. Two lambda delegates with equal keys are equal.
struct DelegateKey {
    const void* owner = nullptr;
    std::int64_t tag = 0;

    DelegateKey() = default;
    DelegateKey(const void* owner_, std::int64_t tag_ = 0) : owner(owner_), tag(tag_) {}
    template <class I>
        requires std::is_integral_v<I>
    DelegateKey(I tag_) : tag(static_cast<std::int64_t>(tag_)) {}
    bool operator==(const DelegateKey&) const = default;
};

template <class Signature>
class Delegate;

// A callable with identity, so that a listener can be found again and removed:
//   Delegate<void(int)>(this, &Panel::OnCount)   equal for the same object and member function
//   Delegate<void(int)>(&OnCountChanged)         equal for the same function
//   Delegate<void(int)>::FromLambda(key, fn)     equal for the same key
//   Delegate<void(int)>(fn)                      any other callable: equal only to its own copies
// A default-constructed delegate is empty; calling it throws NullReferenceException,
// as does calling a member binding made with a null object.
// The bound object is borrowed: whoever binds it removes the delegate before the object dies.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    enum class BindingKind : std::uint8_t { kEmpty, kFunction, kMember, kLambda, kCallable };

    Delegate() = default;
    Delegate(std::nullptr_t) {}
    Delegate(R (*function)(Args...)) {
        if (!function) return;
        m_Kind = BindingKind::kFunction;
        StoreBytes(function);
        m_Invoke = &InvokeFunction;
    }
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    Delegate(T* object, R (C::*method)(Args...)) {
        BindMember(static_cast<void*>(static_cast<C*>(object)), method);
        if (method) m_Invoke = &InvokeMember<C, R (C::*)(Args...)>;
    }
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    Delegate(const T* object, R (C::*method)(Args...) const) {
        BindMember(const_cast<void*>(static_cast<const void*>(static_cast<const C*>(object))), method);
        if (method) m_Invoke = &InvokeMember<const C, R (C::*)(Args...) const>;
    }
    // Any other callable; its identity is this delegate and its copies.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_same_v<std::decay_t<F>, R (*)(Args...)> &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    Delegate(F&& callable) {
        BindCallable(std::forward<F>(callable));
        m_Kind = BindingKind::kCallable;
    }

    template <class F>
    static Delegate FromLambda(DelegateKey key, F&& callable) {
        static_assert(std::is_invocable_r_v<R, std::decay_t<F>&, Args...>, "lambda does not fit the signature");
        Delegate d;
        d.BindCallable(std::forward<F>(callable));
        d.m_Kind = BindingKind::kLambda;
        d.m_Key = key;
        return d;
    }

    // --- queries
    [[nodiscard]] bool IsEmpty() const { return m_Kind == BindingKind::kEmpty; }
    explicit operator bool() const { return !IsEmpty(); }
    [[nodiscard]] BindingKind Kind() const { return m_Kind; }
    [[nodiscard]] const void* Target() const { return m_Kind == BindingKind::kMember ? m_Object : nullptr; }

    R operator()(Args... args) const {
        if (!m_Invoke) throw NullReferenceException("call of an empty delegate");
        return m_Invoke(*this, std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        if (m_Kind != other.m_Kind) return false;
        switch (m_Kind) {
            case BindingKind::kEmpty: return true;
            case BindingKind::kFunction: return m_Method == other.m_Method;
            case BindingKind::kMember:
                return m_Object == other.m_Object && m_Method == other.m_Method && m_Invoke == other.m_Invoke;
            case BindingKind::kLambda: return m_Key == other.m_Key;
            case BindingKind::kCallable: return m_Callable == other.m_Callable;
        }
        return false;
    }

private:
    using Invoker = R (*)(const Delegate&, Args...);
    static constexpr size_t kMethodBytes = 2 * sizeof(void*);

    template <class P>
    void StoreBytes(P pointer) {
        static_assert(sizeof(P) <= kMethodBytes, "member function pointer too large");
        std::memcpy(m_Method.data(), &pointer, sizeof(P));
    }
    template <class P>
    P LoadBytes() const {
        P pointer;
        std::memcpy(&pointer, m_Method.data(), sizeof(P));
        return pointer;
    }

    template <class M>
    void BindMember(void* object, M method) {
        m_Kind = method ? BindingKind::kMember : BindingKind::kEmpty;
        m_Object = object;
        StoreBytes(method);
    }

    template <class F>
    void BindCallable(F&& callable) {
        using Stored = std::decay_t<F>;
        m_Callable = std::make_shared<Stored>(std::forward<F>(callable));
        m_Object = m_Callable.get();
        m_Invoke = [](const Delegate& self, Args... args) -> R {
            if constexpr (std::is_void_v<R>) {
                (*static_cast<Stored*>(self.m_Object))(std::forward<Args>(args)...);  // a result is dropped
            } else {
                return (*static_cast<Stored*>(self.m_Object))(std::forward<Args>(args)...);
            }
        };
    }

    static R InvokeFunction(const Delegate& self, Args... args) {
        return self.LoadBytes<R (*)(Args...)>()(std::forward<Args>(args)...);
    }

    // Out of line: it is called through m_Invoke anyway, and where a call is inlined whole GCC
    // checks the virtual-call branch of the member pointer against the bound object, which may
    // be smaller than a table pointer, and warns of a read out of bounds that never happens.
    template <class C, class M>
    [[gnu::noinline]] static R InvokeMember(const Delegate& self, Args... args) {
        if (!self.m_Object) throw NullReferenceException("delegate bound to a null object");
        return (static_cast<C*>(self.m_Object)->*self.LoadBytes<M>())(std::forward<Args>(args)...);
    }

    BindingKind m_Kind = BindingKind::kEmpty;
    void* m_Object = nullptr;                      // bound object, or the stored callable
    std::array<unsigned char, kMethodBytes> m_Method{};  // function or member-function pointer bytes
    Invoker m_Invoke = nullptr;
    DelegateKey m_Key;                             // identity of a lambda binding
    std::shared_ptr<void> m_Callable;              // keeps a lambda or callable alive across copies
};

// Deduces the signature from a member function: MakeDelegate(this, &Panel::OnCount).
template <class T, class C, class R, class... Args>
Delegate<R(Args...)> MakeDelegate(T* object, R (C::*method)(Args...)) {
    return Delegate<R(Args...)>(object, method);
}
template <class T, class C, class R, class... Args>
Delegate<R(Args...)> MakeDelegate(const T* object, R (C::*method)(Args...) const) {
    return Delegate<R(Args...)>(object, method);
}

}  // namespace Engine
