#pragma once

namespace Halvern {

// A forward walk over a container: HasNext tells whether Next has an element
// left; Next returns it and advances. The container must not change while a
// walk is running.
template <typename T>
class Iterator {
public:
    virtual ~Iterator() = default;
    [[nodiscard]] virtual bool HasNext() const = 0;
    // The next element; the default value of T once the walk is over.
    virtual T Next() = 0;
};

}  // namespace Halvern
