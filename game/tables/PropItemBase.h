#pragma once

namespace Fenmark::Game {

class TDPropConfig;

// An item id with a count: one entry of a cost or reward list. Its item row is looked up
// on first use and kept. A plain value, not saved. Main thread.
class PropItemBase {
public:
    PropItemBase() = default;
    PropItemBase(int id, int num) : m_Id(id), m_Num(num) {}

    [[nodiscard]] int Id() const { return m_Id; }
    [[nodiscard]] int Num() const { return m_Num; }
    // The item's row; nullptr (after the table's warning) when the item table has none.
    [[nodiscard]] const TDPropConfig* Conf() const;

    bool operator==(const PropItemBase& other) const { return m_Id == other.m_Id && m_Num == other.m_Num; }

private:
    int m_Id = 0;
    int m_Num = 0;
    mutable const TDPropConfig* m_Conf = nullptr;  // rows stay valid for the run
};

}  // namespace Fenmark::Game
