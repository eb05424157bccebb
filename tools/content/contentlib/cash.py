"""Cash-reward tables: the withdrawal strategy of each served country and the small cash-out
ladders (the base ladder, the one for a player whose country is not known yet, and one per
served country)."""
from .out import cols

STRATEGY_COLUMNS = cols("Id:s Key:s Symbol:s MaxWithdraw:i")
CASHOUT_COLUMNS = cols("Id:i Cash:f Condition:s ValueNum:s WithDrawId:s")

# (country, strategy id, currency symbol, largest withdrawal). The first row is the fall-back
# of every country without a row of its own.
STRATEGIES = [
    ("US", "101", "$", 100),
    ("BR", "102", "R$", 500),
    ("ID", "103", "Rp", 1500000),
    ("PH", "104", "₱", 5000),
]

# Ladders by table postfix: (cash, conditions, goals) per tier; the tiers are numbered 1, 2, 3 ...
# Each tier names every task kind once, with one goal per kind at the same position.
CASHOUT_LADDERS = {
    "": [(0.3, "sign", "1"), (1.0, "sign|star", "3|5"), (2.0, "sign|star|cash", "7|10|20"),
         (5.0, "sign|star|cash", "15|20|50"), (10.0, "sign|star|cash", "30|30|100")],
    # Until the service names the country: small tiers in dollars.
    "unknown": [(0.1, "sign", "1"), (0.5, "sign|star", "3|5"), (1.0, "sign|star|cash", "7|10|10")],
    "br": [(1.5, "sign", "1"), (5.0, "sign|star", "3|5"), (10.0, "sign|star|cash", "7|10|100"),
           (25.0, "sign|star|cash", "15|20|250")],
    "id": [(5000.0, "sign", "1"), (15000.0, "sign|star", "3|5"), (30000.0, "sign|star|cash", "7|10|300000"),
           (75000.0, "sign|star|cash", "15|20|750000")],
    "ph": [(20.0, "sign", "1"), (60.0, "sign|star", "3|5"), (150.0, "sign|star|cash", "7|10|1500"),
           (400.0, "sign|star|cash", "15|20|4000")],
}


def strategy_rows():
    return [list(row) for row in STRATEGIES]


def cashout_tables():
    tables = {}
    for postfix, tiers in CASHOUT_LADDERS.items():
        name = "cashout" if not postfix else f"cashout_{postfix}"
        for cash, cond, goals in tiers:
            assert len(cond.split("|")) == len(goals.split("|")), (name, cond, goals)
        tables[name] = [[i, cash, cond, goals, f"wd_{postfix or 'base'}_{i}"]
                        for i, (cash, cond, goals) in enumerate(tiers, start=1)]
    return tables


def write(out):
    out.table("strategy", "Withdrawal strategies by country", STRATEGY_COLUMNS, strategy_rows())
    for name, rows in cashout_tables().items():
        out.table(name, "Small cash-outs", CASHOUT_COLUMNS, rows)
