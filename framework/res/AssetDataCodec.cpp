/*
 * Turns an index package into bytes and back. Encode runs the fields through Writer in a fixed
 * order, and Decode must read them in that same order through Reader, so a change to one needs the
 * same change to the other and a new kVersion. Reader remembers its first failure and then hands
 * out zeros, empty text and zero counts, which lets Decode read on without a test after each field
 * and collect the error near the end. The caller's package data is replaced only when the whole
 * input was accepted.
 */
#include "framework/res/AssetDataCodec.h"

#include "engine/base/Format.h"

#include <cstring>

namespace Halvern {

namespace {

constexpr char kMagic[4] = {'H', 'A', 'B', 'I'};

class Writer {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        m_Out.insert(m_Out.end(), p, p + size);
    }
    template <class T>
    void Int(T value) {
        using U = std::make_unsigned_t<T>;
        // Going through the unsigned type keeps the shifts well defined for negative values: an
        // int32 of -2 is written as FE FF FF FF.
        U u = static_cast<U>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) m_Out.push_back(static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF));
    }
    void Str(std::string_view text) {
        Int<std::uint32_t>(static_cast<std::uint32_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    std::vector<std::uint8_t> Take() { return std::move(m_Out); }

private:
    std::vector<std::uint8_t> m_Out;
};

// Every read checks what is left; the first failure sticks and names itself.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_Bytes(bytes) {}

    [[nodiscard]] bool Failed() const { return !m_Error.empty(); }
    [[nodiscard]] const std::string& Error() const { return m_Error; }
    [[nodiscard]] std::size_t Left() const { return m_Bytes.size() - m_Pos; }
    void Fail(std::string why) {
        // The offset counts from the start of the span given to the reader, which Decode starts
        // after the four magic bytes, so offset 0 is file byte 4.
        if (m_Error.empty()) m_Error = Engine::Format("{0} at byte {1}", why, m_Pos);
    }

    template <class T>
    T Int() {
        if (Failed()) return T{};
        if (Left() < sizeof(T)) {
            Fail("cut short");
            return T{};
        }
        using U = std::make_unsigned_t<T>;
        U u = 0;
        // Each byte is widened to U before the shift; left as an int, a shift by 32 or more for
        // the 64-bit fields would be undefined. The bytes 2C 01 give 0x2C + 0x01 * 256 = 300.
        for (std::size_t i = 0; i < sizeof(T); ++i) u |= static_cast<U>(static_cast<U>(m_Bytes[m_Pos + i]) << (8 * i));
        m_Pos += sizeof(T);
        return static_cast<T>(u);
    }
    std::string Str(std::uint32_t maxBytes) {
        const auto size = Int<std::uint32_t>();
        if (Failed()) return {};
        if (size > maxBytes) {
            Fail(Engine::Format("text of {0} bytes is too long", size));
            return {};
        }
        if (size > Left()) {
            Fail("cut short");
            return {};
        }
        std::string text(reinterpret_cast<const char*>(m_Bytes.data() + m_Pos), size);
        m_Pos += size;
        return text;
    }
    // A list count that the bytes left can hold (each entry takes at least minBytes) and
    // that stays under the cap.
    std::uint32_t Count(std::uint32_t cap, std::size_t minBytes, std::string_view what) {
        const auto count = Int<std::uint32_t>();
        if (Failed()) return 0;
        // The product is taken in 64 bits so a large count cannot wrap past the test. With 240
        // bytes left and 24 per bundle, 10 bundles pass and 11 are refused, which also bounds the
        // reserve calls in Decode.
        if (count > cap || static_cast<std::uint64_t>(count) * minBytes > Left()) {
            Fail(Engine::Format("list of {0} {1} is too long", count, what));
            return 0;
        }
        return count;
    }

private:
    std::span<const std::uint8_t> m_Bytes;
    std::size_t m_Pos = 0;
    std::string m_Error;
};

}  // namespace

std::vector<std::uint8_t> AssetDataCodec::Encode(const AssetDataPackage::SerializeData& data) {
    Writer w;
    w.Bytes(kMagic, sizeof(kMagic));
    w.Int<std::uint16_t>(kVersion);
    w.Str(data.key);
    w.Int<std::uint32_t>(static_cast<std::uint32_t>(data.abUnitArray.size()));
    for (const ABUnit& unit : data.abUnitArray) {
        w.Str(unit.abName);
        w.Int<std::uint32_t>(static_cast<std::uint32_t>(unit.abDepends.size()));
        for (const std::string& depend : unit.abDepends) w.Str(depend);
        w.Str(unit.md5);
        w.Int<std::int64_t>(unit.buildTime);
        w.Int<std::int32_t>(unit.fileSize);
    }
    w.Int<std::uint32_t>(static_cast<std::uint32_t>(data.assetDataArray.size()));
    for (const AssetData& asset : data.assetDataArray) {
        w.Str(asset.assetName());
        w.Int<std::int32_t>(asset.assetBundleIndex());
        w.Int<std::int16_t>(asset.assetType());
    }
    w.Int<std::int64_t>(data.buildTime);
    return w.Take();
}

