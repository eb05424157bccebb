#pragma once

#include "framework/core/OnEvent.h"
#include "guide/core/ITrigger.h"

#include <string>

namespace Halvern {

// Ready for good once a named event id has been sent while started (items: the event-id
// enumeration's full name, the member name). An event sent before the start is missed.
class EventTrigger : public ITrigger {
public:
    EventTrigger() = default;
    ~EventTrigger() override;

    [[nodiscard]] bool isReady() override { return m_IsReady; }
    void SetParam(const GuideArgs& args) override;
    void Start(const Listener& listener) override;
    void Stop() override;
    [[nodiscard]] int eventID() const { return m_EventID; }

private:
    void HandleEvent(int key, const EventParam& param);

    std::string m_TypeName;
    std::string m_EnumName;
    bool m_IsReady = false;   // stays true once seen, through Stop and later starts
    int m_EventID = -1;       // -1 while unresolved
    Listener m_Listener;
    bool m_IsRegistered = false;
};

}  // namespace Halvern
