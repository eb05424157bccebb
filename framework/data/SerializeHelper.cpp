/*
 * Carries saved objects between memory and files or streams: JSON text with optional encryption,
 * and binary or XML objects through their codecs. File writes go through
 * SafeFile::WriteAtomically. Reads first collect the whole text and then decode it, and they
 * report failure as false or null. DecodeFileText hands its reason back to the caller, which lets
 * SaveFile::Load log it together with the file's name.
 */
#include "framework/data/SerializeHelper.h"

#include "engine/assets/PlainFieldReader.h"
#include "engine/base/Exceptions.h"
#include "engine/platform/SafeFile.h"
#include "framework/core/Log.h"
#include "framework/data/BinaryObjectCodec.h"
#include "framework/data/EncryptUtil.h"
#include "framework/data/FileMgr.h"
#include "framework/data/SaveCipherSettings.h"
#include "framework/data/XmlObjectCodec.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Halvern {

bool SerializeHelper::EncodeFileText(std::string& text, bool encrypt) {
    if (!encrypt) return true;
    const SaveCipherSettings& cipher = SaveCipherSettings::Current();
    try {
        // If encryption throws, this assignment is skipped and text still holds the plain form, so
        // a caller must check the result before writing it.
        text = EncryptUtil::AesStr(text, cipher.keySeed, cipher.ivSeed);
        return true;
    } catch (const std::exception& e) {
        Log::e(e, "SerializeJson");
        return false;
    }
}

bool SerializeHelper::DecodeFileText(std::string& text, bool encrypt, std::string& error) {
    // Cleared first, because SaveFile::Load takes an empty error after a failure to mean that
    // decoding worked and the record itself was refused.
    error.clear();
    if (!encrypt) return true;
    const SaveCipherSettings& cipher = SaveCipherSettings::Current();
    try {
        // Works in the text's own buffer, so after a failure the content of text should not be
        // used.
        EncryptUtil::UnAesInPlace(text, cipher.keySeed, cipher.ivSeed);
        return true;
    } catch (const std::exception& e) {
        error = Engine::ExceptionText(e);
        return false;
    }
}

void SerializeHelper::LogReadFailure(std::string_view reason) {
    // The reason is passed as an argument, not as the format, so braces in a file name or message
    // are not taken for placeholders.
    Log::e("{0}", reason);
    Log::w("DeserializeJson Failed!");
}

bool SerializeHelper::CheckWrite(const std::string& path, bool hasRecord) {
    // The path is tested first, so a call that lacks both path and record logs one warning, not
    // two.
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
        // A missing file returns false without a log line, so callers can probe for a file that
        // may not exist yet.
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
    // Reads from the stream's current position to its end. An empty stream sets failbit on buffer,
    // not on stream, so it still counts as a success with an empty text.
    buffer << stream->rdbuf();
    if (stream->bad()) {
        LogReadFailure("cannot read the stream");
        return false;
    }
    // Moving the buffer lets str() give up its storage instead of copying it.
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
    // The bytes replace the old text unchanged. A file that exists but is empty gives true and an
    // empty text.
    text.assign(bytes->begin(), bytes->end());
    return true;
}

// Fills the object at owner from a parsed value, as described by fields. The void pointer carries
// no type, so the caller must pass fields that belong to the owner's real type.
bool SerializeHelper::ReadFields(const Engine::TemplateValue& value, void* owner,
                                 const std::vector<std::shared_ptr<const Engine::FieldInfo>>& fields,
                                 std::string_view failure) {
    Engine::PlainFieldReader reader;
    // Both tests are needed for success: the call's own result and the errors collected in the
    // reader. Problems not marked as errors neither fail the read nor get logged.
    if (Engine::FieldRead::StructMembers(value, owner, fields, reader) && !reader.HasErrors()) return true;
    for (const Engine::TemplateProblem& problem : reader.GetProblems()) {
        if (problem.isError) Log::e("{0}", problem.text);
    }
    Log::w("{0}", failure);
    return false;
}

// The same checks as CheckWrite, but with the operation's name put into the message:
// "SerializeXML" gives "SerializeXML obj is Null."
bool SerializeHelper::CheckObjectWrite(const std::string& path, bool hasObject, std::string_view what) {
    if (path.empty()) {
        Log::w("{0} Without Valid Path.", what);
        return false;
    }
    if (!hasObject) {
        Log::w("{0} obj is Null.", what);
        return false;
    }
    return true;
}

bool SerializeHelper::WriteObjectFile(const std::string& path, ObjectKind kind, const Engine::TemplateValue& value,
                                      std::string_view typeName) {
    // The full content is built in memory before the file is touched, so a codec that throws
    // leaves the old file as it was. A kind other than kBinary is written as XML.
    const std::string bytes = kind == ObjectKind::kBinary ? BinaryObjectCodec::Write(value, typeName)
                                                          : XmlObjectCodec::Write(value, typeName);
    return Engine::SafeFile::WriteAtomically(path, bytes);
}

std::unique_ptr<std::istream> SerializeHelper::OpenBinaryFile(const std::string& path) {
    if (path.empty()) {
        Log::w("DeserializeBinary Without Valid Path.");
        return nullptr;
    }
    std::error_code ec;
    // Turns away folders as well as missing paths. With ec, a failed query gives false instead of
    // an exception.
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::w("DeserializeBinary File Not Exit.");
        return nullptr;
    }
    auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*stream) {
        Log::e("cannot open {0}", path);
        LogBinaryPathFailure(path);
        return nullptr;
    }
    return stream;
}

bool SerializeHelper::ReadBinaryStream(std::unique_ptr<std::istream> stream, std::string_view typeName,
                                       Engine::TemplateValue& out) {
    // A null from OpenBinaryFile can be passed straight in; it ends here as an ordinary failure
    // with its own warning.
    if (!stream) {
        Log::w("DeserializeBinary Failed!");
        return false;
    }
    std::ostringstream buffer;
    buffer << stream->rdbuf();
    // Has to be taken before the reset below, which destroys the stream.
    const bool isRead = !stream->bad();
    stream.reset();  // the stream is closed whatever happens next
    // Preset for the case where the stream was bad: the && then skips the codec, and this text is
    // what gets logged. Otherwise the codec supplies the reason.
    std::string error = "cannot read the stream";
    if (isRead && BinaryObjectCodec::Read(buffer.view(), typeName, out, error)) return true;
    Log::e("{0}", error);
    Log::w("DeserializeBinary Failed!");
    return false;
}

void SerializeHelper::LogBinaryPathFailure(const std::string& path) { Log::w("DeserializeBinary Failed:{0}", path); }

bool SerializeHelper::ReadXmlFile(const std::string& path, std::string_view typeName,
                                  const Engine::TemplateValue& shape, Engine::TemplateValue& out) {
    if (path.empty()) {
        Log::w("DeserializeXML Without Valid Path.");
        return false;
    }
    std::string text;
    switch (Engine::SafeFile::ReadAll(path, text)) {
        case Engine::SafeFile::ReadResult::kOk: break;
        // Quiet, as in ReadFileText: a missing file is an expected result, while a failed read
        // gets a warning.
        case Engine::SafeFile::ReadResult::kMissing: return false;
        case Engine::SafeFile::ReadResult::kFailed: Log::w("DeserializeXML Failed!"); return false;
    }
    std::string error;
    // The codec gets the caller's shape as well as the type name, unlike the binary reader, which
    // works from the type name alone.
    if (XmlObjectCodec::Read(text, typeName, shape, out, error)) return true;
    Log::e("{0}", error);
    Log::w("DeserializeXML Failed!");
    return false;
}

}  // namespace Halvern
