#include "color/color_value.h"
#include <gtest/gtest.h>
TEST(Placeholder, Builds) { EXPECT_EQ(velmora::HexByte(255), "FF"); }
