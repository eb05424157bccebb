#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Engine {

std::string ShortenTypeName(std::string_view demangled) {
    std::string out;
    out.reserve(demangled.size());
    for (size_t i = 0; i < demangled.size(); ++i) {
        if (demangled[i] == ':' && i + 1 < demangled.size() && demangled[i + 1] == ':') {
            // Drop the qualifier just written: walk back to the start of this name
            // segment, skipping over balanced (...) and <...> groups.
            int depth = 0;
            size_t start = out.size();
            while (start > 0) {
                char c = out[start - 1];
                if (c == ')' || c == '>') {
                    ++depth;
                } else if (c == '(' || c == '<') {
                    if (depth == 0) break;
                    --depth;
                } else if (depth == 0 && (c == ',' || c == ' ' || c == '*' || c == '&')) {
                    break;
                }
                --start;
            }
            out.resize(start);
            ++i;
            continue;
        }
        out.push_back(demangled[i]);
    }
    return out;
}

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

}  // namespace

const std::string& TypeName(const std::type_info& type) {
    static std::mutex* mutex = new std::mutex();  // never destroyed: names may be asked for during exit
    static auto* cache = new std::unordered_map<std::type_index, std::string>();
    std::lock_guard lock(*mutex);
    auto it = cache->find(type);
    if (it == cache->end()) {
        it = cache->emplace(type, ShortenTypeName(Demangle(type.name()))).first;
    }
    return it->second;  // nodes of an unordered_map never move
}

}  // namespace Engine
