#include "engine/assets/TemplateChecker.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

#include <map>

namespace Engine {

TemplateChecker::Report TemplateChecker::Check(std::shared_ptr<ResourceProvider> provider) {
    Report report;
    if (!provider) return report;
    std::shared_ptr<ResourceProvider> previous = Resources::GetProvider();
    Resources::SetProvider(provider);
    // Nested templates load through Resources, which also logs their problems; every
    // file is reported once below, so the echo of those lines is held back meanwhile.
    bool wasEcho = LogSink::IsEcho();
    LogSink::SetEcho(false);
    std::map<std::string, std::string> ownerOfPath;  // resource path -> the file that claims it
    auto add = [&report](bool isError, std::string text) {
        (isError ? report.errorCount : report.warningCount) += 1;
        report.problems.push_back(std::move(text));
    };
    for (const std::string& file : provider->List()) {
        std::string path;
        if (!Resources::GetKindOfFile(file, &path)) continue;
        if (auto [it, isNew] = ownerOfPath.emplace(path, file); !isNew) {
            add(false, file + ": the resource path '" + path + "' is also " + it->second + "; a load of any kind finds only one");
        }
        std::string bytes;
        if (!provider->Read(file, bytes)) {
            add(true, file + ": could not be read");
            continue;
        }
        ++report.fileCount;
        std::vector<TemplateProblem> problems;
        std::shared_ptr<const Asset> asset = Resources::ParseFile(file, std::move(bytes), problems);
        for (TemplateProblem& problem : problems) add(problem.isError, file + ": " + problem.text);
        if (!asset && problems.empty()) add(true, file + ": not loaded");
    }
    LogSink::SetEcho(wasEcho);
    Resources::SetProvider(previous);
    return report;
}

}  // namespace Engine
