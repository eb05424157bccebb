#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Fenmark::Game {

// A scene's load or render error as the service reports it.
struct ROXSceneError {
    int code = 0;
    std::string message;
    [[nodiscard]] std::string ToString() const { return "{code:" + std::to_string(code) + ", msg:" + message + "}"; }
};

// What a scene tells its listener, on one of the service's threads.
class IROXSceneListener {
public:
    virtual ~IROXSceneListener() = default;
    virtual void OnSceneLoaded() = 0;
    virtual void OnSceneShown() = 0;
    virtual void OnSceneClicked() = 0;
    virtual void OnSceneClosed() = 0;
    virtual void OnSceneFailedToLoad(const ROXSceneError& error) = 0;
    // Native scenes only.
    virtual void OnSceneRenderSuccess() = 0;
    virtual void OnSceneFailedToRender(const ROXSceneError& error) = 0;
    virtual void OnSceneUpdate() = 0;
};

enum class ROXSceneKind { kFloat, kDialog, kNative };

// One of the cash-reward service's ready-made web-page entrances, as a stand-in: a load
// answers from the service's threads as scripted for the operation "SceneLoad" (success,
// failure or never); show, click and hide report back the same way. Every call is
// recorded under "richox" as "Scene.<call>" with the scene id first. Made with
// std::make_shared (its reports keep it alive). Any thread.
class ROXScene : public std::enable_shared_from_this<ROXScene> {
public:
    ROXScene(ROXSceneKind kind, std::string id);
    [[nodiscard]] ROXSceneKind kind() const { return m_Kind; }
    [[nodiscard]] const std::string& id() const { return m_Id; }

    // The scene keeps only a weak hold: a listener that went hears nothing.
    void SetListener(std::weak_ptr<IROXSceneListener> listener);
    void SetSize(int width, int height);
    void SetPositionRelative(int rel, int x, int y);
    void Load();
    void Show();
    void Hide();
    void HandleClick();
    void ReportShown();
    // The native scene's entrance information (title and icon), as text.
    [[nodiscard]] std::string GetNativeInfo() const;
    // Float scenes give no answer before their first load; the others say no.
    [[nodiscard]] std::optional<bool> IsReady() const;

private:
    void Tell(void (IROXSceneListener::*event)());
    [[nodiscard]] std::shared_ptr<IROXSceneListener> Listener() const;

    ROXSceneKind m_Kind;
    std::string m_Id;
    mutable std::mutex m_Mutex;
    std::weak_ptr<IROXSceneListener> m_Listener;
    bool m_IsLoaded = false;
};

}  // namespace Fenmark::Game
