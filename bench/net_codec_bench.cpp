// One game-server message through the codec: framed as a request, then read back.
#include "services/net/MessageProtocol.h"
#include "services/net/PackageProtocol.h"

#include <benchmark/benchmark.h>

namespace {

using Halvern::Bytes;

void EncodeAndDecodeOneMessage(benchmark::State& state) {
    // The payload is filled before the loop, so making it is not timed.
    const Bytes data(static_cast<std::size_t>(state.range(0)), 0x5A);
    unsigned mid = 0;
    for (auto _ : state) {
        // Ids cycle through 1 to 253 and never reach 0: 252 gives 253, and 253 gives 1 again.
        mid = mid % 253 + 1;
        std::optional<Bytes> message = Halvern::MessageProtocol::encode(mid, 5, 0x12, 0x3456, data);
        const Bytes package = Halvern::PackageProtocol::encode(Halvern::PackageType::PKG_DATA, *message);
        std::optional<Halvern::Package> read = Halvern::PackageProtocol::decode(package);
        // Decoding undoes the layers in reverse: the package's body is the encoded message.
        std::optional<Halvern::Message> decoded = Halvern::MessageProtocol::decode(read->body);
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(EncodeAndDecodeOneMessage)->Arg(16)->Arg(256);

}  // namespace

BENCHMARK_MAIN();
