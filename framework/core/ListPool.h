#pragma once

#include <memory>
#include <vector>

namespace Halvern {

// Class-wide cache of temporary lists (mesh vertices of the UI effects), without a limit.
// Each list is recycled once; the pool keeps its capacity for the next user. Main thread only.
template <class T>
class ListPool {
public:
    using List = std::vector<T>;

    // A cached list (empty, capacity kept), else a new empty one.
    [[nodiscard]] static std::unique_ptr<List> Allocate() {
        auto& stack = CacheStack();
        if (stack.empty()) return std::make_unique<List>();
        std::unique_ptr<List> list = std::move(stack.back());
        stack.pop_back();
        return list;
    }

    // Empties the list and caches it; a missing list is ignored.
    static void Recycle(std::unique_ptr<List> list) {
        if (!list) return;
        list->clear();
        CacheStack().push_back(std::move(list));
    }

    [[nodiscard]] static int currentCount() { return static_cast<int>(CacheStack().size()); }

private:
    static std::vector<std::unique_ptr<List>>& CacheStack() {
        static std::vector<std::unique_ptr<List>> s_CacheStack;
        return s_CacheStack;
    }
};

}  // namespace Halvern
