/*
 * Keeps a raw image in step with a resource name: a new path clears the image, gives back what the
 * loader held and starts an asynchronous load, whose callback fills the image in. The stored path
 * links these steps, as it tells a current result from a late one. SetSprite writes to the image
 * directly, without the loader.
 */
#include "framework/res/AsyncTexture.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "framework/core/ComponentSingleton.h"
#include "framework/res/DownloadedTexture.h"
#include "framework/res/ResLoader.h"

namespace Halvern {

void AsyncTexture::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<AsyncTexture>()
        .Field("m_RawImage", &AsyncTexture::m_RawImage)
        .Field("m_TexturePath", &AsyncTexture::m_TexturePath)
        .Field("m_AutoHide", &AsyncTexture::m_AutoHide);
}

AsyncTexture::AsyncTexture() = default;

AsyncTexture::~AsyncTexture() = default;

// Goes straight to LoadTexture, since SetTexturePath would find the stored path unchanged and
// return.
void AsyncTexture::Awake() { LoadTexture(m_TexturePath); }

void AsyncTexture::OnDestroy() {
    // While quitting the engine tears everything down itself.
    if (m_ResLoader && !ComponentSingleton::isApplicationQuit()) ResLoader::Recycle2Cache(std::move(m_ResLoader));
}

Engine::RawImage* AsyncTexture::FindImage() {
    // The object is searched only while the reference gives nothing; the image found is then
    // remembered.
    if (Engine::RawImage* image = m_RawImage.Get()) return image;
    Engine::GameObject* owner = GetGameObject();
    Engine::RawImage* image = owner ? owner->GetComponent<Engine::RawImage>() : nullptr;
    if (image) m_RawImage = image;
    return image;
}

void AsyncTexture::SetTexturePath(std::string path) {
    if (path == m_TexturePath) return;
    LoadTexture(std::move(path));
}

void AsyncTexture::SetSprite(const Engine::Sprite& sprite) {
    Engine::RawImage* image = FindImage();
    if (!image) return;
    if (sprite.IsValid()) {
        image->SetTexture(sprite.GetFullName(), sprite.size);
        image->SetEnabled(true);
    } else {
        image->SetTexture({}, {});
        image->SetEnabled(false);
    }
}

void AsyncTexture::LoadTexture(std::string path) {
    Engine::RawImage* image = FindImage();
    // Without an image the stored path stays as it was, so setting the same new path later still
    // counts as a change.
    if (!image) return;
    image->SetTexture({}, {});
    if (m_AutoHide) image->SetEnabled(false);
    // Only the resources go back; the loader itself is kept for the next path.
    if (m_ResLoader) m_ResLoader->ReleaseAllRes();
    m_TexturePath = std::move(path);
    if (m_TexturePath.empty()) return;
    if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("AyncTexture");
    if (!m_ResLoader) return;
    m_ResLoader->Add2Load(m_TexturePath, ResListener(this, &AsyncTexture::OnResLoadFinish));
    m_ResLoader->LoadAsync();
}

void AsyncTexture::OnResLoadFinish(bool success, IRes* res) {
    // If the path went from A to B while A was loading, the result named A no longer matches and
    // is dropped. A failed load leaves the image as LoadTexture left it, thus disabled when
    // auto-hide is on.
    if (!success || !res || res->name() != m_TexturePath) return;
    Engine::RawImage* image = FindImage();
    if (!image) return;
    if (auto texture = std::dynamic_pointer_cast<const DownloadedTexture>(res->asset())) {
        image->SetTexture(texture->GetPath(),
                          {static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())});
    }
    image->SetEnabled(true);
}

}  // namespace Halvern
