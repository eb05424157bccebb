/*
 * Counts references up and down and reports the drop to zero.
 */
#include "framework/res/RefCounter.h"

namespace Halvern {

void RefCounter::AddRef() { ++m_RefCount; }

void RefCounter::SubRef() {
    const int before = m_RefCount--;
    if (before == 1) OnZeroRef();
}

}  // namespace Halvern
