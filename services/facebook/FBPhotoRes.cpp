/*
 * Loads a Facebook profile photo, from the disk cache when it is there and from the Graph API
 * otherwise. The resource name is a prefix plus an address such as "123?100&50", and the address
 * gives both the request path and the cache file name. DoLoadWork sends a cached file through
 * PostLoadTask, with StartFrameTask reading and decoding it; a download sets the picture in its
 * callback and then writes the file. Either way the state goes from loading to ready or to failed.
 */
#include "services/facebook/FBPhotoRes.h"

#include "engine/base/Format.h"
#include "engine/net/Http.h"
#include "framework/core/ERunner.h"
#include "framework/core/Log.h"
#include "framework/core/ObjectPool.h"
#include "framework/data/FilePath.h"
#include "framework/data/SaveFile.h"
#include "framework/res/DownloadedTexture.h"
#include "framework/res/eResState.h"
#include "services/standins/FacebookSDK.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Halvern {

namespace {

// Accepts only text that is a number to its last character: "100" passes, while "100px", empty
// text and a value too large for int fail.
bool ParseInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Writes the picture beside its place and renames it over, so a cut write never leaves a
// half file under the cache name.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    const std::string partial = path + ".part";
    std::error_code ec;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closed before the test, because closing flushes the buffer and a full disk may show up
        // only then.
        out.close();
        if (!out) {
            error = "cannot write " + partial;
            std::filesystem::remove(partial, ec);
            return false;
        }
    }
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        error = ec.message();
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace

// The name must start with PREFIX_KEY, which is cut off by length without being compared. A name
// no longer than the prefix gives an empty address, which DoLoadWork reports as a failure. Null
// when the pool gives nothing.
std::unique_ptr<FBPhotoRes> FBPhotoRes::Allocate(const std::string& name) {
    std::unique_ptr<FBPhotoRes> res = ObjectPool<FBPhotoRes>::S().Allocate();
    if (!res) return nullptr;
    res->SetName(name);
    res->SetUrl(name.size() > PREFIX_KEY.size() ? name.substr(PREFIX_KEY.size()) : std::string());
    return res;
}

std::string FBPhotoRes::CreatePhotoURL(const std::string& userID, int width, int height) {
    return Engine::Format("{0}?{1}&{2}", userID, width, height);
}

// "123?100&50" becomes "/123/picture?width=100&height=50" and "123" becomes "/123/picture". With a
// "?" both numbers are required, so "123?100" gives an empty path, which the caller treats as a
// failure.
std::string FBPhotoRes::GraphPathOf(const std::string& url) {
    const std::size_t question = url.find('?');
    const std::string id = Engine::Http::EscapePathSegment(url.substr(0, question));
    if (question == std::string::npos) return Engine::Format("/{0}/picture", id);
    const std::string_view size = std::string_view(url).substr(question + 1);
    const std::size_t amp = size.find('&');
    int width = 0;
    int height = 0;
    if (amp == std::string_view::npos || !ParseInt(size.substr(0, amp), width) || !ParseInt(size.substr(amp + 1), height)) {
        return {};
    }
    return Engine::Format("/{0}/picture?width={1}&height={2}", id, width, height);
}

// The hash must stay the same between runs, or files already cached would not be found. The size
// is part of the address, so each size is hashed separately; the unsigned cast keeps a minus sign
// out of the name.
std::string FBPhotoRes::HashCodeOf(const std::string& url) {
    return "FBPhoto_" + std::to_string(static_cast<std::uint32_t>(SaveFile::StableHash32(url)));
}

void FBPhotoRes::SetUrl(std::string url) {
    m_Url = std::move(url);
    m_HashCode = m_Url.empty() ? std::string() : HashCodeOf(m_Url);
    // Dropped so that localResPath builds the path again from the new hash.
    m_LocalResPath.clear();
}

const std::string& FBPhotoRes::localResPath() const {
    if (m_LocalResPath.empty() && !m_HashCode.empty()) m_LocalResPath = FilePath::persistentDataPath4Photo() + m_HashCode;
    return m_LocalResPath;
}

void FBPhotoRes::LoadAsync() {
    if (!CheckLoadAble() || name().empty()) return;
    DoLoadWork();
}

