#pragma once

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A fresh folder per test for database files, removed afterwards.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override { temp_ = std::make_unique<pxtest::TempFolder>(); }
    void TearDown() override { temp_.reset(); }
    std::string PathOf(const std::string& name) const { return (temp_->Path() / name).string(); }

    std::unique_ptr<pxtest::TempFolder> temp_;
};
