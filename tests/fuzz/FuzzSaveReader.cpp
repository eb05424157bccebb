// The save reader with its cipher, over the test record that holds every kind of member.
#include "tests/framework/data/SaveTestRecords.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog();
    FuzzSupport::ReadSaveFile<Halvern::SaveTest::PlayerSaveData>(FuzzSupport::Text(data, size),
                                                                  [](Halvern::SaveTest::PlayerSaveData&) {});
    return 0;
}
