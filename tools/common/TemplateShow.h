#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Engine {
class GameObject;
class ResourceProvider;
}  // namespace Engine

namespace Tools {

// How the viewers show one template as the game would draw it (template_view, the panel
// pictures and their test). Main thread; the components must be registered first.
struct TemplateShowOptions {
    std::string animation;           // played once on every skeletal model, when set
    bool isMirrored = false;         // models turned round, as heroes face the monsters
    float orthographicSize = 9.6f;   // half height in world units of the camera made when none
    bool isOpenSettled = false;      // the open animations played, to be stepped to their end
};

class TemplateShow {
public:
    TemplateShow() = delete;

    // Frames of 1/60 s that carry an open animation to its end, with a frame to spare.
    static constexpr int kSettleFrames = 18;

    // Instantiates the template: a widget or item without a canvas goes on a canvas of the
    // game's reference resolution, and so does a panel whose canvas has no scaler of its own
    // (in the game it hangs under the UI root's canvas); one without a camera gets a main
    // camera. With isOpenSettled every animated element on an active object is shown, as the
    // open panel shows them. Null (logged) when it cannot be shown.
    static Engine::GameObject* Show(const std::string& templatePath, const TemplateShowOptions& options);

    // The share (0..1) of a picture's pixels that differ from its commonest colour: 0 for a
    // picture of the background alone, or of one flat tint over it.
    [[nodiscard]] static double DrawnShare(const SDL_Surface& picture);
    // Below this share a picture shows nothing but its background: the template renders empty.
    static constexpr double kLeastDrawnShare = 0.001;

    // --- bundle sources
    // The bundle source folders <bundles>/<package>/<bundle>, sorted.
    [[nodiscard]] static std::vector<std::filesystem::path> BundleFolders(const std::filesystem::path& bundles);
    // Every bundle source under that folder seen over the base resources, so a panel loads by
    // its bare asset name ("TaskPanel") while its sprites and nested templates come from the
    // base, as in the game. The base alone when the folder holds no bundle.
    [[nodiscard]] static std::shared_ptr<Engine::ResourceProvider> OverBundleSources(
        const std::filesystem::path& bundles, std::shared_ptr<const Engine::ResourceProvider> base);
};

// One registered panel's template as the game loads it.
struct RegisteredPanel {
    std::string idName;    // the id's member name ("TaskPanel")
    std::string loadName;  // what the game loads: "UI/Panels/<path>" built-in, else the bare asset name
    std::string shotName;  // the bare asset name, which names its picture
};

class RegisteredPanels {
public:
    RegisteredPanels() = delete;

    // Where the game keeps the built-in panels' templates among the built-in resources.
    static constexpr const char* kBuiltInFolder = "UI/Panels/";

    // Every panel the framework and the game declare (with the guide's, the services' and
    // the cash layer's panels supplied into the game's list), in registration order, each
    // load name once.
    [[nodiscard]] static std::vector<RegisteredPanel> List();
};

}  // namespace Tools
