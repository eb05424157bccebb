#pragma once

#include "framework/res/AbstractRes.h"
#include "framework/res/IDownloadTask.h"

#include <string>
#include <string_view>

namespace Halvern {

// The common part of the resources fetched from a web server by their URL ("NetImage:" and
// "NetText:" followed by the address): the load is one HTTP GET run as a task of the
// resource manager's queue (at most 8 at once), the answer is kept in memory and freed
// with the last reference. Kinds say what they make of the answer's bytes. Owned by
// ResMgr; main thread only.
class AbstractNetRes : public AbstractRes, public IDownloadTask {
public:
    // A request that neither answers nor fails gives its place in the queue back after this.
    static constexpr double kRequestTimeOutSeconds = 30.0;

    // Ignored when empty; otherwise the address and the hash code made from it.
    void SetUrl(const std::string& url);
    [[nodiscard]] const std::string& hashCode() const { return m_HashCode; }

    // --- resource
    bool LoadSync() override { return false; }
    bool UnloadImage(bool) override { return false; }
    void LoadAsync() override;
    Engine::Coroutine StartFrameTask(Run<> finishCallback) override;
    void OnCacheReset() override;

    // --- download task (the answer is not written to disk; localResPath names where it would go)
    [[nodiscard]] const std::string& localResPath() const override;
    [[nodiscard]] bool needDownload() const override { return refCount() > 0; }
    [[nodiscard]] const std::string& url() const override { return m_Url; }
    [[nodiscard]] int fileSize() const override { return 1; }
    [[nodiscard]] bool logError() const override { return true; }
    void SetDownloadProgress(int, int) override {}
    void DeleteOldResFile() override {}
    // False fails the load; true queues the request unless nobody holds the resource.
    void OnDownLoadResult(bool result) override;
    [[nodiscard]] bool OnValidCheck(std::span<const std::uint8_t>) override { return true; }

protected:
    // Sets the name and the address it carries after prefix.
    void InitName(const std::string& name, std::string_view prefix);
    // Keeps what the answer's bytes give; false (logged) when they are not what the kind loads.
    virtual bool OnResponse(const std::string& body) = 0;
    // For log lines: "NetImageRes", "NetTextRes".
    [[nodiscard]] virtual std::string_view kindName() const = 0;

private:
    std::string m_Url;                     // the resource name without its prefix
    std::string m_HashCode;                // "Photo_" + a 32-bit hash of the address
    mutable std::string m_LocalResPath;    // made on first read (it creates the photo folder)
    int m_RequestId = 0;                   // the request under way, or 0
};

}  // namespace Halvern
