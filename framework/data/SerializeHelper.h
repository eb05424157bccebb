#pragma once

#include "framework/data/JsonFieldTable.h"
#include "framework/data/JsonReader.h"
#include "framework/data/JsonWriter.h"

#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace Halvern {

// Conversions between records (types with a JSON field table) and files: JSON text, AES
// encrypted and Base64 coded when asked. Reads log what failed and give null; writes replace
// the file atomically. The save handlers, the tutorial guide's descriptions (relative paths
// through FileMgr, unencrypted) and tools use it. Stateless; main thread (the JSON mapping
// itself is safe from any thread).
class SerializeHelper {
public:
    SerializeHelper() = delete;

    // --- JSON text
    template <JsonRecord T>
    [[nodiscard]] static std::string ToJsonText(const T& record) {
        JsonWriter writer(s_LastJsonSize);
        T::JsonFields().Write(record, writer);
        s_LastJsonSize = writer.Text().size() + writer.Text().size() / 8;  // room to grow next time
        return writer.TakeText();
    }
    // Fills `record` (made with its parameterless constructor) from the text. False, with the
    // reason in `error`, when the text is not JSON or does not match T; `record` may then be
    // partly filled.
    template <JsonRecord T>
    static bool FromJsonText(std::string_view text, T& record, std::string& error) {
        return JsonReader::Read(text, json_detail::TargetOf(record), error);
    }

    // --- file content: the JSON text itself, or the Base64 text of its AES ciphertext
    // In place. False (logged) when the cipher cannot run.
    static bool EncodeFileText(std::string& text, bool encrypt);
    // In place. False, with the reason in `error` and nothing logged, when the content is not
    // what EncodeFileText makes with the current seeds (the text is then left half-decoded).
    static bool DecodeFileText(std::string& text, bool encrypt, std::string& error);

    // --- files
    // Warning "SerializeJson Without Valid Path." / "SerializeJson obj is Null." and false;
    // false (logged) when the file cannot be written, the old one then stays as it was.
    template <JsonRecord T>
    static bool SerializeJson(const std::string& path, const T* record, bool encrypt) {
        if (!CheckWrite(path, record != nullptr)) return false;
        std::string text = ToJsonText(*record);
        return EncodeFileText(text, encrypt) && WriteFileText(path, text);
    }
    // Null without a message when there is no file (or it is empty); a file that cannot be
    // read, decoded or mapped logs the reason as an error, then warning "DeserializeJson Failed!".
    template <JsonRecord T>
    [[nodiscard]] static std::unique_ptr<T> DeserializeJson(const std::string& path, bool encrypt) {
        std::string text;
        if (!ReadFileText(path, text)) return nullptr;
        return DecodeAndMap<T>(std::move(text), encrypt);
    }
    // The same from an open stream (null: warning "DeserializeJson Failed!").
    template <JsonRecord T>
    [[nodiscard]] static std::unique_ptr<T> DeserializeJson(std::istream* stream, bool encrypt) {
        std::string text;
        if (!ReadStreamText(stream, text)) return nullptr;
        return DecodeAndMap<T>(std::move(text), encrypt);
    }
    // The bytes through FileMgr::ReadSync: the downloaded copy first, then the package.
    template <JsonRecord T>
    [[nodiscard]] static std::unique_ptr<T> DeserializeJsonRelativePath(std::string_view relativePath, bool encrypt) {
        std::string text;
        if (!ReadRelativeText(relativePath, text)) return nullptr;
        return DecodeAndMap<T>(std::move(text), encrypt);
    }

    // Logs a read that failed: the reason as an error, then "DeserializeJson Failed!".
    static void LogReadFailure(std::string_view reason);

private:
    template <JsonRecord T>
    static std::unique_ptr<T> DecodeAndMap(std::string text, bool encrypt) {
        if (text.empty()) return nullptr;
        std::string error;
        if (!DecodeFileText(text, encrypt, error)) {
            LogReadFailure(error);
            return nullptr;
        }
        auto record = std::make_unique<T>();
        if (!FromJsonText(text, *record, error)) {
            LogReadFailure(error);
            return nullptr;
        }
        return record;
    }

    static bool CheckWrite(const std::string& path, bool hasRecord);
    static bool WriteFileText(const std::string& path, std::string_view text);
    // False when there is nothing to decode (no path, no file, an unreadable file: logged as the reads say).
    static bool ReadFileText(const std::string& path, std::string& text);
    static bool ReadStreamText(std::istream* stream, std::string& text);
    static bool ReadRelativeText(std::string_view relativePath, std::string& text);

    static inline thread_local std::size_t s_LastJsonSize = 0;  // the size of the last text written, to reserve
};

}  // namespace Halvern
