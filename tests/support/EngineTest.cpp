#include "tests/support/EngineTest.h"

namespace Engine::Testing {

void EngineTest::SetUp() {
    m_WasEcho = LogSink::IsEcho();
    LogSink::SetEcho(false);
    m_Driver = std::make_unique<HeadlessDriver>();
}

void EngineTest::TearDown() {
    m_Driver.reset();  // destroys every object while the log is still captured and quiet
    LogSink::SetEcho(m_WasEcho);
}

}  // namespace Engine::Testing
