#pragma once

#include "engine/assets/ResourceProvider.h"

#include <memory>
#include <vector>

namespace Engine {

// Several providers seen as one: a file comes from the first layer that has it, so a
// folder of level files or a test's own files can sit over the package or data/Resources.
// The layers are shared, read-only; main thread only.
class LayeredResourceProvider final : public ResourceProvider {
public:
    // Top layer first; null layers are left out.
    explicit LayeredResourceProvider(std::vector<std::shared_ptr<const ResourceProvider>> layers);

    [[nodiscard]] bool Exists(std::string_view file) const override;
    bool Read(std::string_view file, std::string& out) const override;
    // Every file of every layer, each once, sorted.
    [[nodiscard]] std::vector<std::string> List() const override;
    // "folder A over folder B".
    [[nodiscard]] std::string Describe() const override;

private:
    std::vector<std::shared_ptr<const ResourceProvider>> m_Layers;  // top first
};

}  // namespace Engine
