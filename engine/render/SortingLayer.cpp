/*
 * Keeps one process-wide list of layers in which the index is the drawing order and the id is a
 * separate, stable number. Additions append to the list, and lookups scan it from the bottom.
 * Value lookups fall back to the Default layer, so a stale id or unknown name still sorts
 * somewhere.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace Engine {
namespace {

// Seeded with Default under id 0, which is why the counter starts at 1.
struct Registry {
    std::vector<SortingLayer::Layer> layers{{SortingLayer::kDefaultId, std::string(SortingLayer::kDefaultName)}};
    int nextId = 1;
};

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

int SortingLayer::Add(std::string_view name) {
    int existing = NameToId(name);
    if (existing >= 0) return existing;
    Registry& r = State();
    // In a fresh registry the first added layer gets id 1 and value 1.
    int id = r.nextId++;
    r.layers.push_back(Layer{id, std::string(name)});
    return id;
}

std::vector<SortingLayer::Layer> SortingLayer::GetLayers() { return State().layers; }

int SortingLayer::NameToId(std::string_view name) {
    for (const Layer& l : State().layers) {
        if (l.name == name) return l.id;
    }
    return -1;
}

std::string SortingLayer::IdToName(int id) {
    for (const Layer& l : State().layers) {
        if (l.id == id) return l.name;
    }
    return {};
}

bool SortingLayer::IsValid(int id) {
    const auto& layers = State().layers;
    return std::any_of(layers.begin(), layers.end(), [id](const Layer& l) { return l.id == id; });
}

int SortingLayer::GetLayerValueFromId(int id) {
    const auto& layers = State().layers;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].id == id) return static_cast<int>(i);
    }
    // Recurses only once, because the seeded Default entry is found.
    return GetLayerValueFromId(kDefaultId);
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    int id = NameToId(name);
    return GetLayerValueFromId(id < 0 ? kDefaultId : id);
}

// Ids restart at 1 too, so an id kept from before may later name another layer.
void SortingLayer::ResetForTest() { State() = Registry{}; }

}  // namespace Engine
