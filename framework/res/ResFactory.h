#pragma once

#include "framework/res/IRes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Halvern {

// Makes the resource object for a name. Names listed in the asset-bundle index become
// bundle, bundle-asset or scene resources; any other name goes to the creator registered
// for its prefix, the last registered first. The framework registers "Resources/",
// "NetImage:", "NetText:" and "HotUpdateRes:" when the factory is first used; other kinds
// register theirs ("LocalMusic:", "FBPhoto:") with RegisterResCreate. Static; main thread
// only.
class ResFactory {
public:
    using ResCreator = std::function<std::unique_ptr<IRes>(const std::string& name)>;

    class IResCreatorWrap {
    public:
        virtual ~IResCreatorWrap() = default;
        [[nodiscard]] virtual bool CheckResType(const std::string& name) const = 0;
        [[nodiscard]] virtual std::unique_ptr<IRes> CreateRes(const std::string& name) const = 0;
    };

    // A creator for every name that starts with m_Key.
    class ResCreatorWrap : public IResCreatorWrap {
    public:
        ResCreatorWrap(std::string key, ResCreator creator) : m_Key(std::move(key)), m_Creator(std::move(creator)) {}
        [[nodiscard]] bool CheckResType(const std::string& name) const override;
        [[nodiscard]] std::unique_ptr<IRes> CreateRes(const std::string& name) const override;
        [[nodiscard]] const std::string& key() const { return m_Key; }

    private:
        std::string m_Key;
        ResCreator m_Creator;
    };

    // Names that the asset-bundle index lists, by the index's asset type.
    class AssetResCreatorWrap : public IResCreatorWrap {
    public:
        [[nodiscard]] bool CheckResType(const std::string& name) const override;
        [[nodiscard]] std::unique_ptr<IRes> CreateRes(const std::string& name) const override;
    };

    ResFactory() = default;

    // --- creation
    [[nodiscard]] static std::unique_ptr<IRes> Create(const std::string& name);
    // By eResType value; another value is an error.
    [[nodiscard]] static std::unique_ptr<IRes> Create(const std::string& name, short assetType);

    // --- registration
    static void RegisterResCreate(const std::string& key, ResCreator creator);
    static void RegisterResCreateWarp(std::unique_ptr<IResCreatorWrap> wrap);
    // Takes out the creators of that key (tests, an adapter that shuts down).
    static void UnRegisterResCreate(const std::string& key);

private:
    struct Registry {
        std::vector<std::unique_ptr<IResCreatorWrap>> creators;  // in registration order
        AssetResCreatorWrap assetResCreator;
    };
    static Registry& GetRegistry();
    static void Initialise(Registry& registry);
};

}  // namespace Halvern
