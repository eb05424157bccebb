/*
 * Takes an asset's name as a view into its stored path.
 */
#include "engine/assets/Asset.h"

namespace Engine {

std::string_view Asset::GetName() const {
    std::string_view path = m_Path;
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace Engine
