#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Engine::Testing {

// Starts every scene-core test from an empty world with the log captured and its
// echo off, and drives frames straight through the World (the headless driver sits
// above this module).
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_WasEcho = LogSink::IsEcho();
        LogSink::SetEcho(false);
        World::Get().Reset();
        s_Journal.clear();
        m_Log = std::make_unique<LogCapture>();
    }
    void TearDown() override {
        World::Get().Reset();
        m_Log.reset();
        s_Journal.clear();
        LogSink::SetEcho(m_WasEcho);
    }

    static void Step(float dt = 1.f / 60.f) { World::Get().RunFrame(dt, dt); }
    static void Step(float gameDt, float realDt) { World::Get().RunFrame(gameDt, realDt); }
    static void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    LogCapture& Log() { return *m_Log; }

public:
    // What the recorders saw, as "Hook:ObjectName" in call order.
    static inline std::vector<std::string> s_Journal;
    static void Note(const std::string& entry) { s_Journal.push_back(entry); }
    // Entries of one hook only, as object names.
    static std::vector<std::string> Calls(const std::string& hook) {
        std::vector<std::string> out;
        for (const std::string& e : s_Journal) {
            if (e.rfind(hook + ":", 0) == 0) out.push_back(e.substr(hook.size() + 1));
        }
        return out;
    }

private:
    std::unique_ptr<LogCapture> m_Log;
    bool m_WasEcho = true;
};

// Notes every lifecycle hook into the fixture journal under its object's name.
class LifecycleRecorder : public Behaviour {
protected:
    void Awake() override { WorldFixture::Note("Awake:" + GetName()); }
    void OnEnable() override { WorldFixture::Note("OnEnable:" + GetName()); }
    void Start() override { WorldFixture::Note("Start:" + GetName()); }
    void Update() override { WorldFixture::Note("Update:" + GetName()); }
    void LateUpdate() override { WorldFixture::Note("LateUpdate:" + GetName()); }
    void OnDisable() override { WorldFixture::Note("OnDisable:" + GetName()); }
    void OnDestroy() override { WorldFixture::Note("OnDestroy:" + GetName()); }
};

}  // namespace Engine::Testing
