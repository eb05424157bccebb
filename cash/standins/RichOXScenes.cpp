/*
 * Plays the service's web-page scenes without any page: calls are recorded, and reports reach the
 * listener through RichOXStandin. Load goes through its scripted Answer, while show, hide and
 * click are posted by Tell. The mutex guards the listener and the loaded flag, which the caller's
 * and the service's threads share.
 */
#include "cash/standins/RichOXScenes.h"

#include "cash/standins/RichOXStandin.h"
#include "engine/base/Format.h"
#include "services/standins/StandinRecorder.h"

namespace Fenmark::Game {

namespace {
void Record(std::string_view call, std::string args) {
    Halvern::StandinRecorder::Record("richox", "Scene." + std::string(call), std::move(args));
}

// Turns the service's load answer into the scene's loaded or failed report.
class LoadAnswer : public IROXListener<bool> {
public:
    LoadAnswer(std::function<void()> loaded, std::function<void(ROXSceneError)> failed)
        : m_Loaded(std::move(loaded)), m_Failed(std::move(failed)) {}
    void OnSuccess(bool /*result*/) override { m_Loaded(); }
    void OnFailed(int code, std::string msg) override { m_Failed({code, std::move(msg)}); }

private:
    std::function<void()> m_Loaded;
    std::function<void(ROXSceneError)> m_Failed;
};
}  // namespace

ROXScene::ROXScene(ROXSceneKind kind, std::string id) : m_Kind(kind), m_Id(std::move(id)) {
    Record("Create", Engine::Format("{0}, {1}", m_Id, static_cast<int>(kind)));
}

void ROXScene::SetListener(std::weak_ptr<IROXSceneListener> listener) {
    std::lock_guard lock(m_Mutex);
    m_Listener = std::move(listener);
}

// Returns a strong hold, or null when the listener is gone. The lock ends with this call, so
// listeners are called unlocked and may call back into the scene.
std::shared_ptr<IROXSceneListener> ROXScene::Listener() const {
    std::lock_guard lock(m_Mutex);
    return m_Listener.lock();
}

void ROXScene::SetSize(int width, int height) { Record("SetSize", Engine::Format("{0}, {1}, {2}", m_Id, width, height)); }

void ROXScene::SetPositionRelative(int rel, int x, int y) {
    Record("SetPositionRelative", Engine::Format("{0}, {1}, {2}, {3}", m_Id, rel, x, y));
}

void ROXScene::Load() {
    Record("Load", m_Id);
    // Keeps the scene alive until the answer has come; the scene must already be owned by a
    // shared_ptr.
    std::shared_ptr<ROXScene> self = shared_from_this();
    auto answer = std::make_shared<LoadAnswer>(
        [self] {
            {
                // The inner block frees the mutex before Listener() locks it again; holding it
                // across that call would deadlock. The flag is set even when nobody listens.
                std::lock_guard lock(self->m_Mutex);
                self->m_IsLoaded = true;
            }
            std::shared_ptr<IROXSceneListener> listener = self->Listener();
            if (!listener) return;
            listener->OnSceneLoaded();
            // Native scenes get the render report right after the loaded one, on the same thread.
            if (self->m_Kind == ROXSceneKind::kNative) listener->OnSceneRenderSuccess();
        },
        [self](const ROXSceneError& error) {
            if (std::shared_ptr<IROXSceneListener> listener = self->Listener()) listener->OnSceneFailedToLoad(error);
        });
    RichOXStandin::S().Answer<bool>("SceneLoad", answer, [] { return true; });
}

void ROXScene::Tell(void (IROXSceneListener::*event)()) {
    // The listener is looked up when the post runs, so one replaced in the meantime hears nothing.
    RichOXStandin::S().Post(0, [self = shared_from_this(), event] {
        if (std::shared_ptr<IROXSceneListener> listener = self->Listener()) ((*listener).*event)();
    });
}

void ROXScene::Show() {
    Record("Show", m_Id);
    Tell(&IROXSceneListener::OnSceneShown);
}

void ROXScene::Hide() {
    Record("Hide", m_Id);
    Tell(&IROXSceneListener::OnSceneClosed);
}

void ROXScene::HandleClick() {
    Record("HandleClick", m_Id);
    Tell(&IROXSceneListener::OnSceneClicked);
}

void ROXScene::ReportShown() { Record("ReportShown", m_Id); }

std::string ROXScene::GetNativeInfo() const { return "{title:Cash, icon:" + m_Id + ".png}"; }

std::optional<bool> ROXScene::IsReady() const {
    std::lock_guard lock(m_Mutex);
    // A float scene thus answers nothing or true, never false, and a failed first load leaves it
    // at nothing. A dialog scene before its load answers false.
    if (m_Kind == ROXSceneKind::kFloat && !m_IsLoaded) return std::nullopt;
    return m_IsLoaded;
}

}  // namespace Fenmark::Game
