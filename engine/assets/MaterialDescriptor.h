#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/FieldBuilder.h"
#include "engine/assets/FieldReader.h"
#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A material as authored: its shader's name and the starting values of its
// properties. Renderers take a live material made from it (Material::FromAsset).
// Loaded from "<path>.material.json":
//   { "shader": "Halvern/CircleWipe", "renderQueue": 3000,
//     "floats": [ { "name": "_Radium", "value": 0.5 } ],
//     "colors": [ { "name": "_Color", "value": "#FFFFFF" } ] }
class MaterialDescriptor final : public Asset {
public:
    struct FloatValue {
        std::string name;
        float value = 0.f;
        static void RegisterFields(StructFields<FloatValue>& fields);
    };
    struct ColorValue {
        std::string name;
        Color value = Color::White();
        static void RegisterFields(StructFields<ColorValue>& fields);
    };
    struct Data {
        std::string shader;
        int renderQueue = 2000;
        std::vector<FloatValue> floats;
        std::vector<ColorValue> colors;
        static void RegisterFields(StructFields<Data>& fields);
    };

    static std::shared_ptr<const MaterialDescriptor> Parse(std::string path, std::string_view json,
                                                           std::vector<TemplateProblem>& problems);

    [[nodiscard]] const Data& GetData() const { return m_Data; }

    MaterialDescriptor(std::string path, Data data);

private:
    Data m_Data;
};

}  // namespace Engine
