#include "core/ByteVectors.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <random>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes RandomBytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 engine(seed);
    Bytes bytes(size);
    for (auto& b : bytes) b = static_cast<unsigned char>(engine());
    return bytes;
}

Bytes TextLikeBytes(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>("<Element v=\"1\"/>\n"[i % 17]);
    return bytes;
}

TEST(ByteVectors, EveryCompressedResultIsALevel9ZlibStream) {
    for (const Bytes& input : {Bytes{}, Bytes{42}, TextLikeBytes(1000), RandomBytes(70000, 1)}) {
        const Bytes packed = CompressBytes(input);
        ASSERT_GE(packed.size(), 2u);
        EXPECT_EQ(packed[0], 0x78);
        EXPECT_EQ(packed[1], 0xDA);
        EXPECT_TRUE(IsCompressed(packed));
        // A plain zlib reader accepts it: nothing before or after the stream.
        Bytes check(input.size() + 1);
        uLongf checkSize = check.size();
        EXPECT_EQ(uncompress(check.data(), &checkSize, packed.data(), packed.size()), Z_OK);
        EXPECT_EQ(checkSize, input.size());
    }
    EXPECT_TRUE(IsCompressed(CompressString("")));
}

TEST(ByteVectors, IsCompressedOnlyForTheLevel9Header) {
    EXPECT_FALSE(IsCompressed(Bytes{}));
    EXPECT_FALSE(IsCompressed(Bytes{0x78}));
    EXPECT_FALSE(IsCompressed(Bytes{0xDA, 0x78}));

    const Bytes input = TextLikeBytes(500);
    Bytes level6(compressBound(input.size()));
    uLongf size = level6.size();
    ASSERT_EQ(compress2(level6.data(), &size, input.data(), input.size(), 6), Z_OK);
    level6.resize(size);
    EXPECT_EQ(level6[1], 0x9C);
    EXPECT_FALSE(IsCompressed(level6));
    EXPECT_EQ(UncompressBytes(level6), input);  // other levels still uncompress
}

TEST(ByteVectors, RoundTripAcrossOutputBufferSteps) {
    // Sizes around one and two 256000-byte steps of output.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{255999}, std::size_t{256000},
                             std::size_t{256001}, std::size_t{600000}}) {
        const Bytes input = RandomBytes(size, static_cast<std::uint32_t>(size));
        EXPECT_EQ(UncompressBytes(CompressBytes(input)), input) << size;
    }
    const std::string text(300000, 'x');
    EXPECT_EQ(UncompressToString(CompressString(text)), text);
}

TEST(ByteVectors, RoundTripWhenCompressedFormIsExactlyOneStep) {
    // Stored (incompressible) data grows by a fixed amount: search the input
    // size whose level-9 stream is exactly 256000 bytes.
    std::size_t size = 255000;
    Bytes input = RandomBytes(size, 7);
    Bytes packed = CompressBytes(input);
    for (int tries = 0; tries < 50 && packed.size() != 256000; ++tries) {
        size = size + 256000 - packed.size();
        input = RandomBytes(size, 7);
        packed = CompressBytes(input);
    }
    ASSERT_EQ(packed.size(), 256000u);
    EXPECT_EQ(UncompressBytes(packed), input);
}

TEST(ByteVectors, DamagedInputGivesEmptyResult) {
    const Bytes input = TextLikeBytes(5000);
    const Bytes packed = CompressBytes(input);

    Bytes truncated(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2));
    Bytes checksumOnlyMissing(packed.begin(), packed.end() - 4);
    Bytes flipped = packed;
    flipped[flipped.size() - 2] ^= 0x55;  // Adler-32 trailer
    Bytes corrupt = packed;
    corrupt[packed.size() / 2] ^= 0xFF;

    for (const Bytes* bad : {&truncated, &checksumOnlyMissing, &flipped, &corrupt}) {
        EXPECT_TRUE(UncompressBytes(*bad).empty());
    }
    EXPECT_TRUE(UncompressBytes(Bytes{0x78, 0xDA}).empty());
    EXPECT_TRUE(UncompressBytes(RandomBytes(100, 3)).empty());
    EXPECT_TRUE(UncompressBytes(Bytes{}).empty());
    EXPECT_TRUE(UncompressBytes(packed.data(), -5).empty());
    EXPECT_TRUE(UncompressBytes(nullptr, 10).empty());

    // Exactly the stream's bytes are read: a shorter size never looks past it.
    EXPECT_TRUE(UncompressBytes(packed.data(), static_cast<int>(packed.size()) - 1).empty());
    Bytes trailing = packed;
    trailing.push_back(0);
    EXPECT_EQ(UncompressBytes(trailing), input);
}

