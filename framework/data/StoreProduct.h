#pragma once

#include <string>
#include <vector>

namespace Halvern {

// What the store reports of one bought product, beside the product's purchase table row:
// the transaction (one per purchase; the store may report it again) and the goods it pays
// out. A value type; the store adapter sends it with SDKEventID::OnPurchaseSuccess.
struct StorePayout {
    std::string type;     // "currency", "item", ...
    std::string subtype;
    double quantity = 0;
};

struct StoreProduct {
    std::string transactionID;
    std::string definitionId;  // the store's product identifier
    std::vector<StorePayout> payouts;
};

}  // namespace Halvern
