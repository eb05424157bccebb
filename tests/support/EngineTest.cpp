#include "tests/support/EngineTest.h"

#include "engine/platform/Application.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/setup/EngineSetup.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Engine::Testing {

void EngineTest::SetUp() {
    m_WasEcho = LogSink::IsEcho();
    LogSink::SetEcho(false);
    Screen::ResetForTest();  // a test that resized the screen must not leak its size
    NativeBridge::Reset();   // nor a scripted platform side

    // Every test gets a fresh persistent folder, so preferences and saves never leak
    // between tests or reach the user's own data folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "fenmark-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) FAIL() << "cannot create a temporary data folder";
    m_DataFolder = pattern;
    Application::ResetForTest();
    const char* argv[] = {"tests", "--data-dir", m_DataFolder.c_str()};
    Application::Initialize(3, argv);
    Preferences::ResetForTest(m_DataFolder);
    DeviceInfo::ResetForTest(m_DataFolder);

    m_Driver = std::make_unique<HeadlessDriver>();
    RegisterAllEngineComponents(ComponentRegistry::Get());
}

void EngineTest::TearDown() {
    m_Driver.reset();  // destroys every object while the log is still captured and quiet
    NativeBridge::Reset();
    LogSink::SetEcho(m_WasEcho);
    if (!m_DataFolder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(m_DataFolder, ec);
    }
}

}  // namespace Engine::Testing
