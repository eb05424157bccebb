#pragma once

#include <string>
#include <string_view>

namespace Halvern {

// The two seed texts the save files' key and IV are derived from (EncryptUtil::FormatByte).
// Every install uses the same pair, since a file is readable only with the pair it was
// written with: changing a default makes every existing save unreadable. The application
// configuration fills them at start-up; until then the defaults hold. The values are never
// logged. Process-wide; set on the main thread before the first save is loaded.
struct SaveCipherSettings {
    static constexpr std::string_view kDefaultKeySeed = "halvernsave";
    static constexpr std::string_view kDefaultIvSeed = "halvernvect";

    std::string keySeed{kDefaultKeySeed};
    std::string ivSeed{kDefaultIvSeed};

    // --- the settings in use
    [[nodiscard]] static const SaveCipherSettings& Current();
    // Seeds whose Base64 form is shorter than 16 characters cannot make a key: refused with
    // an error, the current pair stays.
    static bool SetCurrent(SaveCipherSettings settings);
    // Back to the defaults (tests).
    static void ResetForTest();
};

}  // namespace Halvern
