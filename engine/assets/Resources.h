#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/ResourceProvider.h"
#include "engine/assets/ResourceRequest.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

// The built-in resources by path, as the game names them: "Resources/UI/UIRoot" or
// just "UI/UIRoot" (the "Resources/" prefix is optional), never with the file's
// extension. The file behind a path is the path plus the suffix of its kind:
//   template            UI/UIRoot.json
//   sprite set          Sprites/common.sprites.json
//   audio clip          Sounds/click.clip.json
//   model descriptor    Models/hero_1001.model.json
//   particle descriptor Effects/hit.particles.json
//   mesh set            Meshes/board.meshes.json
//   shader              Shaders/Halvern/CircleWipe.shader.json
//   material            Materials/wipe.material.json
//   text asset          Levels/1001.txt, else Levels/1001.bytes
// A load of any kind (Load(path)) tries them in that order. Loaded assets are
// cached by file and shared; a failed load logs one error and returns null.
// Paths that climb out of the resource root ("..", "/etc", "a\\b") are refused.
// Files come from the provider (a folder now, the application package later).
// Main thread only.
class Resources {
public:
    static constexpr std::string_view kPrefix = "Resources/";

    // --- provider
    // Replaces the provider and empties the cache. Until one is set every load fails.
    static void SetProvider(std::shared_ptr<ResourceProvider> provider);
    [[nodiscard]] static std::shared_ptr<ResourceProvider> GetProvider();

    // --- synchronous loads
    // The asset at the path, of whichever kind has a file there; null (and an error) when none does.
    static std::shared_ptr<const Asset> Load(std::string_view path);
    // The asset of kind T (Template, TextAsset, SpriteSet, AudioClip, ModelDescriptor, ParticleDescriptor,
    // MeshSet, Shader, MaterialDescriptor).
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<const T>(LoadOfType(path, typeid(T)));
    }

    // --- asynchronous loads: the request completes in a later frame (see ResourceRequest)
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return LoadAsyncOfType(path, typeid(T));
    }
    // Frames an asynchronous load takes (at least 1; 1 by default).
    static void SetAsyncLoadFrames(int frames);
    [[nodiscard]] static int GetPendingRequestCount();

    // --- raw files beside the assets (bitmaps, sound files), by file name with extension
    static bool ReadFile(std::string_view file, std::string& out);
    [[nodiscard]] static bool FileExists(std::string_view file);

    // --- paths
    // The path without "Resources/" after checking it: "/"-separated names, no empty,
    // "." or ".." part, no "\\", no leading "/". False, with the reason, otherwise.
    static bool NormalizePath(std::string_view path, std::string& out, std::string* reason = nullptr);
    // The file named by a descriptor beside itself: "click.wav" next to "Sounds/click"
    // is "Sounds/click.wav". False when the result is not a safe path.
    static bool FileBeside(std::string_view assetPath, std::string_view file, std::string& out);
    // The file suffix of a kind (".json" for Template); empty for unknown kinds.
    [[nodiscard]] static std::string_view GetSuffix(const std::type_info& type);
    // The kind a file holds by its suffix (".sprites.json" before ".json"), or nullptr;
    // path, when given, receives the resource path (the file without the suffix).
    [[nodiscard]] static const std::type_info* GetKindOfFile(std::string_view file, std::string* path = nullptr);

    // Parses the bytes of a file by its kind, bypassing the cache (the template checker).
    // Null for unknown kinds and broken files; problems are appended, not logged.
    static std::shared_ptr<const Asset> ParseFile(std::string_view file, std::string bytes,
                                                  std::vector<TemplateProblem>& problems);

    // --- cache
    // Drops the cached assets nobody else holds any more.
    static void UnloadUnusedAssets();
    static void ClearCache();
    [[nodiscard]] static int GetCachedCount();

private:
    static std::shared_ptr<const Asset> LoadOfType(std::string_view path, const std::type_info& type);
    static std::shared_ptr<ResourceRequest> LoadAsyncOfType(std::string_view path, const std::type_info& type);
    static void ProcessRequests();  // early phase of every frame
};

}  // namespace Engine
