#pragma once

#include "framework/res/IRes.h"

#include <cstddef>
#include <vector>

namespace Halvern {

// An ordered multicast slot of resource listeners that is told once and then emptied.
// Every listener is called inside its own guard. A listener removed while the slot is being
// told (a loader recycled by an earlier listener) is not called any more; listeners added
// meanwhile wait for the next time. Main thread only.
class ResListenerSlot {
public:
    ResListenerSlot() = default;
    ResListenerSlot(const ResListenerSlot&) = delete;
    ResListenerSlot& operator=(const ResListenerSlot&) = delete;

    void Add(const ResListener& listener);
    // Removes one occurrence (the last added); true when one was found.
    bool Remove(const ResListener& listener);
    void Clear();
    [[nodiscard]] bool IsEmpty() const { return m_List.empty(); }
    [[nodiscard]] int Count() const { return static_cast<int>(m_List.size()); }

    // Empties the slot, then calls what it held in order.
    void FireAndClear(bool success, IRes* res);

private:
    struct Firing {
        std::vector<ResListener> list;
        std::size_t next = 0;       // first listener not yet called
        Firing* outer = nullptr;    // a firing of this slot further up the stack
    };

    std::vector<ResListener> m_List;  // in the order added
    Firing* m_Firing = nullptr;       // innermost firing under way, or null
};

}  // namespace Halvern
