/*
 * Turns an "atlas/name" string into a sprite on a renderer by way of a ResLoader. Load splits the
 * name, queues the atlas's resource and starts the loader; OnSpriteLoaded then picks the one
 * sprite out of the loaded set. The two halves share m_SpriteName, which the callback splits
 * again. The loader is created at the first load, reused by later ones and handed back to the
 * cache on destruction.
 */
#include "framework/ui/AsyncSpriteRenderer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SpriteSet.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Log.h"
#include "framework/res/IRes.h"
#include "framework/res/ResLoader.h"

namespace Halvern {

namespace {

// "atlas/name" -> the set's resource name and the bare name; empty when there is no atlas part.
bool SplitSpriteName(std::string_view full, std::string& resName, std::string& bare) {
    // Splits at the last slash, so "ui/icons/star" gives atlas "ui/icons" and name "star". "star",
    // "/star" and "ui/" are refused.
    const std::size_t slash = full.rfind('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == full.size()) return false;
    resName = Engine::SpriteSet::AtlasResourceName(full.substr(0, slash));
    bare = std::string(full.substr(slash + 1));
    return true;
}

}  // namespace

void AsyncSpriteRenderer::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<AsyncSpriteRenderer>()
        .Field("m_SpriteRenderer", &AsyncSpriteRenderer::m_SpriteRenderer)
        .Field("m_SpriteName", &AsyncSpriteRenderer::m_SpriteName)
        .Field("m_IsAsync", &AsyncSpriteRenderer::m_IsAsync);
}

AsyncSpriteRenderer::AsyncSpriteRenderer() = default;
AsyncSpriteRenderer::~AsyncSpriteRenderer() = default;

void AsyncSpriteRenderer::Awake() {
    if (!m_SpriteRenderer) m_SpriteRenderer = GetGameObject()->GetComponent<Engine::SpriteRenderer>();
    if (m_SpriteRenderer) Load(m_SpriteName);
}

void AsyncSpriteRenderer::OnDestroy() {
    if (m_Loader) ResLoader::Recycle2Cache(std::move(m_Loader));
}

void AsyncSpriteRenderer::Load(std::string_view sprite) {
    if (!m_SpriteRenderer || sprite.empty()) return;
    if (m_Loader) m_Loader->ReleaseAllRes();
    else m_Loader = ResLoader::Allocate("AsyncSpriteRenderer");
    // Stored before the request because OnSpriteLoaded reads it, possibly while LoadSync is still
    // running. The temporary string matters too: Awake passes a view of m_SpriteName itself.
    m_SpriteName = std::string(sprite);
    std::string resName;
    std::string bare;
    if (!SplitSpriteName(m_SpriteName, resName, bare)) {
        Log::w("Not Find Sprite:{0}", m_SpriteName);
        return;
    }
    m_Loader->Add2Load(resName, ResListener(this, &AsyncSpriteRenderer::OnSpriteLoaded), true);
    if (m_IsAsync) m_Loader->LoadAsync();
    else m_Loader->LoadSync();
}

void AsyncSpriteRenderer::OnSpriteLoaded(bool result, IRes* res) {
    Engine::SpriteRenderer* renderer = m_SpriteRenderer.Get();
    // A failed load leaves the renderer's present sprite in place, whereas a loaded set lacking
    // the name clears it.
    if (!result || !renderer || !res) return;
    std::string resName;
    std::string bare;
    SplitSpriteName(m_SpriteName, resName, bare);
    const auto set = std::dynamic_pointer_cast<const Engine::SpriteSet>(res->asset());
    const Engine::Sprite* sprite = set ? set->Find(bare) : nullptr;
    renderer->SetSprite(sprite ? *sprite : Engine::Sprite{});  // no such sprite: the renderer shows none
}

}  // namespace Halvern
