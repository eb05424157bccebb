#pragma once

#include "engine/base/TypeName.h"
#include "framework/core/AbstractModule.h"
#include "guide/core/GuideMgr.h"

#include <string>
#include <vector>

namespace Halvern {

// Classes joined to a guide registry in the order listed.
template <class... T>
struct GuideTriggerList {
    static void Register() { (GuideMgr::RegisterGuideTrigger<T>(), ...); }
    [[nodiscard]] static std::vector<std::string> Names() { return {Engine::TypeName<T>()...}; }
};
template <class... T>
struct GuideCommandList {
    static void Register() { (GuideMgr::RegisterGuideCommand<T>(), ...); }
    [[nodiscard]] static std::vector<std::string> Names() { return {Engine::TypeName<T>()...}; }
};

// The game manager's guide module, added by the start process once the tables are read.
// When gameplay starts, StartGuide joins the game's trigger and command classes to the
// guide's registries, in the order of the lists below; once the player's record is loaded,
// StartGuideTrack tracks the unfinished guides (their triggers read the record). With the
// application configuration's guide switch off neither does anything. Main thread.
class GuideModule : public AbstractModule {
public:
    // Once per module; the guide switch is read at the call.
    void StartGuide();
    [[nodiscard]] bool isGuideStarted() const { return m_IsGuideStarted; }
    // Once, after StartGuide registered the classes; nothing before it or with the switch off.
    void StartGuideTrack();
    [[nodiscard]] bool isTracking() const { return m_IsTracking; }

    // The game's trigger classes, then its command classes, in registration order.
    [[nodiscard]] static std::vector<std::string> CustomTriggerNames();
    [[nodiscard]] static std::vector<std::string> CustomCommandNames();

private:
    static void InitCustomTrigger();
    static void InitCustomCommand();

    bool m_IsGuideStarted = false;
    bool m_IsTracking = false;
};

}  // namespace Halvern
