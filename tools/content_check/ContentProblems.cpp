/*
 * Builds the finished text line of each fault or note and keeps the lines in the order they were
 * added. Both Row forms end in the same text, and HasFault searches the stored fault lines by
 * substring.
 */
#include "tools/content_check/ContentProblems.h"

#include <algorithm>

namespace Tools {

void ContentProblems::Row(std::string_view table, std::string_view key, std::string_view column,
                          std::string_view what) {
    std::string line(table);
    line += ", row ";
    line += key;
    // An empty column drops its part, so a fault of a whole row reads "T, row 5: what".
    if (!column.empty()) {
        line += ", column ";
        line += column;
    }
    line += ": ";
    line += what;
    m_Faults.push_back(std::move(line));
}

void ContentProblems::Row(std::string_view table, int key, std::string_view column, std::string_view what) {
    Row(table, std::to_string(key), column, what);
}

void ContentProblems::Fault(std::string_view place, std::string_view what) {
    m_Faults.push_back(std::string(place) + ": " + std::string(what));
}

void ContentProblems::Note(std::string_view place, std::string_view what) {
    m_Notes.push_back(std::string(place) + ": " + std::string(what));
}

bool ContentProblems::HasFault(std::string_view text) const {
    return std::any_of(m_Faults.begin(), m_Faults.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace Tools
