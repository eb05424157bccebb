#pragma once

#include "cash/tables/TDCashoutTable.h"
#include "cash/ui/PayoutRequests.h"
#include "tests/cash/rewards/RichOXFixture.h"

#include <string>
#include <string_view>
#include <vector>

namespace Fenmark::Game::Testing {

// The cash-reward manager over its stand-in with a fixture ladder, for the payout requests of
// the cash-out panels: no request waits at the start or the end of a test.
class PayoutFixture : public RichOXFixture {
protected:
    void SetUp() override {
        RichOXFixture::SetUp();
        PayoutRequests::ResetForTest();
    }
    void TearDown() override {
        PayoutRequests::ResetForTest();
        const std::string empty = "Small cash-outs\t\nint\tfloat\nId\tCash\n";
        const Halvern::TableBytes bytes(empty.begin(), empty.end());
        (void)TDCashoutTable::Parse(&bytes);
        RichOXFixture::TearDown();
    }
    // Starts the manager until ready, then reads `tiers` as the ladder and forgets the start's
    // requests, analytics and events.
    void StartWithTiers(std::string_view tiers) {
        Start();
        Settle();
        ASSERT_TRUE(RichOXMgr::S().ready());
        const Halvern::TableBytes bytes(tiers.begin(), tiers.end());
        ASSERT_TRUE(TDCashoutTable::Parse(&bytes));
        Halvern::StandinRecorder::Reset();
        Halvern::Testing::AdapterJournal().clear();
        m_Events.clear();
    }
    // The paid-tier announcements among the recorded events.
    [[nodiscard]] std::vector<std::string> PaidTiers() const {
        std::vector<std::string> paid;
        for (const std::string& e : m_Events) {
            if (e.starts_with("OnWithDrawTaskSuccess")) paid.push_back(e);
        }
        return paid;
    }
};

}  // namespace Fenmark::Game::Testing
