#include "core/Exception.h"

#include <gtest/gtest.h>

namespace {

TEST(Exception, WhatReturnsMessageByteForByte) {
    const std::string text = "Fehler \xC3\xA4\xE2\x82\xAC in Ger\xC3\xA4t";
    vq::Exception e(text);
    EXPECT_STREQ(text.c_str(), e.what());
    EXPECT_EQ(text, e.GetMessageText());
}

TEST(Exception, CopyAndRethrowKeepTypeAndMessage) {
    try {
        try {
            throw vq::Exception("first");
        } catch (const vq::Exception& caught) {
            vq::Exception copy(caught);
            EXPECT_STREQ("first", copy.what());
            copy.Rethrow();
        }
        FAIL() << "Rethrow returned";
    } catch (const vq::Exception& again) {
        EXPECT_EQ("first", again.GetMessageText());
    }
}

}  // namespace
