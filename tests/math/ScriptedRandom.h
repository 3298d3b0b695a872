#pragma once

#include "math/RandomGenerator.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// A generator that returns a given sequence and counts its draws. A cyclic
// script starts over at its end; a plain one fails the test when it runs out
// (and then answers 0.25, which the polar method accepts, so nothing spins).
class ScriptedRandom : public RandomGenerator {
public:
    explicit ScriptedRandom(std::vector<double> values, bool cyclic = false)
        : values_(std::move(values)), cyclic_(cyclic) {}

    std::unique_ptr<RandomGenerator> Clone() const override { return std::make_unique<ScriptedRandom>(*this); }
    // Starts the script over.
    void Seed(int) override { next_ = 0; }

    double NextDouble() override {
        ++draws_;
        if (next_ >= values_.size()) {
            if (!cyclic_ || values_.empty()) {
                ADD_FAILURE() << "scripted generator ran out after " << values_.size() << " values";
                return 0.25;
            }
            next_ = 0;
        }
        return values_[next_++];
    }

    std::size_t Draws() const { return draws_; }

private:
    std::vector<double> values_;
    bool cyclic_;
    std::size_t next_ = 0;
    std::size_t draws_ = 0;
};
