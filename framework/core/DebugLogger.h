#pragma once

#include "engine/base/Log.h"
#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

struct DebugSetting;

// A development aid the game does not start: once initialised it copies every engine
// log line into "<folder>/outLog.txt" (one line per frame pass) and keeps the last
// warnings and errors, with their stacks, for an on-screen read-out. Log lines may come
// from any thread; the file is written on the main thread. A file that cannot be
// written stops file output with one error line.
class DebugLogger : public TComponentSingleton<DebugLogger> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kDebugLogger;  // "[Tools]/DebugLogger"
    static constexpr int MAX_DUMP_STACK_LINE = 6;
    static constexpr std::size_t kMaxScreenLines = 20;  // one more is added after dropping the oldest
    static constexpr std::string_view kFileName = "/outLog.txt";

    ~DebugLogger() override;

    // --- start
    // Empty dumpPath: the persistent data folder. Writing to the file starts with an empty file.
    void InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen);
    void InitDebuggerLog(const DebugSetting& setting);

    // --- read-outs
    [[nodiscard]] const std::string& outPath() const { return m_Outpath; }
    [[nodiscard]] bool isDump2File() const { return m_Dump2File.load(); }
    [[nodiscard]] bool isDump2Screen() const { return m_Dump2Screen.load(); }
    // The lines an on-screen pass draws (in red), oldest first.
    [[nodiscard]] std::vector<std::string> GetScreenLines() const;
    [[nodiscard]] std::size_t GetPendingLineCount() const;

    // Logs the caller's stack (up to MAX_DUMP_STACK_LINE - 1 frames) as a warning
    // between a BEGIN and an END warning.
    static void DumpStack();

protected:
    // Appends the queued lines to the file.
    void Update() override;
    void OnDestroy() override;

private:
    void OnLogMessage(const Engine::LogLine& line);
    void Unsubscribe();
    void StopFileOutput(const std::string& reason);

    std::string m_DumpPath;
    std::string m_Outpath;     // the log file
    std::atomic<bool> m_Dump2File{true};    // read by log lines from any thread
    std::atomic<bool> m_Dump2Screen{true};
    int m_LogToken = 0;        // engine log subscription; 0 when none

    mutable std::mutex m_Lock;           // guards the two line lists (log lines come from any thread)
    std::deque<std::string> m_Lines;     // on-screen lines
    std::vector<std::string> m_WriteTxt; // lines waiting for the file
};

}  // namespace Halvern
