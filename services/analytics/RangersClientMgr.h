#pragma once

#include "framework/core/TSingleton.h"
#include "services/analytics/IRangersClient.h"

#include <memory>

namespace Halvern {

// Makes the Rangers client on first use and hands out the same one afterwards.
class RangersClientMgr : public TSingleton<RangersClientMgr> {
public:
    IRangersClient& GetInstance();

private:
    friend class TSingleton<RangersClientMgr>;
    RangersClientMgr() = default;

    std::unique_ptr<IRangersClient> m_RangersInstance;
};

}  // namespace Halvern
