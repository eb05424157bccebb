#pragma once

#include "guide/core/AbstractGuideCommand.h"

#include <string>

namespace Halvern {

// Opens a panel named by its id (items: the panel-id enumeration's full name, the member
// name) without arguments, then ends its step at once, inside the step's start; a name that
// does not resolve opens nothing and still ends the step.
class OpenPanelCommand : public AbstractGuideCommand {
public:
    void SetParam(const GuideArgs& args) override;
    [[nodiscard]] int uiID() const { return m_UIID; }

protected:
    void OnStart() override;
    // Opens on the Auto layer.
    virtual void Open(int uiID);

private:
    std::string m_TypeName;
    std::string m_EnumName;
    int m_UIID = -1;
};

// The same on the Top layer.
class OpenTopPanelCommand : public OpenPanelCommand {
protected:
    void Open(int uiID) override;
};

}  // namespace Halvern
