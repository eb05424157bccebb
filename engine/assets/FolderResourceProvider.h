#pragma once

#include "engine/assets/ResourceProvider.h"

#include <string>

namespace Engine {

// Built-in resources read straight from a folder on disk (data/Resources while
// the game is developed, a temporary folder in tests).
class FolderResourceProvider final : public ResourceProvider {
public:
    explicit FolderResourceProvider(std::string root);

    [[nodiscard]] bool Exists(std::string_view file) const override;
    bool Read(std::string_view file, std::string& out) const override;
    [[nodiscard]] std::vector<std::string> List() const override;
    [[nodiscard]] std::string Describe() const override;
    [[nodiscard]] const std::string& GetRoot() const { return m_Root; }

private:
    [[nodiscard]] std::string FullPath(std::string_view file) const;

    std::string m_Root;  // without a trailing "/"
};

}  // namespace Engine
