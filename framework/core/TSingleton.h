#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"
#include "framework/core/ISingleton.h"
#include "framework/core/Log.h"

namespace Halvern {

// The process-wide instance of a plain manager class T (T derives TSingleton<T> and has a
// parameterless constructor that TSingleton<T> can reach). Created on first use, under a
// per-type re-entrant lock, with T's constructor followed by OnSingletonInit.
//
// Any thread may call S(). Other threads see the instance only once OnSingletonInit has
// finished; code that OnSingletonInit reaches on the creating thread gets the instance
// under construction. A constructor or OnSingletonInit that throws leaves no instance (the
// next S() tries again); the failure is logged and passed on to the caller.
//
// Instances live until the process ends and are never destroyed, not even at exit, so a
// manager never outlives one it uses. ResetInstance() replaces the instance (tests, a new
// game); the replaced one is kept alive too, since callers may still be inside it.
template <class T>
class TSingleton : public ISingleton {
public:
    // --- instance
    static T& S() {
        if (T* instance = s_Instance.load(std::memory_order_acquire)) return *instance;
        std::lock_guard<std::recursive_mutex> lock(Lock());
        if (T* instance = s_Instance.load(std::memory_order_relaxed)) return *instance;
        // Only the creating thread can hold the lock while an instance is being built.
        if (s_Constructing) return *s_Constructing;
        return Create();
    }
    // Replaces the instance by a freshly constructed and initialised one and returns it.
    // When that fails (logged, passed on) the current instance stays.
    static T& ResetInstance() {
        std::lock_guard<std::recursive_mutex> lock(Lock());
        return Create();
    }
    // True once an instance has finished its OnSingletonInit.
    [[nodiscard]] static bool HasInstance() { return s_Instance.load(std::memory_order_acquire) != nullptr; }

    void OnSingletonInit() override {}

protected:
    TSingleton() = default;

private:
    static T& Create() {
        T* const outer = s_Constructing;  // a ResetInstance reached from OnSingletonInit nests
        std::unique_ptr<T> fresh;
        try {
            fresh.reset(new T());
            s_Constructing = fresh.get();
            static_cast<ISingleton&>(*fresh).OnSingletonInit();
        } catch (const std::exception& e) {
            Fail(std::move(fresh), outer, &e);
            throw;
        } catch (...) {
            Fail(std::move(fresh), outer, nullptr);
            throw;
        }
        s_Constructing = outer;
        T* created = fresh.release();
        if (T* replaced = s_Instance.exchange(created, std::memory_order_acq_rel)) Keep(replaced);
        return *created;
    }

    static void Fail(std::unique_ptr<T> fresh, T* outer, const std::exception* e) {
        s_Constructing = outer;
        // Kept, not deleted: OnSingletonInit may already have handed `this` to others.
        if (fresh) Keep(fresh.release());
        const std::string context = "Singleton of " + Engine::TypeName<T>();
        if (e) {
            Log::e(*e, context);
        } else {
            Log::e(Engine::Exception("UnknownException", "creation failed"), context);
        }
    }

    // Instances that were replaced or failed to initialise; reachable for the whole run.
    static void Keep(T* instance) {
        static auto* s_Kept = new std::vector<T*>();
        s_Kept->push_back(instance);
    }

    // The per-type creation lock; made on first use, so S() works during static start-up too.
    static std::recursive_mutex& Lock() {
        static auto* s_Lock = new std::recursive_mutex();
        return *s_Lock;
    }

    static inline std::atomic<T*> s_Instance{nullptr};  // published after OnSingletonInit
    static inline T* s_Constructing = nullptr;          // being initialised; guarded by Lock()
};

}  // namespace Halvern
