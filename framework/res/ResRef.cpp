#include "framework/res/ResRef.h"

#include "framework/res/IRes.h"

#include <utility>

namespace Halvern {

ResRef::ResRef(IRes* res) {
    if (!res) return;
    res->AddRef();
    m_Res = res;
    m_Life = res->life();
}

ResRef::ResRef(ResRef&& other) noexcept
    : m_Res(std::exchange(other.m_Res, nullptr)), m_Life(std::exchange(other.m_Life, LifeWatch())) {}

ResRef& ResRef::operator=(ResRef&& other) noexcept {
    if (this != &other) {
        Reset();
        m_Res = std::exchange(other.m_Res, nullptr);
        m_Life = std::exchange(other.m_Life, LifeWatch());
    }
    return *this;
}

void ResRef::Reset() {
    IRes* res = Get();
    m_Res = nullptr;
    m_Life = LifeWatch();
    // Cleared first: giving the reference back may run code that looks at this handle.
    if (res) res->SubRef();
}

}  // namespace Halvern
