#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RawImage.h"
#include "framework/core/Run.h"
#include "framework/res/IRes.h"
#include "framework/res/ResRef.h"

#include <string>
#include <string_view>

namespace Engine {
class ComponentRegistry;
}  // namespace Engine

namespace Halvern {

// Shows a picture from a web server (an avatar, a remote banner) in a raw image and follows
// changes of its address. It holds one reference to the resource it shows or loads, and,
// while a new picture loads without hiding the old one, one to the old one. Two views of
// the same address share one download. Main thread only.
class NetImageView : public Engine::Behaviour {
public:
    static constexpr std::string_view kDefaultPrefixKey = "NetImage:";

    // Template fields: "m_Image", "m_PrefixKey", "m_Url", "m_HideWhenLoading".
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    NetImageView() = default;
    // Gives back what it still holds (a view that never woke has no OnDestroy).
    ~NetImageView() override;

    // --- what it shows
    [[nodiscard]] const std::string& imageUrl() const { return m_Url; }
    // A different address is stored and requested; an empty one hides the picture.
    void SetImageUrl(std::string url);
    [[nodiscard]] const std::string& prefixKey() const { return m_PrefixKey; }
    void SetPrefixKey(std::string prefixKey) { m_PrefixKey = std::move(prefixKey); }
    [[nodiscard]] bool hideWhenLoading() const { return m_HideWhenLoading; }
    void SetHideWhenLoading(bool isHidden) { m_HideWhenLoading = isHidden; }
    // Setting it loads the picture again, once.
    void SetRefresh(bool refresh);
    // The element to show in; when not set, the one on the same object.
    void SetImage(Engine::RawImage* image) { m_Image = image; }
    // Called each time a picture is shown (replaces the last one).
    void RegisterShowCallback(Run<> callback) { m_ShowCallback = std::move(callback); }

    // --- state
    [[nodiscard]] IRes* res() const { return m_Res.Get(); }
    [[nodiscard]] IRes* preRes() const { return m_PreRes.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    // Requests the picture of the current address.
    void RequestUpdateImage();
    virtual void OnResLoadFinish(bool success, IRes* res);

private:
    [[nodiscard]] Engine::RawImage* FindImage();
    [[nodiscard]] ResListener Listener() { return ResListener(this, &NetImageView::OnResLoadFinish); }
    // Takes the view's listener off the resource and gives its reference back.
    void Release(ResRef& res);

    Engine::Ref<Engine::RawImage> m_Image;            // where the picture is shown
    std::string m_PrefixKey{kDefaultPrefixKey};        // put before the address to name the resource
    std::string m_Url;
    bool m_Refresh = false;
    bool m_HideWhenLoading = true;                     // hide the element while a new picture loads
    ResRef m_Res;                                      // shown or loading
    ResRef m_PreRes;                                   // the old picture kept while the next loads
    Run<> m_ShowCallback;
};

}  // namespace Halvern
