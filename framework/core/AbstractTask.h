#pragma once

#include "framework/core/IThreadTask.h"

namespace Halvern {

// Base of the framework's tasks: finishes at its first execution and hands over nothing.
class AbstractTask : public IThreadTask {
public:
    bool Execute() override { return true; }
    void ProcessResult() override {}
};

}  // namespace Halvern
