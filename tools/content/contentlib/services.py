"""Tables of the layers above the game: the sharing texts (the tutorial's guides are in
tutorial.py, the ads' tables in ads.py, the cash rewards' in cash.py)."""
from .out import cols

# --- sharing texts -----------------------------------------------------------------------

SOCIAL_COLUMNS = cols("Id:s Param1:s Param2:s")
SHARE_TEXTS = {
    "": ["Clear blocks, power your heroes! Come and play with me.",
         "I just beat a boss in Fenmark. Can you?",
         "My heroes are waiting for yours. Join me!"],
    "id": ["Hancurkan balok, kuatkan pahlawanmu! Ayo main bersamaku.",
           "Aku baru mengalahkan bos di Fenmark. Kamu bisa?"],
    "pt": ["Limpe blocos, fortaleça seus heróis! Venha jogar comigo.",
           "Acabei de vencer um chefe em Fenmark. Você consegue?"],
    "zh": ["消除方块，为英雄充能！快来和我一起玩。", "我刚在 Fenmark 打败了首领，你行吗？"],
}


def social_rows():
    rows = []
    for lang, texts in SHARE_TEXTS.items():
        base = "share" if not lang else f"share_{lang}"
        rows.append([f"{base}_Count", str(len(texts)), ""])
        rows += [[f"{base}_{i}", text, ""] for i, text in enumerate(texts)]
    return rows
