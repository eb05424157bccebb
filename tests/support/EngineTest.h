#pragma once

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Engine::Testing {

// The fixture every test above the engine starts from: an empty headless world,
// the default screen, the log captured with its echo off, and everything torn down
// (OnDisable and OnDestroy included) after the test. Drive frames with Step/StepFrames/RunUntil.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HeadlessDriver& Driver() { return *m_Driver; }
    // The test's own persistent data folder (preferences, saves), removed after the test.
    const std::string& DataFolder() const { return m_DataFolder; }
    LogCapture& Log() { return m_Driver->GetLog(); }

    void Step(float deltaSeconds = HeadlessDriver::kDefaultDeltaSeconds) { m_Driver->Step(deltaSeconds); }
    void Step(float gameDeltaSeconds, float realDeltaSeconds) { m_Driver->Step(gameDeltaSeconds, realDeltaSeconds); }
    void StepFrames(int frames, float deltaSeconds = HeadlessDriver::kDefaultDeltaSeconds) {
        m_Driver->StepFrames(frames, deltaSeconds);
    }
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        return m_Driver->RunUntil(condition, maxFrames);
    }

private:
    std::unique_ptr<HeadlessDriver> m_Driver;
    bool m_WasEcho = true;
    std::string m_DataFolder;
};

}  // namespace Engine::Testing
