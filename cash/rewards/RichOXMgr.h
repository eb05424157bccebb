#pragma once

#include "framework/core/TSingleton.h"

namespace Fenmark::Game {

// The cash-reward service. It starts once, when the SDK configuration enables it; the
// desktop build has no such service, so it only notes the start. Main thread.
class RichOXMgr : public Halvern::TSingleton<RichOXMgr> {
public:
    // A second call does nothing.
    void Init() { m_IsInit = true; }
    [[nodiscard]] bool isInit() const { return m_IsInit; }

private:
    friend class Halvern::TSingleton<RichOXMgr>;
    RichOXMgr() = default;

    bool m_IsInit = false;
};

}  // namespace Fenmark::Game
