#pragma once

#include "framework/core/AbstractModule.h"

namespace Halvern {

// The game manager's guide module, added by the start process once the tables are read.
// StartGuide starts the guides when the application configuration switches them on; the
// guide's triggers and commands join it with the guide itself. Main thread.
class GuideModule : public AbstractModule {
public:
    void StartGuide();
    [[nodiscard]] bool isGuideStarted() const { return m_IsGuideStarted; }

private:
    bool m_IsGuideStarted = false;
};

}  // namespace Halvern
