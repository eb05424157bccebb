/*
 * Keeps one process-wide seed pair behind Storage() and replaces it only as a whole, after both
 * seeds have passed the FormatByte test.
 */
#include "framework/data/SaveCipherSettings.h"

#include "framework/core/Log.h"
#include "framework/data/EncryptUtil.h"

namespace Halvern {
namespace {

SaveCipherSettings& Storage() {
    static auto* s_Settings = new SaveCipherSettings();  // kept through static teardown: saves run at quit
    return *s_Settings;
}

}  // namespace

const SaveCipherSettings& SaveCipherSettings::Current() { return Storage(); }

bool SaveCipherSettings::SetCurrent(SaveCipherSettings settings) {
    if (!EncryptUtil::FormatByte(settings.keySeed) || !EncryptUtil::FormatByte(settings.ivSeed)) {
        Log::e("Save cipher seeds refused: each needs a Base64 form of at least 16 characters.");
        return false;
    }
    // Assigns into the one stored object, so references handed out earlier by Current() see the
    // new pair too.
    Storage() = std::move(settings);
    return true;
}

void SaveCipherSettings::ResetForTest() { Storage() = SaveCipherSettings(); }

}  // namespace Halvern
