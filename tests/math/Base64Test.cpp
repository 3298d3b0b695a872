#include "math/Base64.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

std::string Encode(const std::string& bytes, std::int32_t* lengthOut = nullptr) {
    std::int32_t length = -7;
    std::unique_ptr<char, FreeDeleter> text(
        Base64Encode(bytes.data(), static_cast<std::int32_t>(bytes.size()), length));
    EXPECT_NE(nullptr, text);
    if (lengthOut) *lengthOut = length;
    return text ? std::string(text.get()) : std::string();
}

std::vector<unsigned char> Decode(const std::string& text, bool* isNull = nullptr) {
    std::int32_t length = -7;
    std::unique_ptr<unsigned char, FreeDeleter> bytes(
        Base64Decode(text.data(), static_cast<std::int32_t>(text.size()), length));
    if (isNull) *isNull = (bytes == nullptr);
    if (!bytes) {
        EXPECT_EQ(0, length);
        return {};
    }
    EXPECT_GE(length, 0);
    return std::vector<unsigned char>(bytes.get(), bytes.get() + length);
}

std::vector<unsigned char> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(Base64, EncodesAndDecodesStandardExamples) {
    struct Case { std::string bytes, text; };
    const Case cases[] = {
        {"abc", "YWJj"}, {"ab", "YWI="}, {"a", "YQ=="}, {"", ""},
        {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\x00\x01", 4), "//4AAQ=="},
    };
    for (const auto& c : cases) {
        std::int32_t length = -1;
        EXPECT_EQ(c.text, Encode(c.bytes, &length)) << c.text;
        EXPECT_EQ(static_cast<std::int32_t>(c.text.size()), length);
        if (!c.text.empty()) {
            EXPECT_EQ(Bytes(c.bytes), Decode(c.text)) << c.text;
        }
    }
}

TEST(Base64, RoundTripsEveryByteValueAndLength) {
    std::string all;
    for (int i = 0; i < 300; ++i) all.push_back(static_cast<char>(i * 37 + 11));
    for (std::size_t n = 1; n <= all.size(); ++n) {
        const std::string part = all.substr(0, n);
        ASSERT_EQ(Bytes(part), Decode(Encode(part))) << n;
    }
}

TEST(Base64, TooShortTextPrintsMessageAndGivesNull) {
    for (const std::string text : {"", "Y"}) {
        testing::internal::CaptureStdout();
        bool isNull = false;
        Decode(text, &isNull);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(isNull);
        EXPECT_EQ("ERROR: You passed an invalid base64 string (too short). You get NULL back.\n", out);
    }
}

TEST(Base64, CharactersOutsideTheAlphabetCountAsZero) {
    const auto bytes = Decode("Y!Jj");
    ASSERT_EQ(3u, bytes.size());
    EXPECT_EQ(Decode("YAJj"), bytes);
}

// Lengths that are not a multiple of four, or padding that does not fit, must
// neither read nor write outside the buffers (ASan checks) nor report a
// negative length.
TEST(Base64, IllFormedTextsStayInsideTheirBuffers) {
    const std::string texts[] = {"==", "A==", "AB=", "ABCDE", "ABCDEF", "ABCDEFG=", "=====", "YQ=", "Y===",
                                 "ABC", "AB", "ABCDEFGHI=="};
    for (const auto& t : texts) {
        testing::internal::CaptureStdout();
        bool isNull = false;
        const auto bytes = Decode(t, &isNull);
        testing::internal::GetCapturedStdout();
        if (!isNull) {
            EXPECT_LE(bytes.size(), t.size()) << t;
        }
    }
    bool isNull = false;
    Decode("==", &isNull);
    EXPECT_TRUE(isNull) << "a negative length is a failure";
}

TEST(Base64, EncoderRefusesSizesBeyondItsArithmetic) {
    std::int32_t length = 5;
    const char byte = 0;
    EXPECT_EQ(nullptr, Base64Encode(&byte, -1, length));
    EXPECT_EQ(0, length);
    EXPECT_EQ(nullptr, Base64Encode(&byte, 536870911, length));
    EXPECT_EQ(0, length);
}

}  // namespace
