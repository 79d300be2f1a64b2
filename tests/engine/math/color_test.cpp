/*
 * Checks mixing of float and byte colours and the conversion between them. Plain lerp clamps its
 * factor while lerpUnclamped runs past the end.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include "engine/render/models/mesh_data.h"

TEST(Color, LerpsClampAndBytesTruncate) {
    EXPECT_EQ(math::lerp(Color::black, Color::white, 2.0f), Color::white);
    EXPECT_TRUE(math::approx(math::lerp(Color::clear, Color::red, 0.5f), Color(0.5f, 0, 0, 0.5f)));
    EXPECT_EQ(math::lerpUnclamped(Color::black, Color(0.5f, 0.5f, 0.5f), 2.0f), Color(1, 1, 1, 1));

    Color32 a{0, 10, 255, 255}, b{255, 11, 0, 0};
    Color32 mid = math::lerp(a, b, 0.5f);
    EXPECT_EQ(mid, (Color32{127, 10, 127, 127}));  // 127.5 and 10.5 truncate
    EXPECT_EQ(math::lerp(a, b, -1.0f), a);
}

TEST(Color, BytesAndFloatsConvert) {
    // Conversion rounds and clamps: 0.5 * 255 = 127.5 becomes 128, unlike the byte lerp above, and
    // 2 becomes 255.
    EXPECT_EQ(math::toColor32(Color(1, 0.5f, 0, 2)), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(math::toColor32(Color(-1, 0, 0, 0)), (Color32{0, 0, 0, 0}));
    // Tries both ends and the middle, where a rounding slip would show.
    for (int v : {0, 1, 127, 128, 254, 255}) {
        Color32 c{uint8_t(v), uint8_t(v), uint8_t(v), uint8_t(v)};
        EXPECT_EQ(math::toColor32(math::toColor(c)), c) << v;
    }
    EXPECT_EQ(Color(), Color::white);
    EXPECT_EQ(Color::red.withAlpha(0.5f).a, 0.5f);
    EXPECT_EQ(Color::gray * Color(0, 1, 2, 1), Color(0, 0.5f, 1, 1));
}