TEST(ByteVectors, LockUnlockRoundTripsForEveryLength) {
    for (const std::string& key : {std::string("k"), std::string("a key of some length"), std::string(400, 'q')}) {
        for (std::size_t n = 0; n <= 300; ++n) {
            const Bytes input = RandomBytes(n, static_cast<std::uint32_t>(n));
            const Bytes locked = LockBytes(input, key);
            ASSERT_EQ(locked.size(), n);
            ASSERT_EQ(UnlockBytes(locked, key), input) << "length " << n << ", key length " << key.size();
            if (n >= 2) {
                ASSERT_NE(locked, input);
            }
        }
    }
    EXPECT_EQ(UnlockToString(LockString("project text", "key"), "key"), "project text");
}

TEST(ByteVectors, LockKeyStreamIsKeyThenSchemeTail) {
    ByteLockScheme plain{};
    plain.keyTail.fill(0);  // no exchange, zero tail: locking xors the key only
    const Bytes zeros(40, 0);
    const Bytes locked = LockBytes(zeros, "AB", plain);
    EXPECT_EQ(locked[0], 'A');
    EXPECT_EQ(locked[1], 'B');
    for (std::size_t i = 2; i < locked.size(); ++i) EXPECT_EQ(locked[i], 0) << i;

    ByteLockScheme tail{};
    for (std::size_t i = 0; i < tail.keyTail.size(); ++i) tail.keyTail[i] = static_cast<unsigned char>(100 + i);
    const Bytes tailed = LockBytes(zeros, "AB", tail);
    EXPECT_EQ(tailed[2], 102);   // position 2 takes tail byte 2, not 0
    EXPECT_EQ(tailed[31], 100);  // the tail repeats every 31 bytes
    EXPECT_EQ(tailed[39], 108);
}

TEST(ByteVectors, LockWithKeyLongerThanInputUsesOnlyTheKey) {
    const Bytes input = RandomBytes(20, 9);
    const std::string key(25, 'z');
    ByteLockScheme otherTail = DefaultByteLockScheme();
    otherTail.keyTail.fill(0xEE);
    EXPECT_EQ(LockBytes(input, key), LockBytes(input, key, otherTail));
    EXPECT_EQ(LockBytes(input, key), LockBytes(input, key + "more"));
}

TEST(ByteVectors, ExchangeStepSwapsMirroredPositions) {
    ByteLockScheme scheme{};
    scheme.keyTail.fill(0);
    scheme.exchangeOffsets = {0, 2};
    const Bytes input{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(LockBytes(input, std::string(6, '\0'), scheme), (Bytes{6, 2, 4, 3, 5, 1}));
    EXPECT_EQ(LockBytes(Bytes{9}, std::string(1, '\0'), scheme), Bytes{9});
    EXPECT_EQ(LockBytes(Bytes{1, 2}, std::string(2, '\0'), scheme), (Bytes{2, 1}));
}

TEST(ByteVectors, DefaultSchemeIsFixed) {
    // Locked projects are read back only with the same values: pin them.
    const ByteLockScheme& scheme = DefaultByteLockScheme();
    EXPECT_EQ(scheme.keyTail[0], 0x73);
    EXPECT_EQ(scheme.keyTail[30], 0xe4);
    EXPECT_EQ(scheme.exchangeOffsets, (std::vector<std::size_t>{0, 3, 7, 12, 18}));
    const Bytes locked = LockBytes(Bytes{0x78, 0xDA, 0x01, 0x02, 0x03}, "K");
    EXPECT_EQ(locked, (Bytes{0x03 ^ 'K', 0xDA ^ 0xc0, 0x01 ^ 0x20, 0x02 ^ 0xb4, 0x78 ^ 0x17}));
}

}  // namespace
