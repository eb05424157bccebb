#include <gtest/gtest.h>

// The battle's camera, effect and bullet tests live beside this file.
TEST(BattleEffects, ModuleLinks) { SUCCEED(); }
