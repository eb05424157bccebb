#pragma once

#include <fstream>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/setup/EngineSetup.h"
#include "framework/data/ProjectPathConfig.h"
#include "framework/ui/FrameworkUiComponents.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIMgr.h"
#include "tests/framework/res/ResTestFixture.h"
#include "tests/framework/ui/UIFixture.h"

namespace UITest {

// The UI manager over an application package holding the shipped UI bundle
// ("ui/common.ab" with the mask panel), its index read as at start-up, and built-in
// resources (the shipped UI root and project configuration) in a folder of the test.
class BundleFixture : public ResTesting::ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        WriteBuiltIn("UI/UIRoot.json", Shipped("Resources/UI/UIRoot.json"));
        WriteBuiltIn("Config/ProjectConfig.txt", Shipped("Resources/Config/ProjectConfig.txt"));
        std::vector<PackageTest::ZipEntry> entries;
        AddBundlesToPackage(entries, "ui",
                            {ResTesting::TestBundle{"ui/common.ab", {}, {{"MaskPanel.json", Shipped("bundles/ui/common/MaskPanel.json")}}}});
        WritePackage(entries);
        ReloadIndex();
        Halvern::ProjectPathConfig::Reset();
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        Engine::RegisterAllEngineComponents(registry);
        Halvern::RegisterFrameworkUiComponents(registry);
        registry.Register<RecordingPanel>();
        Halvern::UIDataTable::ResetForTest();
        Halvern::PanelData::SetPrefixPath("Resources/UI/Panels/{0}");
        HookLog().clear();
        Log().Clear();  // the fixture's start without a package logs on purpose
    }
    void TearDown() override {
        ResTest::TearDown();
        HookLog().clear();
        Halvern::UIDataTable::ResetForTest();
        Halvern::PanelData::SetPrefixPath({});
        Halvern::ProjectPathConfig::Reset();
    }
    static std::string Shipped(const std::string& file) {
        std::ifstream in(SourceDataFolder() + "/" + file, std::ios::binary);
        EXPECT_TRUE(in) << "shipped file missing: " << file;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static Halvern::UIMgr& Mgr() { return *Halvern::UIMgr::S(); }
};

}  // namespace UITest
