/*
 * Checks the names, parameters and order of the events that the hub's scheme operations produce,
 * by reading the journal that the recording adapters write. The hub is started once for the event
 * table, and the journal is cleared before each case so that its first entry belongs to that case.
 * The remaining tests cover the refused key events and static helpers: the action counter, the
 * platform lists and the parser of the A/B configuration.
 */
#include "tests/services/sdk/ServicesFixture.h"

#include "services/analytics/DataAnalysisDefine.h"

#include <functional>

namespace Halvern::Testing {
namespace {

using GR = WendleEvtDefine::GameResultType;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class AnalyticsSchemeTest : public ServicesFixture {};

// Each scheme operation with what the first adapter receives (the attribution adapter too,
// except for the plain events).
TEST_F(AnalyticsSchemeTest, EverySchemeEventCarriesItsParametersInOrderAndTyped) {
    DataAnalysisMgr& hub = StartedHub(HubConfig());
    struct Case {
        std::function<void(DataAnalysisMgr&)> send;
        // Written without the adapter's name, because the adapter that comes first depends on the
        // kind of event; the check adds the prefix.
        std::string received;
    };
    // Enum results arrive as their names, such as success, and numbers stay unquoted. Operations
    // without parameters go out as a plain CustomEvent with a null label. In the login case the id
    // "u1" does not appear among the parameters, and result comes after description, the reverse
    // of the sign-up case.
    const Case cases[] = {
        {[](auto& h) { h.WendleEvt_PageView("Shop"); }, "CustomEventDic(w_page_view, {page=Shop})"},
        {[](auto& h) { h.WendleEvt_Guide(4, "step"); }, "CustomEventDic(w_guide, {item_id=4, type=step})"},
        {[](auto& h) { h.WendleEvt_CheckIn(2, "home"); }, "CustomEventDic(w_check_in, {item_id=2, source=home})"},
        {[](auto& h) { h.WendleEvt_SignUp("guest", 1, "ok"); },
         "CustomEventDic(w_sign_up, {type=guest, result=1, description=ok})"},
        {[](auto& h) { h.WendleEvt_CoinAquired("gold", 2.5, "win"); },
         "CustomEventDic(w_coin_acquired, {item_type=gold, value=2.5, source=win})"},
        {[](auto& h) { h.WendleEvt_CoinUsed("gold", 3); }, "CustomEventDic(w_coin_used, {item_type=gold, value=3})"},
        {[](auto& h) { h.WendleEvt_LevelUp(7, "battle"); }, "CustomEventDic(w_level_up, {item_id=7, source=battle})"},
        {[](auto& h) { h.WendleEvt_ToolAcquire("bomb", 2, "shop"); },
         "CustomEventDic(w_tool_acquired, {item_type=bomb, value=2, source=shop})"},
        {[](auto& h) { h.WendleEvt_ToolUse("bomb", 1); }, "CustomEventDic(w_tool_used, {item_type=bomb, value=1})"},
        {[](auto& h) { h.WendleEvt_FinishGameMatch(); }, "CustomEvent(w_game_match, null)"},
        {[](auto& h) { h.WendleEvt_StartPlay("12"); }, "CustomEventDic(w_start_play, {item_id=12})"},
        {[](auto& h) { h.WendleEvt_EndPlay("12", GR::success, 40); },
         "CustomEventDic(w_end_play, {item_id=12, result=success, time=40})"},
        {[](auto& h) { h.WendleEvt_Task(5, GR::uncompleted, "daily"); },
         "CustomEventDic(w_task, {item_id=5, result=uncompleted, description=daily})"},
        {[](auto& h) { h.WendleEvt_ADRewardRequest("double"); }, "CustomEventDic(w_adreward_click, {item_id=double})"},
        {[](auto& h) {
             // Five texts in a row are easy to swap, so each has a different value and the
             // expected map shows where each one lands.
             h.WendleEvt_PageItemClick("Main", "shop button", WendleEvtDefine::PageClickType::to_page, "Shop", "menu");
         },
         "CustomEventDic(w_click, {page=Main, description=shop button, type=to_page, target=Shop, source=menu})"},
        {[](auto& h) { h.WendleEvt_UserLogin("u1", "visitor", 1, "fine"); },
         "CustomEventDic(w_log_in, {type=visitor, description=fine, result=1})"},
        {[](auto& h) { h.WendleEvt_WithdrawSuccess("w9", 0.5); }, "CustomEventDic(w_withdraw, {item_id=w9, value=0.5})"},
        {[](auto& h) { h.WendleEvt_WithdrawFail("w9", "paypal", 0.5, "no"); },
         "CustomEventDic(w_withdraw_fail, {item_id=w9, type=paypal, value=0.5, description=no})"},
        {[](auto& h) { h.WendleEvt_PurchaseFailed("gem1", "o2", 0.99, "card"); },
         "CustomEventDic(w_purchase_failed, {item_id=gem1, target=o2, value=0.99, description=card})"},
        {[](auto& h) { h.WendleEvt_FirstGetCoin(); }, "CustomEvent(first_get_coin, null)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.received);
        AdapterJournal().clear();
        c.send(hub);
        // Guards the index below: an operation that sent nothing fails here instead of reading
        // past the end.
        ASSERT_GE(AdapterJournal().size(), 1u);
        // Finding the text at position 0 is a prefix test, and the bracket keeps "CustomEventDic("
        // from matching. Plain events skip the attribution adapter, so rec1 is first; map events
        // reach it first. The start-play case thus expects "appsflyer.CustomEventDic(w_start_play,
        // {item_id=12})".
        EXPECT_EQ(AdapterJournal()[0], (c.received.rfind("CustomEvent(", 0) == 0 ? "rec1." : "appsflyer.") + c.received);
    }
    // The shared map keeps the last event's parameters until the next.
    EXPECT_EQ(DicText(hub.evtParamDict()), "{item_id=gem1, target=o2, value=0.99, description=card}");
}

TEST_F(AnalyticsSchemeTest, KeyBehaviourEventsRefuseTheReservedAndUnknownIndices) {
    DataAnalysisMgr& hub = StartedHub(HubConfig());
    AdapterJournal().clear();
    // Index 4 is accepted and becomes part of the event name, giving w_key_behavior4.
    hub.CustomEvent_KeyBehavior(4, "x");
    hub.CustomEvent_KeyBehavior(3, "x");
    hub.CustomEvent_KeyBehavior(12, "x");
    EXPECT_EQ(AdapterJournal()[0], "rec1.CustomEvent(w_key_behavior4, x)");
    // The logged text says that key event 3 may not be reported because the backend has taken it.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "关键事件3不允许上报，已被后台占用"));
    // Index 12 matches no key event, and the logged text says so.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "index错误，找不到对应的关键事件"));
}

TEST_F(AnalyticsSchemeTest, TheActionCounterReportsEveryIntervalAndLogsMisuse) {
    // With an interval of 3 the first two counts answer false and the third answers true. The
    // fourth is false again, because counting starts over after a report.
    WendleEvtDefine::SetPlayerActionInterval("x", 3, false);
    EXPECT_FALSE(WendleEvtDefine::AddPlayerActionCount("x", 1));
    EXPECT_FALSE(WendleEvtDefine::AddPlayerActionCount("x", 1));
    EXPECT_TRUE(WendleEvtDefine::AddPlayerActionCount("x", 1));
    EXPECT_FALSE(WendleEvtDefine::AddPlayerActionCount("x", 1));
    // Setting a known type again is allowed: the interval becomes 5, and a warning tells of the
    // change.
    WendleEvtDefine::SetPlayerActionInterval("x", 5, false);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "same type has been set already, will update the interval: x"));
    EXPECT_EQ(WendleEvtDefine::GetActionIntervalFromType("x"), 5);
    // A type without an interval is never created by counting. The call answers false, the
    // interval still reads 0 and an error names the type.
    EXPECT_FALSE(WendleEvtDefine::AddPlayerActionCount("y", 1));
    EXPECT_EQ(WendleEvtDefine::GetActionIntervalFromType("y"), 0);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "call WendleEvt_SetPlayerAction() to set interval first! error type: y"));
}

