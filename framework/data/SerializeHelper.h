#pragma once

#include "engine/assets/FieldBuilder.h"
#include "engine/assets/FieldTraits.h"
#include "engine/assets/TemplateValue.h"
#include "engine/base/TypeName.h"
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
// through FileMgr, unencrypted) and tools use it. Beside them, binary object files and XML
// of plain structs that register their fields with the engine's field registry
// (Engine::FieldStruct: `static void RegisterFields(Engine::StructFields<S>&)`), written and
// read through that registry (BinaryObjectCodec, XmlObjectCodec); fields that name objects
// or assets are left out. Stateless; main thread (the JSON mapping itself is safe from any
// thread).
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

    // --- binary object files
    // Warning "SerializeBinary Without Valid Path." / "SerializeBinary obj is Null." and
    // false; false (logged) when the file cannot be written.
    template <Engine::FieldStruct S>
    static bool SerializeBinary(const std::string& path, const S* obj) {
        if (!CheckObjectWrite(path, obj != nullptr, "SerializeBinary")) return false;
        return WriteObjectFile(path, ObjectKind::kBinary, WriteFields(*obj), Engine::TypeName<S>());
    }
    // Reads one object and closes the stream (null stream, a file of another type or
    // damaged bytes: the reason as an error, then warning "DeserializeBinary Failed!").
    template <Engine::FieldStruct S>
    [[nodiscard]] static std::unique_ptr<S> DeserializeBinary(std::unique_ptr<std::istream> stream) {
        Engine::TemplateValue value;
        if (!ReadBinaryStream(std::move(stream), Engine::TypeName<S>(), value)) return nullptr;
        return MapObject<S>(value, "DeserializeBinary Failed!");
    }
    // Warning "DeserializeBinary Without Valid Path." / "DeserializeBinary File Not Exit."
    // / "DeserializeBinary Failed:<path>" (after the stream's own lines) and null.
    template <Engine::FieldStruct S>
    [[nodiscard]] static std::unique_ptr<S> DeserializeBinary(const std::string& path) {
        std::unique_ptr<std::istream> stream = OpenBinaryFile(path);
        if (!stream) return nullptr;
        std::unique_ptr<S> obj = DeserializeBinary<S>(std::move(stream));
        if (!obj) LogBinaryPathFailure(path);
        return obj;
    }

    // --- XML
    // Warning "SerializeXML Without Valid Path." / "SerializeXML obj is Null." and false;
    // false (logged) when the file cannot be written.
    template <Engine::FieldStruct S>
    static bool SerializeXML(const std::string& path, const S* obj) {
        if (!CheckObjectWrite(path, obj != nullptr, "SerializeXML")) return false;
        return WriteObjectFile(path, ObjectKind::kXml, WriteFields(*obj), Engine::TypeName<S>());
    }
    // Null: warning "DeserializeXML Without Valid Path.", or nothing for a missing file; a
    // file that is not XML, has another root or does not fit S logs the reason as an error,
    // then warning "DeserializeXML Failed!".
    template <Engine::FieldStruct S>
    [[nodiscard]] static std::unique_ptr<S> DeserializeXML(const std::string& path) {
        Engine::TemplateValue value;
        const Engine::TemplateValue shape = Engine::FieldShape<S>();
        if (!ReadXmlFile(path, Engine::TypeName<S>(), shape, value)) return nullptr;
        return MapObject<S>(value, "DeserializeXML Failed!");
    }

private:
    enum class ObjectKind { kBinary, kXml };

    template <Engine::FieldStruct S>
    static Engine::TemplateValue WriteFields(const S& obj) {
        return Engine::FieldTraits<S>::Write(obj);
    }
    // A new S filled from the value through the registry; a value that does not fit logs
    // each problem as an error, then `failure` as a warning, and gives null.
    template <Engine::FieldStruct S>
    static std::unique_ptr<S> MapObject(const Engine::TemplateValue& value, std::string_view failure) {
        auto obj = std::make_unique<S>();
        if (!ReadFields(value, obj.get(), Engine::FieldTraits<S>::Fields().GetFields(), failure)) return nullptr;
        return obj;
    }
    static bool ReadFields(const Engine::TemplateValue& value, void* owner,
                           const std::vector<std::shared_ptr<const Engine::FieldInfo>>& fields, std::string_view failure);
    static bool CheckObjectWrite(const std::string& path, bool hasObject, std::string_view what);
    static bool WriteObjectFile(const std::string& path, ObjectKind kind, const Engine::TemplateValue& value,
                                std::string_view typeName);
    static std::unique_ptr<std::istream> OpenBinaryFile(const std::string& path);
    static bool ReadBinaryStream(std::unique_ptr<std::istream> stream, std::string_view typeName,
                                 Engine::TemplateValue& out);
    static void LogBinaryPathFailure(const std::string& path);
    static bool ReadXmlFile(const std::string& path, std::string_view typeName, const Engine::TemplateValue& shape,
                            Engine::TemplateValue& out);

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
