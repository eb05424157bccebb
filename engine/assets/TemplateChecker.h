#pragma once

#include "engine/assets/ResourceProvider.h"

#include <memory>
#include <span>
#include <string>
#include <typeinfo>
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

    // A template that must carry a component of a registered class at its root (a declared
    // panel and its class).
    struct RootRequirement {
        std::string what;             // who asks, for the report ("panel MsgBoxPanel (100003)")
        std::string path;             // resource path ("UI/Panels/LogoPanel/LogoPanel") or asset name
        bool isAssetName = false;     // path is a bare asset name: any file of that name matches
        const std::type_info* type = nullptr;
    };
    // Looks for each requirement's template among the provider's files and reports an error
    // for each one found whose root lacks a component of exactly that class (or that does not
    // load). found[i] is set for each requirement whose template this provider holds, so a
    // caller checking several providers can report the ones found in none.
    static Report CheckRoots(std::shared_ptr<ResourceProvider> provider, std::span<const RootRequirement> requirements,
                             std::vector<bool>& found);
};

}  // namespace Engine
