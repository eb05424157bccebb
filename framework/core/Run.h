#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"

namespace Halvern {

// The framework's callback type: a list of callbacks with no result, run in the order
// they were combined. Run<> takes no argument, Run<T> one, Run<T1, T2> two.
//
// Identity: a Run made from a member function is equal to every other Run made from the
// same object and member function, and one made from a plain function to every other made
// from that function, so a listener can be removed again without keeping the Run it was
// added with. A Run made from any other callable (a lambda) is the same callback as its
// copies only.
//
// A value type; not thread-safe (owners that take callbacks from several threads lock).
template <class... Args>
class Run {
public:
    using Function = std::function<void(Args...)>;

    Run() = default;
    Run(std::nullptr_t) {}  // NOLINT: a missing callback, as in `Run<> r = nullptr;`

    // A plain function; equal to every other Run of the same function.
    Run(void (*function)(Args...)) {  // NOLINT: implicit, callbacks are passed by function name
        if (function == nullptr) return;
        Entry e;
        e.call = std::make_shared<const Function>(function);
        e.SetKey(nullptr, function);
        m_List.push_back(std::move(e));
    }

    // A lambda or other callable object; a new callback each time.
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Run> && !std::is_pointer_v<std::decay_t<F>> &&
                 !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
                 std::is_invocable_v<std::decay_t<F>&, Args&...>)
    Run(F&& callable) {  // NOLINT: implicit, so a lambda can be passed where a Run is asked for
        Entry e;
        e.call = std::make_shared<const Function>(std::forward<F>(callable));
        m_List.push_back(std::move(e));
    }

    // A member function of an object the caller keeps alive while the Run may be called.
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    Run(T* target, void (C::*method)(Args...)) {
        Add(static_cast<C*>(target), method);
    }
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    Run(const T* target, void (C::*method)(Args...) const) {
        Add(static_cast<const C*>(target), method);
    }

    // --- state
    [[nodiscard]] bool IsEmpty() const { return m_List.empty(); }
    explicit operator bool() const { return !m_List.empty(); }
    [[nodiscard]] int Count() const { return static_cast<int>(m_List.size()); }
    // Each callback as a Run of its own, in calling order.
    [[nodiscard]] std::vector<Run> GetInvocationList() const {
        std::vector<Run> list;
        list.reserve(m_List.size());
        for (const Entry& e : m_List) list.push_back(Run(e));
        return list;
    }

    // --- calling
    // Calls every callback in order; a failure stops the rest. Calling a missing (empty)
    // callback throws NullReferenceException, which the guards log like any failure.
    // Callbacks that change this Run while it runs do not change the current call.
    void operator()(Args... args) const {
        if (m_List.empty()) throw Engine::NullReferenceException("callback is null");
        if (m_List.size() == 1) {
            std::shared_ptr<const Function> call = m_List.front().call;
            (*call)(args...);
            return;
        }
        const std::vector<Entry> snapshot = m_List;
        for (const Entry& e : snapshot) (*e.call)(args...);
    }
    void Invoke(Args... args) const { (*this)(args...); }

    // --- combining
    // Appends the callbacks of `other`.
    Run& operator+=(const Run& other) {
        m_List.insert(m_List.end(), other.m_List.begin(), other.m_List.end());
        return *this;
    }
    // Takes out the last occurrence of `other`'s callbacks as a whole (in order); nothing
    // when they do not occur.
    Run& operator-=(const Run& other) {
        const std::size_t n = other.m_List.size();
        if (n == 0 || n > m_List.size()) return *this;
        for (std::size_t start = m_List.size() - n + 1; start-- > 0;) {
            bool match = true;
            for (std::size_t i = 0; i < n && match; ++i) match = m_List[start + i].SameAs(other.m_List[i]);
            if (match) {
                m_List.erase(m_List.begin() + static_cast<std::ptrdiff_t>(start),
                             m_List.begin() + static_cast<std::ptrdiff_t>(start + n));
                break;
            }
        }
        return *this;
    }
    friend Run operator+(Run a, const Run& b) { return a += b; }
    friend Run operator-(Run a, const Run& b) { return a -= b; }

    // Same callbacks in the same order.
    friend bool operator==(const Run& a, const Run& b) {
        if (a.m_List.size() != b.m_List.size()) return false;
        for (std::size_t i = 0; i < a.m_List.size(); ++i) {
            if (!a.m_List[i].SameAs(b.m_List[i])) return false;
        }
        return true;
    }
    friend bool operator==(const Run& a, std::nullptr_t) { return a.IsEmpty(); }

private:
    // Room for any member-function pointer of the common ABIs (two words).
    static constexpr std::size_t kKeySize = 2 * sizeof(void*) + sizeof(std::ptrdiff_t);

    struct Entry {
        std::shared_ptr<const Function> call;
        const void* target = nullptr;              // bound object; nullptr for a plain function
        const std::type_info* keyType = nullptr;   // type of the function pointer; nullptr: identity is `call`
        std::array<unsigned char, kKeySize> key{}; // bytes of the function pointer

        template <class P>
        void SetKey(const void* object, P pointer) {
            static_assert(sizeof(P) <= kKeySize, "function pointer too large for its identity key");
            target = object;
            keyType = &typeid(P);
            std::memcpy(key.data(), &pointer, sizeof(P));
        }
        [[nodiscard]] bool SameAs(const Entry& o) const {
            if (keyType == nullptr || o.keyType == nullptr) return call == o.call;
            return *keyType == *o.keyType && target == o.target && key == o.key;
        }
    };

    explicit Run(const Entry& e) : m_List{e} {}

    template <class C, class M>
    void Add(C* target, M method) {
        if (target == nullptr || method == nullptr) {
            throw Engine::ArgumentException("callback needs an object and a member function");
        }
        Entry e;
        e.call = std::make_shared<const Function>([target, method](Args... args) { (target->*method)(args...); });
        // The object's own address, so a pointer to a base and one to the class compare equal.
        e.SetKey(ObjectAddress(target), method);
        m_List.push_back(std::move(e));
    }

    template <class C>
    static const void* ObjectAddress(C* p) {
        if constexpr (std::is_polymorphic_v<C>) {
            return dynamic_cast<const void*>(p);
        } else {
            return static_cast<const void*>(p);
        }
    }

    std::vector<Entry> m_List;  // calling order
};

}  // namespace Halvern
