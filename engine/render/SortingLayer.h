#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The registry of sorting layers renderers draw in: each layer has a name, a stable
// id and a place in the drawing order (its value; higher draws on top). "Default"
// (id 0) always exists and starts at value 0. Layers are added on top of the
// others. Survives world resets; main thread only.
class SortingLayer {
public:
    static constexpr int kDefaultId = 0;
    static constexpr std::string_view kDefaultName = "Default";

    struct Layer {
        int id = kDefaultId;
        std::string name;
    };

    // --- registry
    // Adds a layer on top and returns its id; a name already there returns the existing id.
    static int Add(std::string_view name);
    // Layers from the bottom (drawn first) to the top.
    [[nodiscard]] static std::vector<Layer> GetLayers();

    // --- lookups
    // The id of a named layer, or -1 (and no log) when there is none.
    [[nodiscard]] static int NameToId(std::string_view name);
    // The name of a layer id, or "" when there is none.
    [[nodiscard]] static std::string IdToName(int id);
    [[nodiscard]] static bool IsValid(int id);
    // Place in the drawing order (0 for the bottom layer); layers that do not exist count as Default.
    [[nodiscard]] static int GetLayerValueFromId(int id);
    [[nodiscard]] static int GetLayerValueFromName(std::string_view name);

    // --- tests
    static void ResetForTest();  // back to "Default" alone
};

}  // namespace Engine
