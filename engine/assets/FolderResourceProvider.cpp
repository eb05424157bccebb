/*
 * Serves resource files from disk by joining each requested name to one root folder. Lookups and
 * reads share the same path join, and the listing gives names relative to that root, so a listed
 * name can be handed back to a read.
 */
#include "engine/assets/FolderResourceProvider.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Engine {

// Trailing slashes are cut, so "data//" becomes "data", while a lone "/" stays as it is.
FolderResourceProvider::FolderResourceProvider(std::string root) : m_Root(std::move(root)) {
    while (m_Root.size() > 1 && m_Root.back() == '/') m_Root.pop_back();
}

std::string FolderResourceProvider::FullPath(std::string_view file) const { return m_Root + "/" + std::string(file); }

bool FolderResourceProvider::Exists(std::string_view file) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(FullPath(file), ec);
}

bool FolderResourceProvider::Read(std::string_view file, std::string& out) const {
    std::string full = FullPath(file);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(full, ec)) return false;
    std::ifstream in(full, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::vector<std::string> FolderResourceProvider::List() const {
    std::vector<std::string> files;
    std::error_code ec;
    // A missing root sets ec here, so the loop never runs and the list comes back empty.
    std::filesystem::recursive_directory_iterator it(m_Root, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        files.push_back(std::filesystem::relative(it->path(), m_Root, ec).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string FolderResourceProvider::Describe() const { return "folder " + m_Root; }

}  // namespace Engine
