#pragma once

#include <concepts>
#include <string_view>

namespace Halvern {

// Names the scene object that carries a component singleton. A class declares it with
//   static constexpr std::string_view kAbsolutePath = SingletonPath::kUIMgr;   // "[Tools]/UIMgr"
// (derived classes inherit it). The path is "/"-separated object names from a top-level
// object down. A class without it gets an object of its own, "Singleton of <class>".
template <class T>
concept HasSingletonAbsolutePath = requires {
    { T::kAbsolutePath } -> std::convertible_to<std::string_view>;
};

class TComponentSingletonAttribute {
public:
    TComponentSingletonAttribute() = delete;

    // The declared path of T, or empty when T declares none.
    template <class T>
    [[nodiscard]] static constexpr std::string_view AbsolutePath() {
        if constexpr (HasSingletonAbsolutePath<T>) {
            return std::string_view(T::kAbsolutePath);
        } else {
            return {};
        }
    }
};

// The scene paths of the framework's and the game's component singletons. Several classes
// may share one object (the main-thread handler sits beside the frame hook, the two
// downloaders share one object).
struct SingletonPath {
    static constexpr std::string_view kApplicationMgr = "[App]/ApplicationMgr";
    static constexpr std::string_view kAppLoopMgr = "[App]/AppLoopMgr";
    static constexpr std::string_view kMainThreadHandler = "[App]/AppLoopMgr";
    static constexpr std::string_view kMemoryMgr = "[App]/MemoryMgr";
    static constexpr std::string_view kGameMgr = "[Game]/GameMgr";
    static constexpr std::string_view kGuideMgr = "[Game]/GuideMgr";
    static constexpr std::string_view kSceneObjectPoolMgr = "[Tools]/PoolMgr";
    static constexpr std::string_view kAudioMgr = "[Tools]/AudioMgr";
    static constexpr std::string_view kDebugLogger = "[Tools]/DebugLogger";
    static constexpr std::string_view kResMgr = "[Tools]/ResMgr";
    static constexpr std::string_view kHttpDownloaderMgr = "[Tools]/HttpDownloader";
    static constexpr std::string_view kWebFileDownloader = "[Tools]/HttpDownloader";
    static constexpr std::string_view kSceneMgr = "[Tools]/SceneMgr";
    static constexpr std::string_view kTimer = "[Tools]/Timer";
    static constexpr std::string_view kResolutionHelper = "[Tools]/ResolutionHelper";
    static constexpr std::string_view kUIMgr = "[Tools]/UIMgr";
    static constexpr std::string_view kZipMgr = "[Tools]/ZipMgr";
    static constexpr std::string_view kWorldMgr = "[Singleton]/Mgr";
    static constexpr std::string_view kDataAnalysisMgr = "[SDK]/DataAnalysisMgr";
    static constexpr std::string_view kFirebaseMgr = "[SDK]/FirebaseMgr";
    static constexpr std::string_view kSDKMgr = "[SDK]/SDKMgr";
    static constexpr std::string_view kGgMgr = "[SDK]/GgMgr";
    static constexpr std::string_view kTaichiMgr = "[SDK]/TaichiMgr";
};

}  // namespace Halvern
