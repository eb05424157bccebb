#pragma once

#include <functional>

namespace Halvern {

// Visits the elements of a list from head to tail.
template <typename T>
class IListVisitor {
public:
    virtual ~IListVisitor() = default;
    virtual void Visit(const T& data) = 0;
};

// The callback form of a list visitor.
template <typename T>
using ListVisitorDelegate = std::function<void(const T&)>;

}  // namespace Halvern
