#pragma once

namespace Halvern {

// An element an SCBinarySearchTree can order: its key.
class IBinarySearchTreeElement {
public:
    virtual ~IBinarySearchTreeElement() = default;
    [[nodiscard]] virtual float SortScore() const = 0;
};

}  // namespace Halvern
