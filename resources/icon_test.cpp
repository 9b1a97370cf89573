// The program's icon: one 24 by 24 image of 24 bits per pixel, 1864 bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "testing/temp_dir.h"

namespace {
uint32_t Le(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}
}  // namespace

TEST(Icon, OneTwentyFourByTwentyFourImageOfTwentyFourBits) {
  std::string ico = TempDir::ReadFile(TIMBRAL_ICON);
  ASSERT_EQ(ico.size(), 6u + 16u + 1864u);
  EXPECT_EQ(Le(ico, 0, 2), 0u);   // reserved
  EXPECT_EQ(Le(ico, 2, 2), 1u);   // an icon
  EXPECT_EQ(Le(ico, 4, 2), 1u);   // one image
  EXPECT_EQ(Le(ico, 6, 1), 24u);  // width
  EXPECT_EQ(Le(ico, 7, 1), 24u);  // height
  EXPECT_EQ(Le(ico, 8, 1), 0u);   // no palette
  EXPECT_EQ(Le(ico, 10, 2), 1u);  // planes
  EXPECT_EQ(Le(ico, 12, 2), 24u);
  EXPECT_EQ(Le(ico, 14, 4), 1864u);
  EXPECT_EQ(Le(ico, 18, 4), 22u);
  const size_t image = 22;
  EXPECT_EQ(Le(ico, image, 4), 40u);             // the bitmap header's size
  EXPECT_EQ(Le(ico, image + 4, 4), 24u);         // width
  EXPECT_EQ(Le(ico, image + 8, 4), 48u);         // colour rows and mask rows
  EXPECT_EQ(Le(ico, image + 12, 2), 1u);         // planes
  EXPECT_EQ(Le(ico, image + 14, 2), 24u);        // bits per pixel
  EXPECT_EQ(Le(ico, image + 32, 4), 0u);         // no palette
}
