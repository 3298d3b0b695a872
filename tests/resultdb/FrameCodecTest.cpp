// The frame blob codecs: the quantised record, the planar order, LZ4 and
// damaged blobs. LZ4's output is never compared with fixed bytes: the
// content is decoded and checked instead.

#include <gtest/gtest.h>
#include <lz4.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

#include "resultdb/FrameData.h"
#include "resultdb/FrameDataCompressor.h"

namespace {

using namespace resultdb;

// The content of a lossy blob before LZ4.
Bytes LossyContent(const FrameData& frame) {
    std::int32_t size = -1;
    const Bytes blob = LossyFrameDataCompressor().Compress(frame, &size);
    EXPECT_EQ(size, 36 * frame.GetAgentCount());
    Bytes content(static_cast<std::size_t>(size));
    EXPECT_EQ(LZ4_decompress_safe(reinterpret_cast<const char*>(blob.data()), reinterpret_cast<char*>(content.data()),
                                  static_cast<int>(blob.size()), size),
              size);
    return content;
}

AgentData Sample(std::int32_t id) {
    AgentData a;
    a.agentID = id;
    a.x = 12.5f;
    a.y = -3.25f;
    a.z = 100.0f;
    a.speed = 1.2f;
    a.heading = 0.5f;
    a.avatarIndex = 4;
    a.animationTime = 0.25f;
    a.color = 0xFF8040C0u;
    a.density = 1.5f;
    a.radius = 0.3f;
    a.movementState = 2;
    a.losStandard = 1;
    return a;
}

std::vector<AgentData> Records(const Bytes& records) {
    std::vector<AgentData> out;
    for (std::size_t at = 0; at + AgentData::kRecordSize <= records.size(); at += AgentData::kRecordSize) {
        out.push_back(AgentData::FromRecord(records.data() + at));
    }
    return out;
}

TEST(LossyCodec, QuantisesEachFieldAsTheFileFormatFixes) {
    constexpr float pi = std::numbers::pi_v<float>;
    const struct {
        const char* name;
        std::function<void(AgentData&)> set;
        int offset;
        int width;
        std::uint32_t code;
        std::function<float(const AgentData&)> get;
        float back;
    } cases[] = {
        {"x 0", [](AgentData& a) { a.x = 0.0f; }, 4, 4, 2147483647u, [](const AgentData& a) { return a.x; }, 0.0f},
        {"x 1", [](AgentData& a) { a.x = 1.0f; }, 4, 4, 2147484646u, [](const AgentData& a) { return a.x; }, 0.999f},
        {"y -1", [](AgentData& a) { a.y = -1.0f; }, 8, 4, 2147482647u, [](const AgentData& a) { return a.y; }, -1.0f},
        {"z 3e6", [](AgentData& a) { a.z = 3.0e6f; }, 12, 4, 4294967294u, [](const AgentData& a) { return a.z; },
         2147483.648f},
        {"speed 1.34", [](AgentData& a) { a.speed = 1.34f; }, 16, 4, 1340u, [](const AgentData& a) { return a.speed; },
         1.34f},
        {"speed 1", [](AgentData& a) { a.speed = 1.0f; }, 16, 4, 999u, [](const AgentData& a) { return a.speed; },
         0.999f},
        {"heading 0", [](AgentData& a) { a.heading = 0.0f; }, 20, 1, 127u,
         [](const AgentData& a) { return a.heading; }, -0.01255f},
        {"heading pi", [](AgentData& a) { a.heading = pi; }, 20, 1, 2u, [](const AgentData& a) { return a.heading; },
         -3.1498f},
        {"heading -pi", [](AgentData& a) { a.heading = -pi; }, 20, 1, 2u,
         [](const AgentData& a) { return a.heading; }, -3.1498f},
        {"heading pi/2", [](AgentData& a) { a.heading = pi / 2; }, 20, 1, 190u,
         [](const AgentData& a) { return a.heading; }, 1.5686f},
        {"heading 6", [](AgentData& a) { a.heading = 6.0f; }, 20, 1, 116u,
         [](const AgentData& a) { return a.heading; }, -0.2886f},
        {"animation 0.5", [](AgentData& a) { a.animationTime = 0.5f; }, 25, 1, 127u,
         [](const AgentData& a) { return a.animationTime; }, 0.498f},
        {"animation 1", [](AgentData& a) { a.animationTime = 1.0f; }, 25, 1, 255u,
         [](const AgentData& a) { return a.animationTime; }, 1.0f},
        {"density 25", [](AgentData& a) { a.density = 25.0f; }, 30, 2, 65535u,
         [](const AgentData& a) { return a.density; }, 20.0f},
        {"radius 0.25", [](AgentData& a) { a.radius = 0.25f; }, 32, 2, 249u,
         [](const AgentData& a) { return a.radius; }, 0.249f},
        {"NaN speed", [](AgentData& a) { a.speed = std::nanf(""); }, 16, 4, 4294967295u,
         [](const AgentData& a) { return a.speed; }, 4294967.296f},
    };
    for (const auto& c : cases) {
        AgentData agent = Sample(9);
        c.set(agent);
        FrameData frame(1.0);
        frame.AddAgentData(agent);
        const Bytes content = LossyContent(frame);  // one record: planar is the record itself
        ASSERT_EQ(content.size(), 36u);
        std::uint32_t code = 0;
        std::memcpy(&code, content.data() + c.offset, static_cast<std::size_t>(c.width));
        EXPECT_EQ(code, c.code) << c.name;

        std::int32_t size = -1;
        const Bytes blob = LossyFrameDataCompressor().Compress(frame, &size);
        const auto back = Records(LossyFrameDataCompressor().Decompress(blob, size));
        ASSERT_EQ(back.size(), 1u) << c.name;
        EXPECT_NEAR(c.get(back[0]), c.back, 1e-4f * std::max(1.0f, std::fabs(c.back))) << c.name;
        // The fields stored as they are come back unchanged.
        EXPECT_EQ(back[0].agentID, 9);
        EXPECT_EQ(back[0].avatarIndex, 4);
        EXPECT_EQ(back[0].color, 0xFF8040C0u);
        EXPECT_EQ(back[0].movementState, 2);
        EXPECT_EQ(back[0].losStandard, 1);
    }
}

TEST(LossyCodec, RecordsArePlanarBeforeCompression) {
    const AgentData a = Sample(1);
    AgentData b = Sample(0x01020304);
    b.x = -7.0f;
    b.color = 0x01020304u;
    FrameData onlyA(1.0);
    onlyA.AddAgentData(a);
    FrameData onlyB(1.0);
    onlyB.AddAgentData(b);
    FrameData both(1.0);
    both.AddAgentData(a);
    both.AddAgentData(b);

    const Bytes qa = LossyContent(onlyA);
    const Bytes qb = LossyContent(onlyB);
    const Bytes planar = LossyContent(both);
    ASSERT_EQ(planar.size(), 72u);
    for (std::size_t byte = 0; byte < 36; ++byte) {
        EXPECT_EQ(planar[2 * byte], qa[byte]) << byte;
        EXPECT_EQ(planar[2 * byte + 1], qb[byte]) << byte;
    }
}

TEST(LossyCodec, FrameWithoutAgentsGivesNoBlobAndKeepsTheSize) {
    const FrameData empty(3.0);
    const LossyFrameDataCompressor lossy;
    const LosslessFrameDataCompressor lossless;
    const LegacyFrameDataCompressor legacy;
    for (const FrameDataCompressor* codec : {static_cast<const FrameDataCompressor*>(&lossy),
                                             static_cast<const FrameDataCompressor*>(&lossless),
                                             static_cast<const FrameDataCompressor*>(&legacy)}) {
        std::int32_t size = -1;
        EXPECT_TRUE(codec->Compress(empty, &size).empty());
        EXPECT_EQ(size, -1);
        EXPECT_TRUE(codec->Compress(empty, nullptr).empty());
    }
}

TEST(LosslessCodec, RoundTripIsExact) {
    FrameData frame(5.0);
    for (int i = 0; i < 50; ++i) {
        AgentData a = Sample(i * 7 - 100);
        a.x = static_cast<float>(i) * 1.0e-3f + 1.0e6f;
        a.heading = std::nanf("");
        a.density = static_cast<float>(i) / 3.0f;
        frame.AddAgentData(a);
    }
    std::int32_t size = -1;
    const Bytes blob = LosslessFrameDataCompressor().Compress(frame, &size);
    EXPECT_EQ(size, 46 * 50);
    const Bytes back = LosslessFrameDataCompressor().Decompress(blob, size);
    const auto records = frame.GetRecordBytes();
    EXPECT_EQ(back, Bytes(records.begin(), records.end()));
}

Bytes LegacyRecord(std::int32_t id, float animation, std::uint16_t density, std::uint16_t radius,
                   std::uint32_t packed) {
    Bytes record(44, 0);
    AgentData a = Sample(id);
    a.animationTime = animation;
    unsigned char full[46];
    a.ToRecord(full);
    std::memcpy(record.data(), full, 36);
    std::memcpy(record.data() + 36, &density, 2);
    std::memcpy(record.data() + 38, &radius, 2);
    std::memcpy(record.data() + 40, &packed, 4);
    return record;
}

TEST(LegacyCodec, ReadsTheOldLayoutAndNormalisesTheAnimationTime) {
    const struct {
        std::uint32_t packed;
        float stored;
        int movement;
        int standard;
        float animation;
    } cases[] = {
        {0x00000001u, 7.5f, 1, 0, 0.25f},   // walking: cycle of 6
        {0x00000000u, 3.0f, 0, 0, 0.5f},    // standing: cycle of 2
        {0x00000235u, 9.0f, 5, 2, 0.5f},    // state 5 walks; grade bits ignored
        {0x00000103u, 1.0f, 3, 1, 0.5f},
    };
    Bytes blob;
    for (const auto& c : cases) {
        const Bytes record = LegacyRecord(static_cast<std::int32_t>(blob.size()), c.stored, 1500, 250, c.packed);
        blob.insert(blob.end(), record.begin(), record.end());
    }
    blob.push_back(0xAB);  // a partial record is dropped
    const auto back = Records(LegacyFrameDataCompressor().Decompress(blob, -5));
    ASSERT_EQ(back.size(), std::size(cases));
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].agentID, static_cast<std::int32_t>(44 * i));
        EXPECT_EQ(back[i].movementState, cases[i].movement) << i;
        EXPECT_EQ(back[i].losStandard, cases[i].standard) << i;
        EXPECT_FLOAT_EQ(back[i].animationTime, cases[i].animation) << i;
        EXPECT_FLOAT_EQ(back[i].density, 1.5f);
        EXPECT_FLOAT_EQ(back[i].radius, 0.25f);
        EXPECT_EQ(back[i].color, 0xFF8040C0u);
    }

    // The writing direction produces the same layout.
    FrameData frame(1.0);
    frame.AddAgentData(Sample(3));
    std::int32_t size = -1;
    const auto again = Records(LegacyFrameDataCompressor().Decompress(LegacyFrameDataCompressor().Compress(frame, &size), 0));
    EXPECT_EQ(size, 44);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_FLOAT_EQ(again[0].density, 1.5f);
    EXPECT_FLOAT_EQ(again[0].radius, 0.3f);
    EXPECT_EQ(again[0].movementState, 2);
    EXPECT_EQ(again[0].losStandard, 1);
}

