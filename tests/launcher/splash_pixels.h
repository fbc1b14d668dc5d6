#pragma once

// What the splash must show, checked on any picture of its 640×480 window: the product name
// and the version in white with their top left corners at (60,20) and (70,40), nothing white
// above or left of them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace launchertest {

// 0xRRGGBB of the pixel at (x, y) of the window.
using PixelAt = std::function<std::uint32_t(int x, int y)>;

struct Region {
    const char* what;
    int left, top, right, bottom;  // right and bottom excluded
};

// Where the texts are (a generous box from each anchor), and bands beside them where a text
// drawn from its base line or from another corner would spill.
inline const Region kProductName{"product name", 60, 20, 200, 38};
inline const Region kVersion{"version", 70, 40, 200, 58};
inline const Region kTextFree[] = {
    {"above the product name", 40, 0, 300, 20},
    {"left of the product name", 40, 20, 60, 38},
    {"left of the version", 40, 40, 70, 58},
};

inline constexpr std::uint32_t kWhite = 0xFFFFFF;
// A few stems of a default-size text are enough to tell it is there.
inline constexpr int kLeastTextPixels = 8;

inline int count(const PixelAt& pixel, const Region& r, std::uint32_t colour) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += pixel(x, y) == colour ? 1 : 0;
    return n;
}

// ground: the picture (or background) the texts are drawn over, as the window would look
// without them; it must hold no white in the regions, or the check would prove nothing.
inline void expect_texts(const PixelAt& shown, const PixelAt& ground) {
    for (const Region& r : {kProductName, kVersion}) {
        ASSERT_EQ(count(ground, r, kWhite), 0) << "the ground is white " << r.what;
        EXPECT_GE(count(shown, r, kWhite), kLeastTextPixels) << "no white text " << r.what;
    }
    for (const Region& r : kTextFree) {
        ASSERT_EQ(count(ground, r, kWhite), 0) << "the ground is white " << r.what;
        EXPECT_EQ(count(shown, r, kWhite), 0) << "white pixels " << r.what;
    }
}

}  // namespace launchertest
