/*
 * Checks SplitCommandLine against a table of whole command lines and their expected parameters,
 * and that a line of 100000 parameters splits in full and in order.
 */
#include "runtime/command_line.h"

#include <gtest/gtest.h>

using Params = std::vector<std::string>;

TEST(SplitCommandLine, FollowsTheSplittingRules) {
  // Each case gives a line with the program's name first and the parameters expected after it,
  // covering quoted names, empty quote pairs, unclosed quotes, control bytes and bytes above 127.
  const struct {
    const char* line;
    Params expected;
  } cases[] = {
      {"prog", {}},
      {"prog   ", {}},
      {"\"C:\\Program Files\\prog.exe\" a", {"a"}},
      {"prog \"C:\\My Music\\a.wav\"", {"C:\\My Music\\a.wav"}},
      {"prog C:\\\"My Music\"\\a.wav", {"C:\\\"My Music\"\\a.wav"}},
      {"prog \"open ended  x", {"\"open ended  x"}},
      {"prog \"\" a", {"a"}},
      {"prog \"\"a", {"a"}},
      {"prog \"\"\"\"a", {"a"}},
      {"prog a \"\"", {"a"}},
      {"prog \"\" \"\"", {}},
      {"prog a\t \t b  ", {"a", "b"}},
      {"  prog a", {"a"}},
      {"prog \"a\"\"b\"", {"a\"\"b"}},
      {"prog \"a\"b\"c\" d", {"a\"b\"c", "d"}},
      {"prog \"", {"\""}},
      {"prog \"/i\"", {"/i"}},
      {"prog a\x01"
       "b\x1f"
       "c",
       {"a", "b", "c"}},
      {"prog \xcf-\xe7 \xff\x80", {"\xcf-\xe7", "\xff\x80"}},
      {"prog \"\"\"", {"\""}},
      {"", {}},
  };
  // The line is printed with each mismatch so the failing case can be found.
  for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.expected) << c.line;
}

TEST(SplitCommandLine, ManyParametersSplitInOnePass) {
  std::string line = "prog";
  // The parameters are p0 to p99999, so the first and last check both count and order.
  for (int i = 0; i < 100000; ++i) line += " p" + std::to_string(i);
  Params params = SplitCommandLine(line);
  ASSERT_EQ(params.size(), 100000u);
  EXPECT_EQ(params.front(), "p0");
  EXPECT_EQ(params.back(), "p99999");
}
