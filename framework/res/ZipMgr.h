#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace Halvern {

// Unpacks downloaded archives, all or nothing. Before anything is written the whole archive is
// checked, and refused when an entry's name would leave the output folder (absolute, a drive,
// ".."), repeats another name (letter case not counting), is both a file and a folder, is too
// long, or meets an existing link or a file where a folder must be; or when an entry or the
// whole claims more bytes than the limits. The entries are then streamed to disk into a
// staging folder inside the output folder and flushed; only when every one is whole are they
// renamed over their targets (a failure there puts the old files back). The synchronous forms
// run on any thread; UnZip extracts on its own thread and reports on the main thread.
class ZipMgr {
public:
    static constexpr std::uint64_t kMaxEntryBytes = std::uint64_t{256} << 20;   // one unpacked entry
    static constexpr std::uint64_t kMaxArchiveBytes = std::uint64_t{1} << 30;   // all entries together

    using OnZipFinished = std::function<void(const std::string& zipFilePath, const std::string& outDirPath)>;
    using OnZipError =
        std::function<void(const std::string& zipFilePath, const std::string& outDirPath, const std::string& errorMsg)>;
    using OnZipProgress =
        std::function<void(const std::string& zipFilePath, const std::string& outDirPath, float percent)>;

    // One background extraction. The thread writes the counters; the callbacks are touched
    // on the main thread only.
    struct ZipWorker {
        std::string m_ZipFilePath;
        std::string m_OutDirPath;
        OnZipFinished m_Finished;
        OnZipError m_Error;
        OnZipProgress m_Progress;
        std::thread m_Thread;
        std::atomic<bool> m_IsFinish{false};
        std::atomic<bool> m_IsError{false};
        std::string m_ErrorMsg;  // written by the thread before it reports the error
        std::atomic<std::int64_t> m_FileTotalCount{0};
        std::atomic<std::int64_t> m_FileCompletedCount{0};
        std::atomic<std::int64_t> m_CurFileProcessByteCount{0};
        std::atomic<std::int64_t> m_CurFileTotalByteCount{0};

        ~ZipWorker();
        // processed / total bytes of the current file for a one-entry archive, finished /
        // total entries otherwise; 0 before any progress, 1 when the total is 0.
        [[nodiscard]] float Progress() const;
    };

    ZipMgr() = delete;

    // Extracts the archive at zipFilePath into outDirPath, overwriting files there. False
    // when the archive can't be read, is refused or a file can't be written (the reason in
    // errorMsg); the output folder is then as it was.
    static bool UnZipFile(const std::string& zipFilePath, const std::string& outDirPath, std::string& errorMsg);
    // The same for an archive held in memory; logs "Unzip Data error: " and the reason.
    static bool UnZipData(std::span<const std::uint8_t> bytes, const std::string& outDirPath);
    // The bytes of the first file entry of an archive held in memory; empty (logged as
    // "Unzip Data error: " and the reason) when there is none or it can't be read.
    [[nodiscard]] static std::vector<std::uint8_t> UnZipData(std::span<const std::uint8_t> bytes);

    // Starts extracting on a worker thread at once (main thread). The callbacks, any of them
    // empty, come on the main thread in order: progress values rising to 1, then finished;
    // or error (with the reason) and nothing more. Without a main-thread handler nothing is
    // reported, the files are still written.
    static void UnZip(const std::string& zipFilePath, const std::string& outDirPath, OnZipFinished finished = {},
                      OnZipError error = {}, OnZipProgress progress = {});
    // Waits for every running worker and drops them with their callbacks (main thread).
    static void Clean();
    // Workers started and not yet finished or cleaned.
    [[nodiscard]] static std::size_t workerCount();
    // Tests: the next unpacks fail when they move the entry at that position into place
    // (-1: never), so the putting back of the old files can be watched.
    static void FailPlacementForTest(int entry);

private:
    static bool Extract(const std::string& zipFilePath, const std::string& outDirPath, std::string& errorMsg,
                        const std::shared_ptr<ZipWorker>& worker);
    static bool GuardedExtract(const std::string& zipFilePath, const std::string& outDirPath, std::string& errorMsg,
                               const std::shared_ptr<ZipWorker>& worker);
    // Writes the bytes to a temporary archive file, hands its path to use, then removes it.
    static bool WithStagedArchive(std::span<const std::uint8_t> bytes,
                                  const std::function<bool(const std::string& path, std::string& errorMsg)>& use);
    static void Work(const std::shared_ptr<ZipWorker>& worker);
    static void Report(const std::shared_ptr<ZipWorker>& worker, bool isLast);
    static void Deliver(const std::shared_ptr<ZipWorker>& worker, float progress, bool isLast);
};

}  // namespace Halvern
