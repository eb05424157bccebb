#pragma once

#include "guide/core/PanelUpdateTrigger.h"

#include <array>

namespace Halvern {

// Ready while a named panel (its short registry name) is the topmost open panel, looking
// past the guide's own hand and highlight panels.
class TopPanelTrigger : public PanelUpdateTrigger {
public:
    [[nodiscard]] bool isReady() override;
    void SetParam(const GuideArgs& args) override;
    void Start(const Listener& listener) override;
    [[nodiscard]] int uiID() const { return m_UIID; }

private:
    int m_UIID = -1;
    // The guide hand and highlight mask panels' ids, filled at the first start (again while
    // one of them is not registered yet).
    static inline std::array<int, 2> m_BlackList{-1, -1};
};

}  // namespace Halvern
