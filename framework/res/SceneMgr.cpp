/*
 * Opens scenes in the requested mode, synchronously or as coroutines on this component. A bundle
 * load looks up the bundle name in AssetDataTable, queues it on a fresh ResLoader, and only then
 * swaps that loader in for m_CurrentLoader. The built-in loads recycle the current loader and go
 * straight to the engine. The coroutines wait for the engine's operation and report the outcome
 * through the callback.
 */
#include "framework/res/SceneMgr.h"

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/ERunner.h"
#include "framework/core/Log.h"
#include "framework/res/AssetDataTable.h"
#include "framework/res/ResLoader.h"

namespace Halvern {

void SceneMgr::OnDestroy() { RecycleCurrentLoader(); }

void SceneMgr::RecycleCurrentLoader() {
    if (!m_CurrentLoader) return;
    m_CurrentLoader->ReleaseAllRes();
    ResLoader::Recycle2Cache(std::move(m_CurrentLoader));
}

// ---------------------------------------------------------------- built-in scenes

bool SceneMgr::LoadBuildInSceneSync(const std::string& sceneName, Engine::LoadSceneMode mode) {
    // Resources held for an earlier bundle scene are released first, whatever the mode, additive
    // included.
    RecycleCurrentLoader();
    Engine::SceneManager::LoadScene(sceneName, mode);
    return true;
}

void SceneMgr::LoadBuildInSceneAsync(const std::string& sceneName, LoadCallback loadCallback, Engine::LoadSceneMode mode) {
    RecycleCurrentLoader();
    StartCoroutine(LoadBuildInSceneRoutine(sceneName, std::move(loadCallback), mode));
}

// The name and callback are taken by value: the coroutine outlives the call that started it, so a
// reference to the caller's string could dangle after the first wait.
Engine::Coroutine SceneMgr::LoadBuildInSceneRoutine(std::string sceneName, LoadCallback loadCallback,
                                                     Engine::LoadSceneMode mode) {
    const std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(sceneName, mode);
    if (operation) {
        // Named awaiters: GCC 12 destroys a temporary one holding captures twice.
        Engine::WaitUntil untilLoaded([operation] { return operation->IsDone(); });
        co_await untilLoaded;
    }
    // A null operation skips the wait and counts as not done, so the callback still hears false.
    const bool done = operation && operation->IsDone();
    if (!done) Log::e("SceneManager LoadBuindInSceneAsync Not Done! SceneName:{0}", sceneName);
    if (loadCallback) ERunner::Run(loadCallback, sceneName, done);
}

// ---------------------------------------------------------------- bundle scenes

std::string SceneMgr::GetSceneAssetBundleName(const std::string& sceneName) {
    const AssetDataTable& table = AssetDataTable::S();
    const AssetData* data = table.GetAssetData(sceneName);
    if (!data) {
        Log::e("Not Find AssetData For Asset:{0}", sceneName);
        return {};
    }
    // Two steps: the scene name finds the index entry, then the entry's own name and bundle index
    // find the bundle.
    std::string bundle = table.GetAssetBundleName(data->assetName(), data->assetBundleIndex());
    if (bundle.empty()) Log::e("Not Find AssetBundle In Config:{0}", data->assetBundleIndex());
    return bundle;
}

bool SceneMgr::AddSceneAB2Loader(const std::string& sceneName, ResLoader& loader) {
    const std::string bundle = GetSceneAssetBundleName(sceneName);
    if (bundle.empty()) return false;
    return loader.Add2Load(bundle);
}

// Gives up the bundle but keeps the loader itself, which stays current until the next recycle.
void SceneMgr::UnloadSceneAssetBundle(const std::string& sceneName) {
    if (!m_CurrentLoader) return;
    const std::string bundle = GetSceneAssetBundleName(sceneName);
    if (!bundle.empty()) m_CurrentLoader->ReleaseRes(bundle);
}

bool SceneMgr::LoadABSceneFromSync(const std::string& sceneName, Engine::LoadSceneMode mode) {
    std::unique_ptr<ResLoader> loader = ResLoader::Allocate("SceneMgr");
    // The new loader is filled before the current one is touched, so a scene without a bundle
    // leaves the current loader and its resources as they were.
    if (!AddSceneAB2Loader(sceneName, *loader)) {
        ResLoader::Recycle2Cache(std::move(loader));
        return false;
    }
    RecycleCurrentLoader();
    m_CurrentLoader = std::move(loader);
    m_CurrentLoader->LoadSync();
    Engine::SceneManager::LoadScene(sceneName, mode);
    UnloadSceneAssetBundle(sceneName);
    return true;
}

void SceneMgr::LoadABSceneAsync(const std::string& sceneName, LoadCallback loadCallback, Engine::LoadSceneMode mode) {
    std::unique_ptr<ResLoader> loader = ResLoader::Allocate("SceneMgr");
    if (!AddSceneAB2Loader(sceneName, *loader)) {
        ResLoader::Recycle2Cache(std::move(loader));
        // No coroutine starts on this path, so the refusal has to be reported here.
        if (loadCallback) ERunner::Run(loadCallback, sceneName, false);
        return;
    }
    RecycleCurrentLoader();
    // Must be set before the coroutine starts: the routine uses m_CurrentLoader without a null
    // check.
    m_CurrentLoader = std::move(loader);
    StartCoroutine(LoadABSceneRoutine(sceneName, std::move(loadCallback), mode));
}

Engine::Coroutine SceneMgr::LoadABSceneRoutine(std::string sceneName, LoadCallback loadCallback, Engine::LoadSceneMode mode) {
    // The bundle first, through the current loader; then the scene itself.
    auto bundleLoaded = std::make_shared<bool>(false);
    ResLoader* loader = m_CurrentLoader.get();
    loader->LoadAsync(Run<>([bundleLoaded] { *bundleLoaded = true; }));
    Engine::WaitUntil untilBundle([bundleLoaded] { return *bundleLoaded; });
    co_await untilBundle;
    const std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(sceneName, mode);
    if (operation) {
        Engine::WaitUntil untilLoaded([operation] { return operation->IsDone(); });
        co_await untilLoaded;
    }
    const bool done = operation && operation->IsDone();
    // Comes after the wait, so the bundle stays held while the scene loads from it. It also runs
    // when the load did not complete, so a failure does not keep the bundle.
    UnloadSceneAssetBundle(sceneName);
    if (!done) Log::e("SceneManager LoadABSceneAsync Not Done! SceneName:{0}", sceneName);
    if (loadCallback) ERunner::Run(loadCallback, sceneName, done);
}

}  // namespace Halvern
