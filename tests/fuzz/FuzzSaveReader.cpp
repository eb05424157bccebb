// The save reader: a save file's bytes as the game reads them (Base64, then the cipher, then
// the JSON record), and the same bytes read as the record's JSON text directly, so the fuzzer
// reaches the record reader without having to find a ciphertext. A record that reads must
// write and read back to the same text.
#include "framework/data/SerializeHelper.h"
#include "tests/framework/data/SaveTestRecords.h"
#include "tests/fuzz/FuzzSupport.h"

#include <string>

namespace {

using Halvern::SaveTest::PlayerSaveData;

void ReadRecord(std::string_view json) {
    PlayerSaveData record;
    std::string error;
    if (!Halvern::SerializeHelper::FromJsonText(json, record, error)) return;
    const std::string written = Halvern::SerializeHelper::ToJsonText(record);
    PlayerSaveData again;
    if (!Halvern::SerializeHelper::FromJsonText(written, again, error)) FuzzSupport::Fail("a written record does not read back");
    if (Halvern::SerializeHelper::ToJsonText(again) != written) FuzzSupport::Fail("a record reads back different");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog();
    const std::string_view bytes = FuzzSupport::Text(data, size);
    ReadRecord(bytes);
    std::string text(bytes);
    std::string error;
    if (Halvern::SerializeHelper::DecodeFileText(text, true, error)) ReadRecord(text);
    return 0;
}