TEST(FrameCodecs, DamagedBlobsGiveZeroFilledRecordsAndBadSizesNone) {
    FrameData frame(1.0);
    for (int i = 0; i < 20; ++i) frame.AddAgentData(Sample(i));
    const LossyFrameDataCompressor lossyCodec;
    const LosslessFrameDataCompressor losslessCodec;
    for (const bool lossy : {true, false}) {
        const FrameDataCompressor& codec = lossy ? static_cast<const FrameDataCompressor&>(lossyCodec)
                                                 : static_cast<const FrameDataCompressor&>(losslessCodec);
        const int recordSize = lossy ? 36 : 46;
        std::int32_t size = -1;
        const Bytes blob = codec.Compress(frame, &size);
        ASSERT_FALSE(blob.empty());

        EXPECT_TRUE(codec.Decompress(blob, -1).empty()) << lossy;
        EXPECT_TRUE(codec.Decompress(blob, 0).empty()) << lossy;
        EXPECT_TRUE(codec.Decompress(blob, static_cast<std::int32_t>(255 * blob.size() + 1)).empty()) << lossy;
        EXPECT_TRUE(codec.Decompress({}, size).empty()) << lossy;

        const Bytes half(blob.begin(), blob.begin() + static_cast<std::ptrdiff_t>(blob.size() / 2));
        EXPECT_EQ(codec.Decompress(half, size).size(), 20u * 46) << lossy;
        Bytes garbled = blob;
        for (std::size_t i = 0; i < garbled.size(); i += 3) garbled[i] ^= 0x5A;
        EXPECT_EQ(codec.Decompress(garbled, size).size(), 20u * 46) << lossy;
        // A size that is not a whole number of records drops the partial one.
        EXPECT_EQ(codec.Decompress(blob, size - 1).size(), 19u * 46) << lossy;
        // A larger size than the content: the missing records read as zero.
        const auto extra = Records(codec.Decompress(blob, size + recordSize));
        ASSERT_EQ(extra.size(), 21u) << lossy;
    }
}

}  // namespace
