#pragma once

#include "guide/core/ITrigger.h"

namespace Halvern {

// Always ready: reports at once when started.
class EmptyTrigger : public ITrigger {
public:
    [[nodiscard]] bool isReady() override { return true; }
    void SetParam(const GuideArgs& args) override { (void)args; }
    void Start(const Listener& listener) override;
    void Stop() override {}
};

}  // namespace Halvern
