#pragma once

#include "engine/assets/FieldReader.h"

namespace Engine {

// Reads values that hold no references (descriptors, sprite sets): a reference
// names nothing, so its field fails.
class PlainFieldReader final : public FieldReader {
public:
    [[nodiscard]] bool IsChecking() const override { return false; }
    [[nodiscard]] Object* Resolve(const TemplateReference&) const override { return nullptr; }
};

}  // namespace Engine
