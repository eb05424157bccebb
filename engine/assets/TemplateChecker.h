#pragma once

#include "engine/assets/ResourceProvider.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Loads every template and descriptor a resource provider holds and reports what
// is wrong with each: unknown component types and fields, references that do not
// resolve, values of the wrong kind, missing nested templates and sprites,
// malformed JSON, and two files claiming one resource path. Run by the build over
// data/ (tools/template_check) with every layer's components registered. Uses
// Resources with the given provider for the run and puts the previous provider
// back afterwards. Main thread only.
class TemplateChecker {
public:
    struct Report {
        int fileCount = 0;                  // templates and descriptors looked at
        int errorCount = 0;
        int warningCount = 0;
        std::vector<std::string> problems;  // "UI/Panels/X.json: X/Box/Title: component 'Txt' is not registered"
        [[nodiscard]] bool IsClean() const { return errorCount == 0 && warningCount == 0; }
    };

    static Report Check(std::shared_ptr<ResourceProvider> provider);
};

}  // namespace Engine
