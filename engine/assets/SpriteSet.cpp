/*
 * Turns a sprite-set JSON file into an immutable SpriteSet and looks sprites up by name. Parse
 * reads the file into plain entry structs, then checks them one by one and collects problems; an
 * error in one entry rejects the whole set, but later entries are still checked. The constructor
 * indexes the accepted sprites by name. FindSprite goes the other way: it splits "atlas/name",
 * loads the set through Resources and copies the sprite out.
 */
#include "engine/assets/SpriteSet.h"

#include "engine/assets/DescriptorReader.h"
#include "engine/assets/Resources.h"

namespace Engine {
namespace {

// One entry of a sprite-set file as written.
struct SpriteEntry {
    std::string name;
    Vector2 size;
    std::string shape = "rect";
    Color color = Color::White();
    Vector4 border;
    std::string label;
    // Empty means no file was named; Parse then tries the default file name and stays silent when
    // that is missing.
    std::string png;
    float pixelsPerUnit = 100.f;

    static void RegisterFields(StructFields<SpriteEntry>& fields) {
        fields.Field("name", &SpriteEntry::name)
            .Field("size", &SpriteEntry::size)
            .Field("shape", &SpriteEntry::shape)
            .Field("color", &SpriteEntry::color)
            .Field("border", &SpriteEntry::border)
            .Field("label", &SpriteEntry::label)
            .Field("png", &SpriteEntry::png)
            .Field("pixelsPerUnit", &SpriteEntry::pixelsPerUnit);
    }
};

struct SpriteSetFile {
    std::string atlas;
    std::vector<SpriteEntry> sprites;

    static void RegisterFields(StructFields<SpriteSetFile>& fields) {
        fields.Field("atlas", &SpriteSetFile::atlas).Field("sprites", &SpriteSetFile::sprites);
    }
};

// Leaves out untouched when the text matches no shape.
bool ParseShape(std::string_view text, SpriteShape& out) {
    if (text == "rect") out = SpriteShape::kRect;
    else if (text == "round") out = SpriteShape::kRound;
    else if (text == "circle") out = SpriteShape::kCircle;
    else return false;
    return true;
}

// "Sprites/common" gives "Sprites"; a path without a slash gives an empty folder.
std::string FolderOf(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

}  // namespace

SpriteSet::SpriteSet(std::string path, std::string atlasName, std::vector<Sprite> sprites)
    : Asset(std::move(path)), m_AtlasName(std::move(atlasName)), m_Sprites(std::move(sprites)) {
    // emplace doesn't overwrite an existing key, so the first sprite of a name keeps the index.
    for (std::size_t i = 0; i < m_Sprites.size(); ++i) m_ByName.emplace(m_Sprites[i].name, i);
}

std::shared_ptr<const SpriteSet> SpriteSet::Parse(std::string path, std::string_view json,
                                                  std::vector<TemplateProblem>& problems) {
    SpriteSetFile file;
    if (!ReadDescriptor(json, file, problems)) return nullptr;
    std::string folder = FolderOf(path);
    // The extra 1 skips the slash: for "Sprites/common" the folder has 7 characters and the name
    // starts at 8.
    std::string fileName = path.substr(folder.empty() ? 0 : folder.size() + 1);
    if (file.atlas.empty()) file.atlas = fileName;
    // Look-ups build the path from the atlas name, so a different name would lead them to another
    // file. This is a warning and the set still loads.
    if (folder == kFolder && file.atlas != fileName) {
        problems.push_back({false, "the atlas is named '" + file.atlas + "' but \"" + file.atlas +
                                       "/...\" look-ups read Sprites/" + file.atlas});
    }
    bool isOk = true;
    std::vector<Sprite> sprites;
    std::unordered_map<std::string, bool> seen;
    for (std::size_t i = 0; i < file.sprites.size(); ++i) {
        const SpriteEntry& entry = file.sprites[i];
        std::string place = "sprites[" + std::to_string(i) + "]";
        Sprite sprite;
        if (entry.name.empty() || entry.name.find('/') != std::string::npos) {
            problems.push_back({true, place + ": a sprite needs a name without '/'"});
            isOk = false;
            continue;
        }
        // Indexing adds the name as false when it is new. The name is marked before the other
        // checks, so a repeat counts as a duplicate even if the first entry had a bad shape.
        if (seen[entry.name]) {
            problems.push_back({false, place + ": a second sprite named '" + entry.name + "'; the first one is kept"});
            continue;
        }
        seen[entry.name] = true;
        if (!ParseShape(entry.shape, sprite.shape)) {
            problems.push_back({true, place + ".shape: '" + entry.shape + "' is not rect, round or circle"});
            isOk = false;
        }
        // A size of 0 is accepted, while pixelsPerUnit must be strictly positive.
        if (entry.size.x < 0.f || entry.size.y < 0.f || entry.pixelsPerUnit <= 0.f) {
            problems.push_back({true, place + ": size must not be negative and pixelsPerUnit must be above 0"});
            isOk = false;
        }
        sprite.name = entry.name;
        sprite.atlas = file.atlas;
        sprite.size = entry.size;
        sprite.border = entry.border;
        sprite.color = entry.color;
        sprite.label = entry.label;
        sprite.pixelsPerUnit = entry.pixelsPerUnit;
        // Sprite "box" of atlas "common" defaults to "common/box.png".
        std::string png = entry.png.empty() ? file.atlas + "/" + entry.name + ".png" : entry.png;
        std::string pngFile;
        if (!Resources::FileBeside(path, png, pngFile)) {
            problems.push_back({true, place + ".png: '" + entry.png + "' is not a file beside the set"});
            isOk = false;
        } else if (Resources::FileExists(pngFile)) {
            sprite.pngPath = pngFile;
        } else if (!entry.png.empty()) {
            problems.push_back({false, place + ".png: no file " + pngFile + "; the shape is drawn instead"});
        }
        // A sprite with errors may be added too, but isOk is false by then and the list is dropped
        // below.
        sprites.push_back(std::move(sprite));
    }
    if (!isOk) return nullptr;
    return std::make_shared<const SpriteSet>(std::move(path), std::move(file.atlas), std::move(sprites));
}

// The pointer refers into this set, so the caller must keep the set alive while using it.
const Sprite* SpriteSet::Find(std::string_view name) const {
    auto it = m_ByName.find(std::string(name));
    return it == m_ByName.end() ? nullptr : &m_Sprites[it->second];
}

std::string SpriteSet::AtlasResourceName(std::string_view atlas) {
    std::string name;
    name.reserve(Resources::kPrefix.size() + kFolder.size() + 1 + atlas.size());
    name.append(Resources::kPrefix).append(kFolder).append("/").append(atlas);
    return name;
}

Sprite SpriteSet::FindSprite(std::string_view fullName) {
    // Splits at the last slash, because sprite names can't contain one: "ui/common/box" loads
    // "Sprites/ui/common" and looks for "box". Input with an empty atlas or name part, such as
    // "/box" or "common/", gives an empty sprite.
    std::size_t slash = fullName.rfind('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == fullName.size()) return {};
    std::shared_ptr<const SpriteSet> set =
        Resources::Load<SpriteSet>(std::string(kFolder) + "/" + std::string(fullName.substr(0, slash)));
    if (!set) return {};
    const Sprite* sprite = set->Find(fullName.substr(slash + 1));
    // Returned by value, so the result doesn't depend on the set staying loaded.
    return sprite ? *sprite : Sprite{};
}

}  // namespace Engine
