/*
 * Shows one app entry and opens its download page on a click. Each way of choosing an entry,
 * random, by identifier or by pointer, ends in the pointer form of SetIdentifyer, which stores a
 * copy and refreshes the widgets. The click then uses that stored copy, so the picture and the
 * link belong to the same app.
 */
#include "services/app/CrossExtensionView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/res/NetImageView.h"
#include "framework/res/RemoteConfigMgr.h"

namespace Halvern {

void CrossExtensionView::Awake() {
    if (Engine::Button* download = m_DownloadButton.Get()) {
        download->onClick.AddListener(this, &CrossExtensionView::OnClickDownload);
    }
    if (m_AutoShow) {
        // The random pick may find no entry; the cell then keeps what its template shows.
        if (const TDAppConfigTable::ConfigHandler* entry = TDAppConfigTable::GetRandomExtensionConfig()) SetIdentifyer(entry);
    }
}

void CrossExtensionView::SetIdentifyer(const TDAppConfigTable::ConfigHandler* entry) {
    // Entries are compared by identifier alone, so the same app with a changed icon or text is not
    // redrawn. A null entry leaves the present one on show.
    if (!entry || (m_ConfigHandler && m_ConfigHandler->identifier() == entry->identifier())) return;
    m_ConfigHandler = *entry;
    UpdateUI();
}

void CrossExtensionView::SetIdentifyer(std::string_view identifier) {
    // An unknown identifier comes back as null, which the other overload ignores.
    SetIdentifyer(TDAppConfigTable::GetConfigHandler(identifier));
}

std::string CrossExtensionView::shownIdentifier() const {
    return m_ConfigHandler ? m_ConfigHandler->identifier() : std::string();
}

void CrossExtensionView::UpdateUI() {
    if (!m_ConfigHandler) return;
    // Each widget is checked on its own, so a template may leave some of them out.
    if (NetImageView* icon = m_IconImage.Get()) icon->SetImageUrl(m_ConfigHandler->icon());
    if (NetImageView* preview = m_PreviewImage.Get()) preview->SetImageUrl(m_ConfigHandler->preview_image());
    if (Engine::Text* desc = m_DescLabel.Get()) desc->SetText(m_ConfigHandler->desc());
    if (Engine::Text* name = m_NameLabel.Get()) name->SetText(m_ConfigHandler->name());
}

void CrossExtensionView::OnClickDownload() {
    if (m_ConfigHandler) RemoteConfigMgr::OpenAppDownloadUrl(&*m_ConfigHandler);
}

void CrossExtensionView::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<CrossExtensionView>()
        .Field("m_IconImage", &CrossExtensionView::m_IconImage)
        .Field("m_PreviewImage", &CrossExtensionView::m_PreviewImage)
        .Field("m_DescLabel", &CrossExtensionView::m_DescLabel)
        .Field("m_NameLabel", &CrossExtensionView::m_NameLabel)
        .Field("m_DownloadButton", &CrossExtensionView::m_DownloadButton)
        .Field("m_AutoShow", &CrossExtensionView::m_AutoShow);
}

}  // namespace Halvern
