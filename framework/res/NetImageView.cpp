/*
 * Keeps a raw image in step with an address. Each request gives back or sets aside the resource
 * held so far, asks ResMgr for the one named prefix plus address, puts a listener on it and starts
 * its load. The result comes back through OnResLoadFinish, which drops the old picture and shows
 * the new one. A held ResRef goes together with a registered listener, so both handles must be let
 * go through Release, which undoes the two as a pair.
 */
#include "framework/res/NetImageView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RawImage.h"
#include "framework/core/ERunner.h"
#include "framework/res/DownloadedTexture.h"
#include "framework/res/ResMgr.h"

namespace Halvern {

void NetImageView::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<NetImageView>()
        .Field("m_Image", &NetImageView::m_Image)
        .Field("m_PrefixKey", &NetImageView::m_PrefixKey)
        .Field("m_Url", &NetImageView::m_Url)
        .Field("m_HideWhenLoading", &NetImageView::m_HideWhenLoading);
}

NetImageView::~NetImageView() {
    Release(m_Res);
    Release(m_PreRes);
}

void NetImageView::Awake() { RequestUpdateImage(); }

void NetImageView::OnDestroy() {
    Release(m_Res);
    Release(m_PreRes);
}

void NetImageView::SetImageUrl(std::string url) {
    // Setting the same address again requests nothing; SetRefresh is the way to ask for it once
    // more.
    if (url == m_Url) return;
    m_Url = std::move(url);
    RequestUpdateImage();
}

void NetImageView::SetRefresh(bool refresh) {
    m_Refresh = refresh;
    if (!m_Refresh) return;
    m_Refresh = false;
    RequestUpdateImage();
}

Engine::RawImage* NetImageView::FindImage() {
    if (Engine::RawImage* image = m_Image.Get()) return image;
    Engine::GameObject* owner = GetGameObject();
    Engine::RawImage* image = owner ? owner->GetComponent<Engine::RawImage>() : nullptr;
    if (image) m_Image = image;
    return image;
}

void NetImageView::Release(ResRef& res) {
    // Resources die with their manager; a view outliving it holds a handle that reads null.
    IRes* held = res.Get();
    if (!held) {
        res.Reset();
        return;
    }
    // The listener comes off while the reference is still held, since held may not be used once
    // the reference is gone.
    held->UnRegisteResListener(Listener());
    res.Reset();
    if (ResMgr* mgr = ResMgr::Find()) mgr->SetResMapDirty();
}

void NetImageView::RequestUpdateImage() {
    Release(m_PreRes);
    if (m_Res) {
        if (!m_HideWhenLoading) {
            m_PreRes = std::move(m_Res);  // the old picture stays up until the new one arrives
        } else {
            Release(m_Res);
        }
    }
    Engine::RawImage* image = FindImage();
    if (image && !m_PreRes) image->SetEnabled(false);
    if (m_Url.empty()) return;
    ResMgr* mgr = ResMgr::S();
    if (!mgr) return;
    IRes* res = mgr->GetRes(m_PrefixKey + m_Url, true);
    if (!res) return;
    // m_Res must be set before the listener is registered: a ready resource calls OnResLoadFinish
    // from inside RegisteResListener, and that method drops a result whose resource m_Res does not
    // hold.
    m_Res = ResRef(res);
    res->RegisteResListener(Listener());  // called at once when it is ready
    res->LoadAsync();
}

void NetImageView::OnResLoadFinish(bool success, IRes* res) {
    Release(m_PreRes);
    // A late answer for an address the view has left is never shown.
    if (!m_Res.Holds(res)) return;
    Engine::RawImage* image = FindImage();
    if (!image || !success) return;
    image->SetEnabled(true);
    if (auto texture = std::dynamic_pointer_cast<const DownloadedTexture>(res->asset())) {
        image->SetTexture(texture->GetPath(),
                          {static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())});
    }
    if (m_ShowCallback) ERunner::Run(m_ShowCallback);
}

}  // namespace Halvern
