"""Drawing helpers of the game's art generator (tools/art/make_art.py)."""
