#pragma once

#include "engine/assets/FieldBuilder.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/PlainFieldReader.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Reads a small JSON descriptor (sprite set, audio clip, model, particles) into a
// struct that registers its fields; keys it does not know are errors. False when
// anything is an error; problems are appended either way.
template <FieldStruct S>
bool ReadDescriptor(std::string_view json, S& out, std::vector<TemplateProblem>& problems) {
    TemplateValue root;
    std::string error;
    if (!ParseJsonText(json, root, error)) {
        problems.push_back({true, "malformed JSON: " + error});
        return false;
    }
    PlainFieldReader reader;
    FieldTraits<S>::Read(root, out, reader);
    bool isOk = !reader.HasErrors();
    reader.TakeProblems(problems);
    return isOk;
}

}  // namespace Engine
