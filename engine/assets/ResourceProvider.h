#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Where the built-in resources come from: the data folder during development,
// the application package once it is built. Paths are relative to the resource
// root, "/"-separated, with their file extension ("UI/UIRoot.json"); Resources
// has checked them before they arrive here. Implementations are read-only and
// may be called from the main thread only.
class ResourceProvider {
public:
    virtual ~ResourceProvider() = default;

    [[nodiscard]] virtual bool Exists(std::string_view file) const = 0;
    // The whole file; false when it is missing or unreadable.
    virtual bool Read(std::string_view file, std::string& out) const = 0;
    // Every file under the root, relative and sorted (the template checker walks them).
    [[nodiscard]] virtual std::vector<std::string> List() const = 0;
    // For log lines: "folder /work/main/data/Resources".
    [[nodiscard]] virtual std::string Describe() const = 0;
};

}  // namespace Engine
