#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Base of everything loaded from the built-in resources: templates, text assets,
// sprite sets, audio clips, model and particle descriptors. Immutable once loaded
// and shared (std::shared_ptr<const T>) between everyone who loaded it; the
// resource cache keeps it until UnloadUnusedAssets finds nobody else holding it.
class Asset {
public:
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    // The resource path it was loaded from, without "Resources/" and without the
    // file's extension ("UI/Panels/MsgBoxPanel").
    [[nodiscard]] const std::string& GetPath() const { return m_Path; }
    // The last part of the path ("MsgBoxPanel").
    [[nodiscard]] std::string_view GetName() const;

protected:
    explicit Asset(std::string path) : m_Path(std::move(path)) {}

private:
    std::string m_Path;
};

}  // namespace Engine
