/*
 * Lists the units of the rewarded interface and counts the views started from the list. Opening
 * the panel copies the interface's handlers, and each drawn row is bound to one of them by index,
 * which also starts its load. A row's show button goes to its handler and then back to the panel
 * through OnValueUpdate, which raises the count that ProcessText later adds up. The rows poll
 * their handler every frame for the state text, so no ad event is needed to keep it current.
 */
#include "services/ads/ADVideoPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/USimpleListView.h"
#include "services/ads/AdHandler.h"
#include "services/ads/AdInterface.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/IAdAdapter.h"

namespace Halvern {

// --- item

void VideoItem::Awake() {
    if (Engine::Button* request = m_RequestButton.Get()) request->onClick.AddListener(this, &VideoItem::OnClickRequest);
    if (Engine::Button* show = m_ShowButton.Get()) show->onClick.AddListener(this, &VideoItem::OnClickShow);
}

// Binding a row also asks its unit to load, so drawing the list is enough to start the loads. The
// pointers are stored before the null check: a row given a null handler drops its old one, and its
// buttons and state text then do nothing.
void VideoItem::SetData(AdHandler* handler, ADVideoPanel* panel) {
    m_Handler = handler;
    m_Panel = Engine::Ref<ADVideoPanel>(panel);
    if (!handler) return;
    if (Engine::Text* platform = m_Platform.Get()) platform->SetText(handler->adAdapter() ? handler->adAdapter()->adPlatform() : std::string());
    (void)handler->PreLoadAd();
}

void VideoItem::OnClickRequest() {
    if (m_Handler) (void)m_Handler->PreLoadAd();
}

void VideoItem::OnClickShow() {
    if (!m_Handler) return;
    (void)m_Handler->ShowAd();
    ADVideoPanel* panel = m_Panel.Get();
    if (panel && m_Handler->isAdReady() && m_Handler->adAdapter()) panel->OnValueUpdate(m_Handler->adAdapter()->adPlatform());
}

// Loading and Failed are tested before readiness because they have texts of their own. The other
// states, NONE, Loaded and Showing, are told apart only by isAdReady.
std::string VideoItem::StateText(const AdHandler& handler) {
    if (handler.adState() == AdState::Loading) return "AD Loading";
    if (handler.adState() == AdState::Failed) return "AD Load Failed";
    return handler.isAdReady() ? "True" : "False";
}

void VideoItem::Update() {
    Engine::Text* state = m_State.Get();
    if (state && m_Handler) state->SetText(StateText(*m_Handler));
}

void VideoItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    // m_Handler is left out since it is a plain pointer that SetData supplies at run time.
    registry.Add<VideoItem>()
        .Base<IUListItemView>()
        .Field("m_RequestButton", &VideoItem::m_RequestButton)
        .Field("m_ShowButton", &VideoItem::m_ShowButton)
        .Field("m_Platform", &VideoItem::m_Platform)
        .Field("m_State", &VideoItem::m_State)
        .Field("m_Panel", &VideoItem::m_Panel);
}

// --- panel

void ADVideoPanel::OnUIInit() {
    if (Engine::Button* show = m_ShowProcessButton.Get()) show->onClick.AddListener(this, &ADVideoPanel::OnClickShowProcess);
    if (Engine::Button* back = m_BackButton.Get()) back->onClick.AddListener(this, &ADVideoPanel::OnClickBack);
}

void ADVideoPanel::OnPanelOpen(const EventParam& /*args*/) {
    m_ADInterFace = AdsMgr::S().GetAdInterface(VIDEO);
    if (!m_ADInterFace) return;
    // The handlers are copied before the list gets its count, because OnRenderItem looks rows up
    // in this copy. The template and the renderer are also set before the count, so the list has
    // both once it has rows to draw.
    m_ADhandler = m_ADInterFace->GetHandlerList();
    if (USimpleListView* list = m_ListVideo.Get()) {
        if (m_PlatformTemplate.Get()) list->SetItemTemplate(m_PlatformTemplate.Get());
        list->SetCellRenderer(IUListView::CellRenderer(this, &ADVideoPanel::OnRenderItem));
        list->SetDataCount(static_cast<int>(m_ADhandler.size()));
    }
}

void ADVideoPanel::OnRenderItem(Engine::Transform* cell, int index) {
    // The index is checked for being negative before the cast to std::size_t, where -1 would
    // become a huge value.
    if (!cell || index < 0 || index >= static_cast<int>(m_ADhandler.size())) return;
    if (auto* item = cell->GetGameObject()->GetComponent<VideoItem>()) item->SetData(m_ADhandler[static_cast<std::size_t>(index)], this);
}

void ADVideoPanel::OnClickShowProcess() {
    if (Engine::Text* text = m_ProcessText.Get()) text->SetText(ProcessText());
}

std::string ADVideoPanel::ProcessText() const {
    if (m_ProcessMap.empty()) return "您暂时还未观看过广告";
    std::string lines;
    int total = 0;
    // The map is sorted by name, so the networks come in a fixed order. With A at 2 and B at 3 the
    // lines for A and B follow each other without a separator, and the total reads 5.
    for (const auto& [platform, count] : m_ProcessMap) {
        lines += Engine::Format("已经看{0}平台{1}个广告", platform, count);
        total += count;
    }
    return "恭喜你，" + lines + "共计观看了" + std::to_string(total) + "个广告";
}

void ADVideoPanel::OnValueUpdate(const std::string& platform) {
    // A network not seen before is inserted with 0 by operator[], so its first view gives 1.
    const int count = ++m_ProcessMap[platform];
    Engine::Preferences::SetInt(platform, count);
}

void ADVideoPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ADVideoPanel>()
        .Base<AbstractPanel>()
        .Field("m_PlatformTemplate", &ADVideoPanel::m_PlatformTemplate)
        .Field("m_ListVideo", &ADVideoPanel::m_ListVideo)
        .Field("m_ProcessText", &ADVideoPanel::m_ProcessText)
        .Field("m_ShowProcessButton", &ADVideoPanel::m_ShowProcessButton)
        .Field("m_BackButton", &ADVideoPanel::m_BackButton);
}

}  // namespace Halvern
