#include "framework/data/SerializeHelper.h"

#include "engine/base/Exceptions.h"
#include "engine/platform/SafeFile.h"
#include "framework/core/Log.h"
#include "framework/data/EncryptUtil.h"
#include "framework/data/FileMgr.h"
#include "framework/data/SaveCipherSettings.h"

#include <iterator>
#include <sstream>

namespace Halvern {

bool SerializeHelper::EncodeFileText(std::string& text, bool encrypt) {
    if (!encrypt) return true;
    const SaveCipherSettings& cipher = SaveCipherSettings::Current();
    try {
        text = EncryptUtil::AesStr(text, cipher.keySeed, cipher.ivSeed);
        return true;
    } catch (const std::exception& e) {
        Log::e(e, "SerializeJson");
        return false;
    }
}

bool SerializeHelper::DecodeFileText(std::string& text, bool encrypt, std::string& error) {
    error.clear();
    if (!encrypt) return true;
    const SaveCipherSettings& cipher = SaveCipherSettings::Current();
    try {
        EncryptUtil::UnAesInPlace(text, cipher.keySeed, cipher.ivSeed);
        return true;
    } catch (const std::exception& e) {
        error = Engine::ExceptionText(e);
        return false;
    }
}

void SerializeHelper::LogReadFailure(std::string_view reason) {
    Log::e("{0}", reason);
    Log::w("DeserializeJson Failed!");
}

bool SerializeHelper::CheckWrite(const std::string& path, bool hasRecord) {
    if (path.empty()) {
        Log::w("SerializeJson Without Valid Path.");
        return false;
    }
    if (!hasRecord) {
        Log::w("SerializeJson obj is Null.");
        return false;
    }
    return true;
}

bool SerializeHelper::WriteFileText(const std::string& path, std::string_view text) {
    return Engine::SafeFile::WriteAtomically(path, text);
}

bool SerializeHelper::ReadFileText(const std::string& path, std::string& text) {
    if (path.empty()) {
        Log::w("DeserializeJson Without Valid Path.");
        return false;
    }
    switch (Engine::SafeFile::ReadAll(path, text)) {
        case Engine::SafeFile::ReadResult::kOk: return true;
        case Engine::SafeFile::ReadResult::kMissing: return false;
        case Engine::SafeFile::ReadResult::kFailed: break;  // the reason is logged already
    }
    Log::w("DeserializeJson Failed!");
    return false;
}

bool SerializeHelper::ReadStreamText(std::istream* stream, std::string& text) {
    if (stream == nullptr) {
        Log::w("DeserializeJson Failed!");
        return false;
    }
    std::ostringstream buffer;
    buffer << stream->rdbuf();
    if (stream->bad()) {
        LogReadFailure("cannot read the stream");
        return false;
    }
    text = std::move(buffer).str();
    return true;
}

bool SerializeHelper::ReadRelativeText(std::string_view relativePath, std::string& text) {
    if (relativePath.empty()) {
        Log::w("DeserializeJson Without Valid Path.");
        return false;
    }
    const std::optional<FileMgr::Bytes> bytes = FileMgr::S().ReadSync(relativePath);
    if (!bytes) {
        LogReadFailure("file not found: " + std::string(relativePath));
        return false;
    }
    text.assign(bytes->begin(), bytes->end());
    return true;
}

}  // namespace Halvern
