#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tools {

class ContentProblems;

// What the built-in resources under <data folder>/Resources hold, by the names the tables and
// the game's code use for them:
//   sprites   every sprite of every sprite set, by its bare name (panels find sprites by name
//             in their sets; the item table names "item_103")
//   effects   an effect name X is the effect file Effects/**/X (a particle descriptor or a
//             template); one file per name
//   sounds    a sound name X is what the game's loader finds for X: an asset of the bundle
//             index that the bundle builder makes from the bundle sources, and a clip
//   paths     every resource path, as the resource loader names it ("Resources/Roles/Heroes/hero_1")
// plus, per role template, the bones and animations of the model it shows, and the language
// keys the templates name. Built once from the files; read-only afterwards.
class ResourceIndex {
public:
    struct Model {
        std::set<std::string> bones;
        std::set<std::string> animations;
    };
    struct TemplateKey {
        std::string file;
        std::string key;
    };
    // A sound a template's button plays (field m_ClickSound or soundName).
    struct TemplateSound {
        std::string file;
        std::string name;
    };

    // Reads the folder; unreadable or ambiguous files are reported.
    void Build(const std::string& resourcesFolder, const std::string& bundlesFolder, ContentProblems& problems);

    [[nodiscard]] bool HasSprite(std::string_view name) const { return m_Sprites.contains(std::string(name)); }
    [[nodiscard]] bool HasEffect(std::string_view name) const { return m_Effects.contains(std::string(name)); }
    // Resolved as the game resolves it: through the bundle index, whatever the name's case.
    [[nodiscard]] bool HasSound(std::string_view name) const;
    // A loader name: "Resources/<path>" of a built-in resource.
    [[nodiscard]] bool HasLoaderPath(std::string_view name) const;
    // A built-in resource by its path without "Resources/" ("Levels/12").
    [[nodiscard]] bool HasPath(std::string_view path) const { return m_Paths.contains(std::string(path)); }
    // The model a template shows (its SkeletonAnimation's model), or nullptr.
    [[nodiscard]] const Model* ModelOfTemplate(std::string_view loaderName) const;
    [[nodiscard]] const std::vector<TemplateKey>& templateKeys() const { return m_TemplateKeys; }
    [[nodiscard]] const std::vector<TemplateSound>& templateSounds() const { return m_TemplateSounds; }
    [[nodiscard]] const std::string& resourcesFolder() const { return m_Root; }

private:
    void ReadSpriteSet(const std::string& file, const std::string& text, ContentProblems& problems);
    void ReadTemplate(const std::string& path, const std::string& file, const std::string& text);
    void ReadBundleIndex(const std::string& bundlesFolder, ContentProblems& problems);

    std::string m_Root;
    std::set<std::string> m_Sprites;
    std::map<std::string, std::string> m_Effects;  // name -> file
    std::set<std::string> m_Sounds;  // lower-case asset names the bundle index resolves to a clip
    std::set<std::string> m_Paths;
    std::map<std::string, Model> m_Models;                 // model path -> bones, animations
    std::map<std::string, std::string> m_TemplateModels;   // template path -> model path
    std::vector<TemplateKey> m_TemplateKeys;
    std::vector<TemplateSound> m_TemplateSounds;
};

}  // namespace Tools
