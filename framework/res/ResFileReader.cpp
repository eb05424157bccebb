/*
 * Copies a FileMgr stream into one byte vector in chunks of 65536, testing the size limit before a
 * chunk is added.
 */
#include "framework/res/ResFileReader.h"

#include "framework/data/FileMgr.h"

#include <istream>

namespace Halvern {

std::optional<std::vector<std::uint8_t>> ResFileReader::ReadAll(const std::string& path, std::size_t maxBytes,
                                                                bool* isTooLarge) {
    if (isTooLarge) *isTooLarge = false;
    std::unique_ptr<std::istream> stream = FileMgr::S().OpenReadStream(path);
    if (!stream || !*stream) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    char buffer[65536];
    while (*stream) {
        stream->read(buffer, sizeof(buffer));
        const std::streamsize got = stream->gcount();
        if (got <= 0) break;
        // A file of exactly maxBytes passes. With a limit of 100000, the first 65536 fit, and a
        // second chunk of 34465 would make 100001 and is refused.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            if (isTooLarge) *isTooLarge = true;
            return std::nullopt;
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    // The short read at the end of the file sets eofbit and failbit; only badbit means that
    // reading broke.
    if (stream->bad()) return std::nullopt;
    return bytes;
}

}  // namespace Halvern
