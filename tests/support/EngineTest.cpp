#include "tests/support/EngineTest.h"

#include "engine/platform/Screen.h"

namespace Engine::Testing {

void EngineTest::SetUp() {
    m_WasEcho = LogSink::IsEcho();
    LogSink::SetEcho(false);
    Screen::ResetForTest();  // a test that resized the screen must not leak its size
    m_Driver = std::make_unique<HeadlessDriver>();
}

void EngineTest::TearDown() {
    m_Driver.reset();  // destroys every object while the log is still captured and quiet
    LogSink::SetEcho(m_WasEcho);
}

}  // namespace Engine::Testing
