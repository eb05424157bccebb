#pragma once

#include <exception>
#include <string>
#include <utility>

namespace Halvern {

// One table file parsed into fresh contents that nobody reads yet. The parse runs on the
// table worker (or any thread); Commit puts the contents live on the main thread, in one
// step, so a reader there sees the old table or the new one, never a half-filled one.
// Owned by the batch that read the file; committed at most once.
class ParsedTable {
public:
    virtual ~ParsedTable() = default;

    // --- main thread
    // Replaces the live table by the fresh contents. A parse that failed replaces a table
    // that has rows in use by nothing (logged): the rows in use stay. A table that has none
    // takes what was read before the fault, as at start-up. True when the contents went live.
    virtual bool Commit() = 0;

    // --- outcome of the parse
    // What stopped the parse (the file was missing, a line was too short ...); null when it read through.
    [[nodiscard]] const std::exception_ptr& error() const { return m_Error; }
    [[nodiscard]] bool HasFailed() const { return static_cast<bool>(m_Error); }
    // The failure's text; empty when the parse read through.
    [[nodiscard]] std::string errorText() const { return ErrorText(m_Error); }
    // The text of any caught failure.
    [[nodiscard]] static std::string ErrorText(const std::exception_ptr& error);
    [[nodiscard]] virtual int rowCount() const = 0;  // rows kept by the fresh contents

protected:
    explicit ParsedTable(std::exception_ptr error) : m_Error(std::move(error)) {}

private:
    std::exception_ptr m_Error;
};

}  // namespace Halvern
