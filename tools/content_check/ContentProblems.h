#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tools {

// What the content checker found: faults (the build fails on any) and notes (shown, not
// failing). A fault names its place the way a content author looks for it: the table, the
// row key and the column, or the file. Single-threaded.
class ContentProblems {
public:
    // "<table>, row <key>, column <column>: <what>"
    void Row(std::string_view table, std::string_view key, std::string_view column, std::string_view what);
    void Row(std::string_view table, int key, std::string_view column, std::string_view what);
    // "<place>: <what>" for a file or a whole table.
    void Fault(std::string_view place, std::string_view what);
    void Note(std::string_view place, std::string_view what);

    [[nodiscard]] const std::vector<std::string>& faults() const { return m_Faults; }
    [[nodiscard]] const std::vector<std::string>& notes() const { return m_Notes; }
    [[nodiscard]] bool HasFault(std::string_view text) const;

private:
    std::vector<std::string> m_Faults;
    std::vector<std::string> m_Notes;
};

}  // namespace Tools
