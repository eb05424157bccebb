/*
 * Keeps one table of registered orders, keyed by exact type and shared by the whole program.
 */
#include "engine/scene/ExecutionOrder.h"

#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

std::unordered_map<std::type_index, int>& Orders() {
    static std::unordered_map<std::type_index, int> orders;
    return orders;
}

}  // namespace

void ExecutionOrder::Set(const std::type_info& type, int order) { Orders()[std::type_index(type)] = order; }

void ExecutionOrder::Clear(const std::type_info& type) { Orders().erase(std::type_index(type)); }

int ExecutionOrder::Resolve(const std::type_info& type, int defaultOrder) {
    const auto& orders = Orders();
    if (orders.empty()) return defaultOrder;
    // No base class is searched: an order registered for a base isn't found for its subclass,
    // which gets defaultOrder.
    auto it = orders.find(std::type_index(type));
    return it == orders.end() ? defaultOrder : it->second;
}

}  // namespace Engine
