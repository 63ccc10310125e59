// SPDX-License-Identifier: MIT
#include "engine/base/Value.h"

#include <gtest/gtest.h>

using eng::Value;
using eng::ValueMap;

namespace {

TEST(ValueTest, ConvertsBetweenItsKinds) {
    EXPECT_EQ(Value().getType(), Value::Type::NONE);
    EXPECT_EQ(Value(7).asString(), "7");
    EXPECT_EQ(Value(2.5).asString(), "2.5");
    EXPECT_EQ(Value(3.0).asString(), "3");
    EXPECT_EQ(Value("42").asInt(), 42);
    EXPECT_DOUBLE_EQ(Value("0.25").asDouble(), 0.25);
    // Conversion to int cuts the fraction off; it does not round.
    EXPECT_EQ(Value(9.9).asInt(), 9);
    EXPECT_EQ(Value("text").getType(), Value::Type::STRING);
    // Asking a number for a map gives an empty one, not an error.
    EXPECT_TRUE(Value(1).asValueMap().empty());
}

TEST(ValueTest, MapsNestValues) {
    ValueMap inner{{"n", Value(1)}};
    Value v = Value::fromMap({{"title", Value("share")}, {"inner", Value::fromMap(inner)}});
    EXPECT_EQ(v.getType(), Value::Type::MAP);
    EXPECT_EQ(v.asValueMap().at("title").asString(), "share");
    EXPECT_EQ(v.asValueMap().at("inner").asValueMap().at("n").asInt(), 1);
}

}  // namespace