TEST_F(AnalyticsSchemeTest, NetworkNumbersOfThePublisherSdkMapOntoTheFrameworksOwn) {
    EXPECT_EQ(DataAnalysisDefine::PLATFORMLIST().size(), 41u);
    // One entry shorter than the framework's list, so a position in one list cannot be used in the
    // other without the mapping below.
    EXPECT_EQ(DataAnalysisDefine::OrvkitPlatformList().size(), 40u);
    EXPECT_EQ(DataAnalysisDefine::PLATFORMLIST()[23], "quenmar");
    // Index 0 maps to 37, while index 2 keeps its number. The valid indices end at 39, so 40 is
    // just past the end and also gives 37.
    EXPECT_EQ(DataAnalysisDefine::GetPlatformIndexByOrvkitIndex(0), 37);
    EXPECT_EQ(DataAnalysisDefine::GetPlatformIndexByOrvkitIndex(2), 2);
    EXPECT_EQ(DataAnalysisDefine::GetPlatformIndexByOrvkitIndex(40), 37);
}

TEST_F(AnalyticsSchemeTest, TheEventSdksAbConfigurationKeepsTheFirstAnswersPairs) {
    Counter fetched;
    // Registered before the first answer arrives, so that the event it raises is counted.
    EventSystem::S().Register(SDKEventID::OnLibraABAllFetch, OnEvent(&fetched, &Counter::On));
    // The text is split at the equals signs into a, 1, b, 2 and c, with quotes and spaces
    // stripped. That makes the pairs a=1 and b=2; c has no partner and is not stored.
    TTEventSender::abConfsCallback("\"a\" = 1 =b=2= c");
    // A second answer neither replaces the value of a nor raises the event again, which is why the
    // counter below stays at 1.
    TTEventSender::abConfsCallback("a=9");
    EXPECT_EQ(TTEventSender::GetABTestConf("a", "d"), "1");
    EXPECT_EQ(TTEventSender::GetABTestConf("b", "d"), "2");
    // The second argument is what a caller gets back for an unknown name.
    EXPECT_EQ(TTEventSender::GetABTestConf("c", "d"), "d");
    EXPECT_EQ(fetched.count, 1);
}

}  // namespace
}  // namespace Halvern::Testing
