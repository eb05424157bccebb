#pragma once

#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "framework/core/Log.h"
#include "framework/data/AppConfig.h"
#include "framework/data/ProjectPathConfig.h"
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace DataTest {

// A headless engine whose built-in resources come from a folder the test fills
// ("Config/AppConfig.txt" and so on); the configuration assets load afresh in every test,
// and the framework's log level is put back afterwards.
class ConfigFixture : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_SavedLevel = Halvern::Log::GetLevel();
        m_Resources = DataFolder() + "/Resources";
        std::filesystem::create_directories(m_Resources);
        m_SavedProvider = Engine::Resources::GetProvider();
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(m_Resources));
        Forget();
    }
    void TearDown() override {
        Forget();
        Engine::Resources::SetProvider(m_SavedProvider);
        Halvern::Log::SetLevel(m_SavedLevel);
        EngineTest::TearDown();
    }
    static void Forget() {
        Engine::Resources::ClearCache();  // a test rewrites its assets between cases
        Halvern::AppConfig::Reset();
        Halvern::ProjectPathConfig::Reset();
    }

    // A built-in resource file, by its path under the resource root ("Config/AppConfig.txt").
    void WriteResource(const std::string& file, const std::string& text) {
        const std::filesystem::path path = std::filesystem::path(m_Resources) / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

private:
    std::string m_Resources;
    std::shared_ptr<Engine::ResourceProvider> m_SavedProvider;
    Halvern::LogLevel m_SavedLevel = Halvern::LogLevel::Normal;
};

}  // namespace DataTest
