#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Halvern {

// One store product of the "purchase" table.
class TDPurchase : public TDRow<TDPurchase> {
public:
    static constexpr auto Columns() {
        return std::tuple{TableColumn{"Id", &TDPurchase::m_Id},
                          TableColumn{"ItemID", &TDPurchase::m_ItemID},
                          TableColumn{"ItemIcon", &TDPurchase::m_ItemIcon},
                          TableColumn{"PurchaseState", &TDPurchase::m_PurchaseState},
                          TableColumn{"ProductType", &TDPurchase::m_ProductType},
                          TableColumn{"IsConsume", &TDPurchase::m_IsConsume},
                          TableColumn{"Price", &TDPurchase::m_Price},
                          TableColumn{"ServiceKey", &TDPurchase::m_ServiceKey},
                          TableColumn{"ItemNum", &TDPurchase::m_ItemNum},
                          TableColumn{"IOSKey", &TDPurchase::m_IOSKey},
                          TableColumn{"AndroidKey", &TDPurchase::m_AndroidKey}};
    }

    [[nodiscard]] const std::string& id() const { return m_Id; }
    [[nodiscard]] int itemID() const { return m_ItemID; }
    [[nodiscard]] const std::string& itemIcon() const { return m_ItemIcon; }
    [[nodiscard]] int purchaseState() const { return m_PurchaseState; }
    [[nodiscard]] int GetPurchaseState() const { return m_PurchaseState; }
    [[nodiscard]] int productType() const { return m_ProductType; }
    [[nodiscard]] bool isConsume() const { return m_IsConsume; }
    [[nodiscard]] int price() const { return m_Price; }
    [[nodiscard]] const std::string& serviceKey() const { return m_ServiceKey; }
    [[nodiscard]] int itemNum() const { return m_ItemNum; }
    [[nodiscard]] const std::string& iOSKey() const { return m_IOSKey; }
    [[nodiscard]] const std::string& androidKey() const { return m_AndroidKey; }
    // The store's localised price text, set at run time once the store has answered.
    [[nodiscard]] const std::string& localPriceString() const { return m_LocalPriceString; }
    void SetLocalPriceString(std::string text) const { m_LocalPriceString = std::move(text); }

private:
    std::string m_Id;
    int m_ItemID = 0;
    std::string m_ItemIcon;
    int m_PurchaseState = 0;
    int m_ProductType = 0;
    bool m_IsConsume = false;
    int m_Price = 0;
    std::string m_ServiceKey;
    int m_ItemNum = 0;
    std::string m_IOSKey;
    std::string m_AndroidKey;                 // the store's product identifier on Android
    mutable std::string m_LocalPriceString;  // from the store, not from the file
};

// The store's products, by product id. Main thread.
class TDPurchaseTable : public TDTable<TDPurchaseTable, TDPurchase, std::string> {
public:
    static constexpr std::string_view kTableName = "purchase";

    // A JSON array of every product's store identifier in file order; built once and kept.
    [[nodiscard]] static const std::string& GetAllKeyJson();
    [[nodiscard]] static const std::string& GetConfigKey(const TDPurchase& row) { return row.androidKey(); }
    // The first product in file order with that store identifier, or nullptr (no message).
    [[nodiscard]] static const TDPurchase* GetPurchaseDataByKey(std::string_view key);
};

}  // namespace Halvern