void FBPhotoRes::OnDownLoadResult(bool result) {
    // A resource released while it waited counts as failed, even if the download succeeded.
    if (!result || refCount() <= 0) {
        OnResLoadFaild();
        return;
    }
    PostLoadTask();
}

void FBPhotoRes::DoLoadWork() {
    // Set before any work, since the download callback ignores an answer unless the state is still
    // loading.
    SetResState(eResState::kLoading);
    if (m_Url.empty()) {
        Log::e("FBPhotoRes: no address in {0}", name());
        OnResLoadFaild();
        return;
    }
    std::error_code ec;
    // With the error code overload a path that cannot be examined does not throw; it counts as not
    // cached and the photo is fetched.
    if (std::filesystem::is_regular_file(localResPath(), ec)) {
        PostLoadTask();
        return;
    }
    const std::string path = GraphPathOf(m_Url);
    if (path.empty()) {
        Log::e("FBPhotoRes: the photo address {0} has no width and height as whole numbers", m_Url);
        OnResLoadFaild();
        return;
    }
    const int serial = ++m_LoadSerial;
    FacebookSDK::API(path, FacebookSDK::HttpMethod::GET,
                     [this, serial, life = life()](const FacebookSDK::GraphResult& result) {
                         // The life check comes first because the other two read members. The
                         // serial drops late answers: if load 1 is recycled, OnCacheReset makes
                         // the serial 2 and the next load 3, so the answer carrying 1 is ignored.
                         if (!life.IsAlive() || serial != m_LoadSerial || resState() != eResState::kLoading) return;
                         if (!result.error.empty() || !result.texture) {
                             if (!result.error.empty()) Log::w("FBPhotoRes: the photo {0} failed: {1}", m_Url, result.error);
                             OnResLoadFaild();
                             return;
                         }
                         SetAsset(result.texture);
                         const std::string& local = localResPath();
                         std::error_code removeError;
                         std::filesystem::remove(local, removeError);
                         std::string error;
                         // The picture is already set, so a failed write costs only the cache
                         // file: the resource still becomes ready and a later load downloads
                         // again.
                         if (!WriteFile(local, result.texture->GetBytes(), error)) {
                             Log::e("FBPhotoRes: the photo {0} could not be kept: {1}", m_Url, error);
                             std::filesystem::remove(local, removeError);
                         }
                         SetResState(eResState::kReady);
                     });
}

// Each way out ends in FailTask or in running finishCallback, so whoever started the task learns
// that it is over.
Engine::Coroutine FBPhotoRes::StartFrameTask(Run<> finishCallback) {
    if (refCount() <= 0) {
        FailTask(finishCallback);
        co_return;
    }
    const std::string& local = localResPath();
    std::ifstream in(local, std::ios::binary);
    std::vector<std::uint8_t> bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that did not open has the fail bit without the end bit and stops here; an empty file
    // passes on to Decode with no bytes.
    if (!in.good() && !in.eof()) {
        Log::e("WWW Error:cannot read file://{0}", local);
        FailTask(finishCallback);
        co_return;
    }
    in.close();
    std::shared_ptr<const DownloadedTexture> picture =
        DownloadedTexture::Decode(name(), std::span<const std::uint8_t>(bytes.data(), bytes.size()));
    if (!picture) {
        // A damaged cache file is dropped, so the next load fetches the photo again.
        Log::e("WWW Error:file://{0} is not a picture ({1} bytes)", local, static_cast<std::int64_t>(bytes.size()));
        std::error_code ec;
        std::filesystem::remove(local, ec);
        FailTask(finishCallback);
        co_return;
    }
    // Asked again after the decoding, so a picture is not set on a resource that nobody holds.
    if (refCount() <= 0) {
        FailTask(finishCallback);
        co_return;
    }
    // The asset goes in before the state, so whoever sees ready finds the picture there.
    SetAsset(std::move(picture));
    SetResState(eResState::kReady);
    ERunner::Run(finishCallback);
}

void FBPhotoRes::Recycle2Cache(std::unique_ptr<IRes> self) { RecycleTo<FBPhotoRes>(std::move(self)); }

void FBPhotoRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    m_Url.clear();
    m_HashCode.clear();
    m_LocalResPath.clear();
    // Makes answers still on their way to the previous use stale before the pooled object is used
    // again.
    ++m_LoadSerial;
}

}  // namespace Halvern
