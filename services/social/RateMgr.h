#pragma once

#include "framework/core/TComponentSingleton.h"

#include <memory>
#include <string>

namespace Halvern {

// How the platform asks for a review and opens its rating page.
class RateHandler {
public:
    virtual ~RateHandler() = default;
    virtual void RequestReview() {}
    virtual void OpenRatingPage() {}
    [[nodiscard]] virtual bool IsInSandbox() const { return false; }
};

// Android: the game's rating panel asks, the store page rates.
class RateHandler_Android : public RateHandler {
public:
    void RequestReview() override;
    void OpenRatingPage() override;
};

// The editor: the rating panel asks; there is no store page.
class RateHandler_Editor : public RateHandler {
public:
    void RequestReview() override;
    void OpenRatingPage() override;
};

// Review requests at a frequency, through the platform's handler. The game never starts it.
// Main thread.
class RateMgr : public TComponentSingleton<RateMgr> {
public:
    static constexpr std::string_view kAbsolutePath = "[Tools]/RateMgr";

    void OnSingletonInit() override;
    [[nodiscard]] static std::string iOS_App_ID();
    [[nodiscard]] static std::string Android_App_ID();
    void RequestReview();
    void OpenRatingPage();
    [[nodiscard]] bool IsInSandbox() const;
    // Counts the call; every |frequency|-th call requests a review and answers true (0: never).
    bool RequestReviewCount(int frequency);
    void SetHandler(std::unique_ptr<RateHandler> handler) { m_Handler = std::move(handler); }
    void ResetForTest() { m_RateCount = 0; }

private:
    std::unique_ptr<RateHandler> m_Handler;
    int m_RateCount = 0;
};

}  // namespace Halvern
