/*
 * Shared base for the HTTP client tests: it resets the world and captures the log before each
 * test, then clears both away afterwards. Tests drive callbacks with Step() and gather them in
 * Results.
 */
#pragma once

#include "engine/base/Log.h"
#include "engine/net/HttpResult.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NetTest {

// An empty world driven frame by frame, the log captured, and a scratch folder for downloads.
class NetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_WasEcho = Engine::LogSink::IsEcho();
        Engine::LogSink::SetEcho(false);
        Engine::World::Get().Reset();
        m_Log = std::make_unique<Engine::LogCapture>();
        std::string pattern = (std::filesystem::temp_directory_path() / "fm-net-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer. On failure
        // m_Folder stays empty, and TearDown then deletes nothing.
        if (mkdtemp(pattern.data())) m_Folder = pattern;
    }
    void TearDown() override {
        Engine::World::Get().Reset();
        std::error_code ec;
        if (!m_Folder.empty()) std::filesystem::remove_all(m_Folder, ec);
        m_Log.reset();
        Engine::LogSink::SetEcho(m_WasEcho);
    }

    // Game time and real time advance together here; the overload below separates them, for tests
    // where the game clock stands still.
    static void Step(float dt = 1.f / 60.f) { Engine::World::Get().RunFrame(dt, dt); }
    static void Step(float gameDt, float realDt) { Engine::World::Get().RunFrame(gameDt, realDt); }

    Engine::LogCapture& Log() { return *m_Log; }
    [[nodiscard]] std::string File(const std::string& name) const { return m_Folder + "/" + name; }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    // Collects the results a callback receives.
    struct Results {
        std::vector<Engine::HttpResult> list;
        Engine::HttpCallback Callback() {
            // The callback keeps a pointer to this object, so Results must stay in place until its
            // request has ended or been dropped.
            return [this](const Engine::HttpResult& r) { list.push_back(r); };
        }
    };

private:
    std::unique_ptr<Engine::LogCapture> m_Log;
    std::string m_Folder;
    bool m_WasEcho = true;
};

}  // namespace NetTest
