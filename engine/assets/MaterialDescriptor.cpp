/*
 * Turns material JSON into a read-only asset. Each struct ties its JSON keys to its members, the
 * descriptor reader fills a Data through those tables, and Parse then checks the property names
 * before wrapping the result.
 */
#include "engine/assets/MaterialDescriptor.h"

#include "engine/assets/DescriptorReader.h"

namespace Engine {

void MaterialDescriptor::FloatValue::RegisterFields(StructFields<FloatValue>& fields) {
    fields.Field("name", &FloatValue::name).Field("value", &FloatValue::value);
}

void MaterialDescriptor::ColorValue::RegisterFields(StructFields<ColorValue>& fields) {
    fields.Field("name", &ColorValue::name).Field("value", &ColorValue::value);
}

void MaterialDescriptor::Data::RegisterFields(StructFields<Data>& fields) {
    fields.Field("shader", &Data::shader)
        .Field("renderQueue", &Data::renderQueue)
        .Field("floats", &Data::floats)
        .Field("colors", &Data::colors);
}

MaterialDescriptor::MaterialDescriptor(std::string path, Data data) : Asset(std::move(path)), m_Data(std::move(data)) {}

std::shared_ptr<const MaterialDescriptor> MaterialDescriptor::Parse(std::string path, std::string_view json,
                                                                    std::vector<TemplateProblem>& problems) {
    Data data;
    if (!ReadDescriptor(json, data, problems)) return nullptr;
    // Indices in the message count from 0, so a nameless second entry is reported as "floats[1]: a
    // property needs a name". The first nameless entry ends the parse, so a fault here means the
    // colours are not checked.
    for (std::size_t i = 0; i < data.floats.size(); ++i) {
        if (data.floats[i].name.empty()) {
            problems.push_back({true, "floats[" + std::to_string(i) + "]: a property needs a name"});
            return nullptr;
        }
    }
    for (std::size_t i = 0; i < data.colors.size(); ++i) {
        if (data.colors[i].name.empty()) {
            problems.push_back({true, "colors[" + std::to_string(i) + "]: a property needs a name"});
            return nullptr;
        }
    }
    return std::make_shared<const MaterialDescriptor>(std::move(path), std::move(data));
}

}  // namespace Engine
