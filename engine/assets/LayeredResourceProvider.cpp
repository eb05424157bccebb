/*
 * Stacks several resource sources and asks them in order from the top. Lookups and reads stop at
 * the first layer that has the file, while the listing merges the names from all layers.
 */
#include "engine/assets/LayeredResourceProvider.h"

#include <algorithm>

namespace Engine {

LayeredResourceProvider::LayeredResourceProvider(std::vector<std::shared_ptr<const ResourceProvider>> layers) {
    for (auto& layer : layers) {
        if (layer) m_Layers.push_back(std::move(layer));
    }
}

bool LayeredResourceProvider::Exists(std::string_view file) const {
    return std::any_of(m_Layers.begin(), m_Layers.end(), [file](const auto& layer) { return layer->Exists(file); });
}

bool LayeredResourceProvider::Read(std::string_view file, std::string& out) const {
    for (const auto& layer : m_Layers) {
        // The first layer that has the file decides the result: if its read fails, lower layers
        // are not tried.
        if (layer->Exists(file)) return layer->Read(file, out);
    }
    return false;
}

std::vector<std::string> LayeredResourceProvider::List() const {
    std::vector<std::string> files;
    for (const auto& layer : m_Layers) {
        std::vector<std::string> own = layer->List();
        files.insert(files.end(), own.begin(), own.end());
    }
    // unique removes only neighbouring duplicates, so the sort has to come first.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

std::string LayeredResourceProvider::Describe() const {
    std::string text;
    for (const auto& layer : m_Layers) {
        if (!text.empty()) text += " over ";
        text += layer->Describe();
    }
    return text.empty() ? "no resources" : text;
}

}  // namespace Engine
