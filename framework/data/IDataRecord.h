/*
 * Sets the contract for a key-value store of bools, texts, floats and ints, so callers need not
 * know the class behind it.
 */
#pragma once

#include <string>
#include <string_view>

namespace Halvern {

// A small store of typed values by key that its user saves explicitly (DataRecord::S).
class IDataRecord {
public:
    // Virtual, so that a store can be deleted through this interface.
    virtual ~IDataRecord() = default;

    virtual void Init() = 0;
    virtual void Reset() = 0;
    virtual void Save() = 0;
    // Keys are views: an implementation that keeps one beyond the call has to copy its text.
    [[nodiscard]] virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    [[nodiscard]] virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    [[nodiscard]] virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void AddInt(std::string_view key, int offset) = 0;
};

}  // namespace Halvern
