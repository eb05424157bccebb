/*
 * Runs the files of a resource provider through the Resources parser and gathers what goes wrong
 * into a Report. Check covers each file of a known resource kind, while CheckRoots looks only at
 * templates that a caller's requirements name and tests their root components. Both work on shared
 * state: they install the given provider, silence the log echo, walk the file list, then put the
 * saved echo setting and provider back before returning.
 */
#include "engine/assets/TemplateChecker.h"

#include "engine/assets/ComponentType.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

#include <algorithm>
#include <map>

namespace Engine {

TemplateChecker::Report TemplateChecker::Check(std::shared_ptr<ResourceProvider> provider) {
    Report report;
    // Without a provider the report stays empty with all counts at zero, and Resources is left
    // untouched.
    if (!provider) return report;
    std::shared_ptr<ResourceProvider> previous = Resources::GetProvider();
    Resources::SetProvider(provider);
    // Nested templates load through Resources, which also logs their problems; every
    // file is reported once below, so the echo of those lines is held back meanwhile.
    bool wasEcho = LogSink::IsEcho();
    LogSink::SetEcho(false);
    std::map<std::string, std::string> ownerOfPath;  // resource path -> the file that claims it
    // The conditional yields the counter itself, not a copy, so one statement bumps whichever
    // count applies.
    auto add = [&report](bool isError, std::string text) {
        (isError ? report.errorCount : report.warningCount) += 1;
        report.problems.push_back(std::move(text));
    };
    for (const std::string& file : provider->List()) {
        std::string path;
        if (!Resources::GetKindOfFile(file, &path)) continue;
        // emplace keeps the first claimant, so a third file on the same path is also reported
        // against the first. This is only a warning, and the file is still read and parsed below.
        if (auto [it, isNew] = ownerOfPath.emplace(path, file); !isNew) {
            add(false, file + ": the resource path '" + path + "' is also " + it->second + "; a load of any kind finds only one");
        }
        std::string bytes;
        if (!provider->Read(file, bytes)) {
            add(true, file + ": could not be read");
            continue;
        }
        // Counted after the read, so an unreadable file adds an error but not to fileCount.
        ++report.fileCount;
        std::vector<TemplateProblem> problems;
        std::shared_ptr<const Asset> asset = Resources::ParseFile(file, std::move(bytes), problems);
        for (TemplateProblem& problem : problems) add(problem.isError, file + ": " + problem.text);
        // Catches a parse that yields nothing and gives no reason, which would otherwise leave no
        // trace in the report.
        if (!asset && problems.empty()) add(true, file + ": not loaded");
    }
    // Restores the saved setting rather than true, so a caller that had already silenced the echo
    // keeps it silent.
    LogSink::SetEcho(wasEcho);
    Resources::SetProvider(previous);
    return report;
}

namespace {

// The asset name of a file as bundles name their assets: no folders, no extension
// ("ui/MsgBoxPanel.json" -> "MsgBoxPanel").
std::string_view AssetNameOf(std::string_view file) {
    const std::size_t slash = file.find_last_of('/');
    if (slash != std::string_view::npos) file = file.substr(slash + 1);
    // Only the last extension goes: "a.b.json" gives "a.b". A leading dot starts no extension, so
    // ".json" stays whole.
    const std::size_t dot = file.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot);
}

bool Matches(const TemplateChecker::RootRequirement& requirement, std::string_view file, std::string_view path) {
    return requirement.isAssetName ? AssetNameOf(file) == requirement.path : path == requirement.path;
}

}  // namespace

TemplateChecker::Report TemplateChecker::CheckRoots(std::shared_ptr<ResourceProvider> provider,
                                                    std::span<const RootRequirement> requirements,
                                                    std::vector<bool>& found) {
    Report report;
    // Sized before the provider test, so the caller can index found by requirement even when there
    // is no provider.
    found.assign(requirements.size(), false);
    if (!provider) return report;
    std::shared_ptr<ResourceProvider> previous = Resources::GetProvider();
    Resources::SetProvider(provider);
    const bool wasEcho = LogSink::IsEcho();
    LogSink::SetEcho(false);
    for (const std::string& file : provider->List()) {
        std::string path;
        const std::type_info* kind = Resources::GetKindOfFile(file, &path);
        if (!kind || *kind != typeid(Template)) continue;
        for (std::size_t i = 0; i < requirements.size(); ++i) {
            const RootRequirement& requirement = requirements[i];
            // The first matching file settles a requirement; later files of the same asset name
            // are not examined for it. One file may still serve several requirements, and is then
            // parsed and counted once for each.
            if (found[i] || !Matches(requirement, file, path)) continue;
            // Set before loading, so a template that exists but is broken is reported here and not
            // taken by the caller as absent.
            found[i] = true;
            ++report.fileCount;
            std::string bytes;
            std::vector<TemplateProblem> problems;
            // A failed read and a failed parse both end as a null asset and share one error line.
            // The parser's own problem texts are not copied into this report; Check lists them.
            std::shared_ptr<const Asset> asset =
                provider->Read(file, bytes) ? Resources::ParseFile(file, std::move(bytes), problems) : nullptr;
            const auto* tmpl = dynamic_cast<const Template*>(asset.get());
            if (!tmpl) {
                ++report.errorCount;
                report.problems.push_back(file + ": " + requirement.what + ": the template does not load");
                continue;
            }
            const std::vector<TemplateComponent>& components = tmpl->GetRoot().components;
            // Compares exact types on the root node alone: a subclass of the required class does
            // not count, nor does a component on a child.
            const bool carries = std::any_of(components.begin(), components.end(), [&](const TemplateComponent& c) {
                return c.type && requirement.type && c.type->GetTypeInfo() == *requirement.type;
            });
            if (!carries) {
                ++report.errorCount;
                report.problems.push_back(file + ": " + requirement.what + ": the root carries no " +
                                          (requirement.type ? TypeName(*requirement.type) : std::string("component")) +
                                          " component");
            }
        }
    }
    LogSink::SetEcho(wasEcho);
    Resources::SetProvider(previous);
    return report;
}

}  // namespace Engine
