/*
 * Tests FolderIndex: the first entry of a lowered name wins, a lookup matches the lowered name
 * exactly, every entry stays found while the table grows, and names longer than 65,535 bytes are
 * refused.
 */
#include "platform/linux/folder_index.h"

#include <gtest/gtest.h>

#include <string>

TEST(FolderIndexTest, FindsTheFirstEntryOfEachLoweredName) {
  FolderIndex index;
  EXPECT_EQ(index.Find("a.wav"), std::nullopt);
  EXPECT_TRUE(index.Add("a.wav", "A.wav"));
  EXPECT_FALSE(index.Add("a.wav", "a.WAV"));
  // The empty name is a key like any other; its record is two zero sizes.
  EXPECT_TRUE(index.Add("", ""));
  EXPECT_TRUE(index.Add("b", "B"));
  EXPECT_EQ(index.Find("a.wav"), "A.wav");
  EXPECT_EQ(index.Find(""), "");
  EXPECT_EQ(index.Find("b"), "B");
  // Find does no lowering of its own, so the actual name does not find its entry.
  EXPECT_EQ(index.Find("A.wav"), std::nullopt);
  EXPECT_EQ(index.Find("a.wa"), std::nullopt);
  EXPECT_EQ(index.size(), 3u);
}

TEST(FolderIndexTest, EveryEntryOfALargeFolderStaysFoundAsTheTableGrows) {
  FolderIndex index;
  // 200000 entries need at least 400000 slots, so the table doubles 15 times, from 16 to 524288.
  const int count = 200000;
  for (int i = 0; i < count; ++i)
    ASSERT_TRUE(index.Add("f" + std::to_string(i) + ".txt", "F" + std::to_string(i) + ".txt"));
  for (int i = 0; i < count; ++i)
    ASSERT_EQ(index.Find("f" + std::to_string(i) + ".txt"), "F" + std::to_string(i) + ".txt") << i;
  for (int i = count; i < count + 1000; ++i)
    ASSERT_EQ(index.Find("f" + std::to_string(i) + ".txt"), std::nullopt) << i;
  EXPECT_FALSE(index.Add("f7.txt", "other"));
  EXPECT_EQ(index.size(), static_cast<size_t>(count));
}

TEST(FolderIndexTest, NamesTooLongToIndexAreRefused) {
  FolderIndex index;
  std::string longest(0xFFFF, 'x');
  std::string too_long(0x10000, 'x');
  EXPECT_TRUE(index.Add(longest, longest));
  // A refused Add stores nothing, which the Find of "short" below confirms.
  EXPECT_FALSE(index.Add(too_long, "short"));
  EXPECT_FALSE(index.Add("short", too_long));
  EXPECT_EQ(index.Find(longest), longest);
  EXPECT_EQ(index.Find("short"), std::nullopt);
}
