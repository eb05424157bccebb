// The zip reader: downloaded archives and the application package. Each entry is read into
// memory as the package reader does, then the archive is unpacked as a downloaded package
// is: all of it below the output folder, or nothing.
#include "engine/package/ZipArchive.h"
#include "framework/res/ZipMgr.h"
#include "tests/fuzz/FuzzSupport.h"

#include <filesystem>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The input as a file libzip can open, without touching the disk.
class MemoryFile {
public:
    MemoryFile() : m_Fd(::memfd_create("fuzz-zip", 0)), m_Path("/proc/self/fd/" + std::to_string(m_Fd)) {}
    bool Fill(const std::uint8_t* data, std::size_t size) const {
        if (m_Fd < 0 || ::ftruncate(m_Fd, 0) != 0) return false;
        return ::pwrite(m_Fd, data, size, 0) == static_cast<ssize_t>(size);
    }
    [[nodiscard]] const std::string& Path() const { return m_Path; }

private:
    int m_Fd;
    std::string m_Path;
};

fs::path OutFolder() {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("fuzz-unzip-" + std::to_string(::getpid()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog();
    static const MemoryFile s_File;
    static const fs::path s_Out = OutFolder();
    if (!s_File.Fill(data, size)) FuzzSupport::Fail("can't stage the input");
    if (auto archive = Engine::ZipArchive::Open(s_File.Path())) {
        for (const std::string& name : archive->GetEntryNames()) (void)archive->Read(name, true);
    }
    std::error_code ec;
    fs::remove_all(s_Out, ec);
    std::string error;
    const bool isUnpacked = Halvern::ZipMgr::UnZipFile(s_File.Path(), s_Out.string() + "/Res/", error);
    // A refused archive leaves the folder as it found it: made, and empty.
    if (!isUnpacked && fs::exists(s_Out / "Res", ec) && !fs::is_empty(s_Out / "Res", ec)) {
        FuzzSupport::Fail("a refused archive left files behind");
    }
    fs::remove_all(s_Out, ec);
    return 0;
}
