#pragma once

#include "cash/standins/RichOXScenes.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Fenmark::Game {

enum class OXSceneType { FloatScene = 0, DialogScene = 1, NativeScene = 2 };

// The events a scene handler raises, one per report of its scene.
enum class OXSceneEvent { OnLoaded, OnShown, OnClicked, OnClosed, OnFailedToLoad, OnRenderSuccess, OnFailedToRender, OnUpdate };

struct OXSceneEventArgs {
    std::string sceneName;
    std::optional<ROXSceneError> error;  // load and render failures
    std::string nativeInfo;              // native loads and updates
};
using OXSceneListener = std::function<void(const OXSceneEventArgs&)>;

// What the three scene handlers share: it hears the scene on the service's thread, keeps
// the loaded flag, logs each report and raises the handler's event on the main thread, so
// subscribers may touch game state. Subscribing and unsubscribing work from any thread.
class OXSceneRelay : public IROXSceneListener, public std::enable_shared_from_this<OXSceneRelay> {
public:
    OXSceneRelay(ROXSceneKind kind, std::string key, std::shared_ptr<ROXScene> scene);

    [[nodiscard]] bool isLoaded() const { return m_IsLoaded.load(); }
    [[nodiscard]] const std::string& sceneName() const { return m_Key; }
    // Returns the subscription's number for Unsubscribe.
    int Subscribe(OXSceneEvent event, OXSceneListener listener);
    void Unsubscribe(int subscription);

    // --- the service's thread
    void OnSceneLoaded() override;
    void OnSceneShown() override;
    void OnSceneClicked() override;
    void OnSceneClosed() override;
    void OnSceneFailedToLoad(const ROXSceneError& error) override;
    void OnSceneRenderSuccess() override;
    void OnSceneFailedToRender(const ROXSceneError& error) override;
    void OnSceneUpdate() override;

private:
    [[nodiscard]] const char* KindName() const;
    void Raise(OXSceneEvent event, OXSceneEventArgs args);
    void Deliver(OXSceneEvent event, const OXSceneEventArgs& args);

    ROXSceneKind m_Kind;
    std::string m_Key;
    std::weak_ptr<ROXScene> m_Scene;  // the handler owns it
    std::atomic<bool> m_IsLoaded{false};
    std::mutex m_Mutex;
    int m_NextSubscription = 1;
    std::map<int, std::pair<OXSceneEvent, OXSceneListener>> m_Listeners;
};

// A floating entrance the service draws over the game; loads when asked.
class FloatSceneHandler {
public:
    FloatSceneHandler(const std::string& key, const std::string& id, int width, int height);
    [[nodiscard]] bool isReady() const;
    [[nodiscard]] bool floatSceneLoaded() const { return m_Relay->isLoaded(); }
    [[nodiscard]] const std::string& sceneName() const { return m_Relay->sceneName(); }
    void Load();
    void Show();
    void Hide();
    // Pixel offsets become density-independent units, rounded up.
    void SetPositionRelative(int rel, int px_x, int px_y);
    [[nodiscard]] const std::shared_ptr<ROXScene>& GetFloatScene() const { return m_FloatScene; }
    [[nodiscard]] OXSceneRelay& events() { return *m_Relay; }

private:
    std::shared_ptr<ROXScene> m_FloatScene;
    std::shared_ptr<OXSceneRelay> m_Relay;
};

// A dialog the service shows; loads at once.
class DialogSceneHandler {
public:
    DialogSceneHandler(const std::string& key, const std::string& id);
    [[nodiscard]] bool isReady() const;
    [[nodiscard]] bool dialogSceneLoaded() const { return m_Relay->isLoaded(); }
    [[nodiscard]] const std::string& sceneName() const { return m_Relay->sceneName(); }
    void Load();
    void Show();
    void Hide() {}  // a dialog closes itself
    [[nodiscard]] const std::shared_ptr<ROXScene>& GetDialogScene() const { return m_DialogScene; }
    [[nodiscard]] OXSceneRelay& events() { return *m_Relay; }

private:
    std::shared_ptr<ROXScene> m_DialogScene;
    std::shared_ptr<OXSceneRelay> m_Relay;
};

// A scene whose entrance the game draws from its information; loads at once, and Show
// performs the entrance's click.
class NativeSceneHandler {
public:
    NativeSceneHandler(const std::string& key, const std::string& id);
    [[nodiscard]] bool isReady() const;
    [[nodiscard]] bool nativeSceneLoaded() const { return m_Relay->isLoaded(); }
    [[nodiscard]] const std::string& sceneName() const { return m_Relay->sceneName(); }
    void Load();
    void Show();
    void Hide() {}
    // Loads again whether or not loaded.
    void Reload();
    [[nodiscard]] const std::shared_ptr<ROXScene>& GetNativeScene() const { return m_NativeScene; }
    [[nodiscard]] OXSceneRelay& events() { return *m_Relay; }

private:
    std::shared_ptr<ROXScene> m_NativeScene;
    std::shared_ptr<OXSceneRelay> m_Relay;
};

}  // namespace Fenmark::Game
