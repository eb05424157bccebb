/*
 * Collects engine log lines through one sink subscription and feeds two outputs: a queue that the
 * per-frame update appends to a file, and a short list of non-info lines for the screen. The sink
 * callback may run on any thread and only touches the two lists under the mutex, while disk work
 * happens in the update. Initialisation sets the paths and switches before it subscribes. A failed
 * write turns file output off until the next initialisation, and the screen list carries on.
 */
#include "framework/core/DebugLogger.h"

#include "engine/platform/Application.h"
#include "framework/core/DebugSetting.h"
#include "framework/core/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <utility>

namespace Halvern {

namespace {

// "module(symbol+0x1f) [0x...]" from backtrace_symbols, as module and readable symbol.
void SplitFrame(const char* raw, std::string& module, std::string& method) {
    const std::string text(raw);
    const std::size_t open = text.find('(');
    // The search starts at the parenthesis so that a plus sign in the module path is not taken for
    // the offset. For "libfoo.so(_Z3barv+0x1f)" open is 9 and plus is 17, which cuts out "_Z3barv"
    // and demangles to "bar()".
    const std::size_t plus = text.find('+', open == std::string::npos ? 0 : open);
    module = text.substr(0, open);
    method.clear();
    // A frame without a symbol, such as "module(+0x1f)", keeps its module and leaves method empty.
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return;
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    // The demangler returns a malloc buffer, hence std::free. Plain C names such as "main" do not
    // demangle and are kept as they are.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                     std::free);
    method = status == 0 && demangled ? std::string(demangled.get()) : mangled;
}

}  // namespace

DebugLogger::~DebugLogger() { Unsubscribe(); }

void DebugLogger::InitDebuggerLog(const DebugSetting& setting) {
    InitDebuggerLog(setting.m_DumpPath, setting.m_DumpToFile, setting.m_DumpToScreen);
}

void DebugLogger::InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen) {
    Log::i("Init[DebugLogger]");
    m_DumpPath = dumpPath;
    m_Dump2File.store(dump2File);
    m_Dump2Screen.store(dump2Screen);
    const std::string folder = dumpPath.empty() ? Engine::Application::GetPersistentDataPath() : dumpPath;
    m_Outpath = folder + std::string(kFileName);
    Log::i("日志记录文件：{0}", m_Outpath);
    // Update opens the file in append mode, so this removal is what gives a fresh file. The
    // error_code overload keeps a failed removal from throwing.
    if (dump2File) {
        std::error_code ec;
        std::filesystem::remove(m_Outpath, ec);
    }
    Unsubscribe();  // a second start replaces the first
    if (dump2File || dump2Screen) {
        // The callback captures this, so the subscription must end before the object does; the
        // destructor sees to that.
        m_LogToken = Engine::LogSink::Subscribe([this](const Engine::LogLine& line) { OnLogMessage(line); });
    }
}

void DebugLogger::OnLogMessage(const Engine::LogLine& line) {
    // Called under the engine sink's lock: never log from here.
    std::lock_guard<std::mutex> guard(m_Lock);
    // Only while the file is written, so a screen-only logger does not hoard every line.
    if (m_Dump2File.load()) m_WriteTxt.push_back(line.text);
    if (line.kind == Engine::LogKind::kInfo) return;
    for (const std::string* text : {&line.text, &line.context}) {
        // The check runs before the push, so the list settles at 21 entries. A message takes two
        // of them, its text and its context.
        if (m_Lines.size() > kMaxScreenLines) m_Lines.pop_front();
        m_Lines.push_back(*text);
    }
}

void DebugLogger::Update() {
    if (!m_Dump2File.load()) return;
    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        // Swapping under the lock keeps logging threads from waiting on the disk.
        lines.swap(m_WriteTxt);
    }
    if (lines.empty()) return;
    std::ofstream out(m_Outpath, std::ios::binary | std::ios::app);
    for (const std::string& line : lines) out << line << '\n';
    out.flush();
    // Tested after the flush, so a failed open and a failed buffered write both show up here.
    if (!out) StopFileOutput("cannot write");
}

void DebugLogger::StopFileOutput(const std::string& reason) {
    m_Dump2File.store(false);
    {
        // The lock is released before the error is logged, because that line can come back through
        // OnLogMessage, which takes the same mutex.
        std::lock_guard<std::mutex> guard(m_Lock);
        m_WriteTxt.clear();
    }
    // After the switch is off, so this line is not queued for the file that just failed.
    Log::e("DebugLogger: {0} {1}, log file output stopped", reason, m_Outpath);
}

void DebugLogger::OnDestroy() { Unsubscribe(); }

void DebugLogger::Unsubscribe() {
    // Makes repeated calls harmless, as when OnDestroy is followed by the destructor.
    if (m_LogToken == 0) return;
    Engine::LogSink::Unsubscribe(m_LogToken);
    m_LogToken = 0;
}

std::vector<std::string> DebugLogger::GetScreenLines() const {
    std::lock_guard<std::mutex> guard(m_Lock);
    return {m_Lines.begin(), m_Lines.end()};
}

std::size_t DebugLogger::GetPendingLineCount() const {
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_WriteTxt.size();
}

void DebugLogger::DumpStack() {
    void* frames[MAX_DUMP_STACK_LINE];
    const int count = backtrace(frames, MAX_DUMP_STACK_LINE);
    // The array and its strings share one malloc block, so a single free releases them all.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    if (!symbols) return;
    std::string text;
    std::string module;
    std::string method;
    for (int i = 1; i < count; ++i) {  // frame 0 is this function
        SplitFrame(symbols.get()[i], module, method);
        text += module + ": " + method + "() :[0]\n";  // no line numbers without debug info readers
    }
    if (text.empty()) return;
    Log::w("********** BEGIN STACK **********");
    // Passed as an argument so that braces in a symbol, as in lambda names, are not read as
    // placeholders.
    Log::w("{0}", text);
    Log::w("**********  END STACK **********");
}

}  // namespace Halvern
