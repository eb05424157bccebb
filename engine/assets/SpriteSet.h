#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

// One atlas of sprites described by shape, size and colour (there is no bitmap
// art; a PNG beside the set is used when present). Loaded from
// "<path>.sprites.json":
//   { "atlas": "common",
//     "sprites": [ { "name": "box", "size": [64, 64], "shape": "round", "color": "#2E3B55", "border": 16 },
//                  { "name": "icon_coin", "size": [48, 48], "shape": "circle", "color": "#F2C94C",
//                    "label": "C", "png": "icon_coin.png" } ] }
// shape is rect (the default), round or circle; border is one inset for all
// sides or [left, bottom, right, top]; png is a file beside the set, and without
// it "<atlas>/<name>.png" beside the set is used when it exists. The atlas named
// X is found at "Sprites/X", so "atlas/name" look-ups reach every sprite there.
class SpriteSet final : public Asset {
public:
    static constexpr std::string_view kFolder = "Sprites";

    static std::shared_ptr<const SpriteSet> Parse(std::string path, std::string_view json,
                                                  std::vector<TemplateProblem>& problems);

    [[nodiscard]] const std::string& GetAtlasName() const { return m_AtlasName; }
    [[nodiscard]] const std::vector<Sprite>& GetSprites() const { return m_Sprites; }
    // The sprite of that bare name in this atlas, or nullptr.
    [[nodiscard]] const Sprite* Find(std::string_view name) const;

    // "atlas/name" through the atlas at "Sprites/atlas"; an empty sprite when either
    // is missing (a missing atlas logs its load error).
    [[nodiscard]] static Sprite FindSprite(std::string_view fullName);
    // The resource name a loader asks for to get the set of that atlas: "Resources/Sprites/<atlas>".
    [[nodiscard]] static std::string AtlasResourceName(std::string_view atlas);

    SpriteSet(std::string path, std::string atlasName, std::vector<Sprite> sprites);

private:
    std::string m_AtlasName;
    std::vector<Sprite> m_Sprites;                        // in file order
    std::unordered_map<std::string, std::size_t> m_ByName;  // index into m_Sprites; the first of a name
};

}  // namespace Engine