AssetDataCodec::Result AssetDataCodec::Decode(std::span<const std::uint8_t> bytes, AssetDataPackage::SerializeData& out,
                                              std::string& error) {
    error.clear();
    if (bytes.size() < sizeof(kMagic) || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0) {
        error = "not an index file";
        return Result::kForeign;
    }
    if (bytes.size() > kMaxFileBytes) {
        error = Engine::Format("file of {0} bytes is too large", bytes.size());
        return Result::kBroken;
    }
    Reader r(bytes.subspan(sizeof(kMagic)));
    const auto version = r.Int<std::uint16_t>();
    // A wrong version does not return at once: the failure sticks, the counts below come back as
    // 0, their loops do not run, and the message surfaces at the check near the end.
    if (!r.Failed() && version != kVersion) r.Fail(Engine::Format("version {0} is not {1}", version, kVersion));

    AssetDataPackage::SerializeData data;
    data.key = r.Str(kMaxNameBytes);
    // Smallest bundle: name, depend count, md5, time, size.
    const std::uint32_t bundleCount = r.Count(kMaxBundles, 4 + 4 + 4 + 8 + 4, "bundles");
    data.abUnitArray.reserve(bundleCount);
    for (std::uint32_t i = 0; i < bundleCount && !r.Failed(); ++i) {
        ABUnit unit;
        unit.abName = r.Str(kMaxNameBytes);
        if (!r.Failed() && !IsSafeBundleName(unit.abName)) r.Fail(Engine::Format("bundle name \"{0}\" is not a safe path", unit.abName));
        const std::uint32_t dependCount = r.Count(kMaxDepends, 4, "dependencies");
        for (std::uint32_t d = 0; d < dependCount && !r.Failed(); ++d) {
            std::string depend = r.Str(kMaxNameBytes);
            if (!r.Failed() && !IsSafeBundleName(depend)) r.Fail(Engine::Format("dependency \"{0}\" is not a safe path", depend));
            unit.abDepends.push_back(std::move(depend));
        }
        unit.md5 = r.Str(kMaxNameBytes);
        unit.buildTime = r.Int<std::int64_t>();
        unit.fileSize = r.Int<std::int32_t>();
        data.abUnitArray.push_back(std::move(unit));
    }
    // Smallest asset: name, bundle index, type.
    const std::uint32_t assetCount = r.Count(kMaxAssets, 4 + 4 + 2, "assets");
    data.assetDataArray.reserve(assetCount);
    for (std::uint32_t i = 0; i < assetCount && !r.Failed(); ++i) {
        std::string name = r.Str(kMaxNameBytes);
        const auto abIndex = r.Int<std::int32_t>();
        const auto type = r.Int<std::int16_t>();
        if (r.Failed()) break;
        // With 3 bundles, indexes 0 to 2 pass; a package with no bundles can therefore hold no
        // assets.
        if (abIndex < 0 || static_cast<std::uint32_t>(abIndex) >= bundleCount) {
            r.Fail(Engine::Format("asset \"{0}\" names bundle {1} of {2}", name, abIndex, bundleCount));
            break;
        }
        // A bundle's own entry becomes a bundle resource, whose name is a path.
        if (type == 0 && !IsSafeBundleName(name)) {
            r.Fail(Engine::Format("bundle entry \"{0}\" is not a safe path", name));
            break;
        }
        data.assetDataArray.emplace_back(std::move(name), abIndex, type);
    }
    data.buildTime = r.Int<std::int64_t>();
    // Leftover bytes are refused, so a file must match the layout to its last byte.
    if (!r.Failed() && r.Left() != 0) r.Fail(Engine::Format("{0} bytes after the end", r.Left()));
    if (r.Failed()) {
        error = r.Error();
        return Result::kBroken;
    }
    out = std::move(data);
    return Result::kOk;
}

bool AssetDataCodec::IsSafeBundleName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    // The loop also runs with start equal to the size, so a trailing slash is seen as an empty
    // last segment: "ui/" gives "ui", then an empty segment at 3, and is refused. After the last
    // segment start becomes size + 1 and the loop ends. A segment such as "..a" passes, since
    // whole segments are compared.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    for (const char c : name) {
        // Made unsigned because UTF-8 bytes of 0x80 and up may be negative as a plain char and
        // would then fall under 0x20 and be refused.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '\\' || c == ':') return false;
    }
    return true;
}

}  // namespace Halvern
