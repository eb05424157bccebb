#pragma once

#include <typeinfo>

namespace Engine {

// Per-class execution order of behaviours: lower numbers run first in the start,
// update and late update passes and receive application notifications first. A
// class's order is its registered value, else its `kExecutionOrder` constant
// (Behaviour's is 0). Registrations apply to behaviours created afterwards and
// outlive World::Reset. Main thread only.
class ExecutionOrder {
public:
    template <class T>
    static void Set(int order) { Set(typeid(T), order); }
    template <class T>
    static void Clear() { Clear(typeid(T)); }
    template <class T>
    [[nodiscard]] static int Of() { return Resolve(typeid(T), T::kExecutionOrder); }

    static void Set(const std::type_info& type, int order);
    static void Clear(const std::type_info& type);
    // The registered order of the exact type, else defaultOrder.
    [[nodiscard]] static int Resolve(const std::type_info& type, int defaultOrder);
};

}  // namespace Engine
