/*
 * Tests the TData conversion and copy rules. Each conversion test runs a table of inputs and
 * expected results, and the copy tests check which fields a copy shares with its source and which
 * it owns.
 */
#include "runtime/data.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/data_array.h"

// The zero-initialized array is never called by the test. The forward-marked integer shows that
// the mark changes the kind, so a marked 5 reads as null like the other two values.
TEST(DataConversions, NullAndArrayReadAsNothing) {
  TData null_value;
  TDataArray array{};
  TData array_value;
  MakeArrayRef(array_value, &array);
  TData marked;
  MakeInt(marked, 5);
  marked.kind |= kDataForward;
  for (const TData* v : {&null_value, &array_value, &marked}) {
    EXPECT_EQ(DataToText(*v), "");
    EXPECT_EQ(DataToInt(*v), 0);
    EXPECT_EQ(DataToIndex(*v), -1);
    EXPECT_EQ(DataToReal(*v), 0.0);
  }
}

TEST(DataConversions, IntegerToText) {
  EXPECT_EQ(IntToText(0), "0");
  EXPECT_EQ(IntToText(-5), "-5");
  // INT32_MIN has no positive int32_t counterpart, so this case checks that all ten digits and the
  // sign come out.
  EXPECT_EQ(IntToText(INT32_MIN), "-2147483648");
  EXPECT_EQ(DataToText([] {
              TData v;
              MakeInt(v, 42);
              return v;
            }()),
            "42");
}

TEST(DataConversions, TextToInteger) {
  // Parsing takes an optional sign and the leading digits, and stops at the first other character.
  // A leading space, a bare sign or a double sign gives 0. Values wrap modulo 2^32: 2147483648
  // reads as INT32_MIN and 4294967297 as 1.
  const struct {
    const char* text;
    int32_t expected;
  } cases[] = {
      {"42", 42},        {"-17", -17}, {"+8", 8},
      {"12abc", 12},     {"abc", 0},   {"-", 0},
      {" 5", 0},         {"", 0},      {"2147483648", INT32_MIN},
      {"4294967297", 1}, {"-+5", 0},   {"5 ", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(DataConversions, TextToIndex) {
  // Digits are read up to the first non-digit, so '0x' gives 0. 'x', an empty text and a leading
  // space give -1. '-0' and '+0' also give -1, while '-3' gives -3.
  const struct {
    const char* text;
    int32_t expected;
  } cases[] = {
      {"0", 0},   {"007", 7}, {"0x", 0}, {"x", -1},  {"-0", -1},
      {"+0", -1}, {" 1", -1}, {"", -1},  {"-3", -3},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToIndex(c.text), c.expected) << '"' << c.text << '"';
}

TEST(DataConversions, TextToReal) {
  // Commas and spaces are skipped ('1,5' is 15, '1 000' is 1000). A second dot ends the number
  // ('1.2.3' is 1.2). An exponent without digits is dropped ('5e' is 5). A minus after digits is
  // skipped ('1-2' is 12).
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"3.25", 3.25}, {"-0.5", -0.5},  {"2.5E-1", 0.25}, {"1e3", 1000}, {"+7", 7},
      {"1,5", 15},    {"1 000", 1000}, {"1.2.3", 1.2},   {"e5", 0},     {"5e", 5},
      {"abc", 0},     {"", 0},         {"1-2", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToReal(c.text), c.expected) << '"' << c.text << '"';
}

TEST(DataConversions, RealToText) {
  // At most 15 significant digits, with no exponent form and no trailing zeros. 1/3 shows 15
  // threes, 123456789012345678 rounds to 123456789012346000, 1e20 prints all 21 digits, and -0.0
  // prints as 0.
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {1.5, "1.5"},
      {100, "100"},
      {0.1, "0.1"},
      {-2.25, "-2.25"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {0.00001, "0.00001"},
      {1e20, "100000000000000000000"},
      {123456789012345678.0, "123456789012346000"},
      {-0.0, "0"},
      {0.0, "0"},
      {123456789012345.0, "123456789012345"},
  };
  for (const auto& c : cases) EXPECT_EQ(RealToText(c.value), c.expected) << c.value;
}

// Rounding is half to even (2.5 gives 2, 3.5 gives 4, -2.5 gives -2). The result wraps modulo
// 2^32: 3000000000 - 4294967296 = -1294967296. DataToIndex of a real follows the same rule, and
// NaN gives 0.
TEST(DataConversions, RealToIntegerRoundsHalfToEvenAndWraps) {
  const struct {
    double value;
    int32_t expected;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-1.4, -1}, {3000000000.0, -1294967296}};
  for (const auto& c : cases) {
    TData v;
    v.kind = kDataReal;
    v.real = c.value;
    EXPECT_EQ(DataToInt(v), c.expected) << c.value;
    EXPECT_EQ(DataToIndex(v), c.expected) << c.value;
  }
  EXPECT_EQ(RealToInt(std::nan("")), 0);
}

// An integer value may give a negative index, unlike text. INT32_MAX converts to double exactly,
// because a double has 53 mantissa bits.
TEST(DataConversions, IntegerIndexMayBeNegativeAndIntegerRealIsExact) {
  EXPECT_EQ(DataToIndex([] {
              TData v;
              MakeInt(v, -4);
              return v;
            }()),
            -4);
  EXPECT_EQ(DataToReal([] {
              TData v;
              MakeInt(v, INT32_MAX);
              return v;
            }()),
            2147483647.0);
}

// A plain struct copy shares next with its source. CopyFirst clears next, so the copy stands alone
// as a one-value chain while its text still matches.
TEST(DataCopies, CopyFirstDropsTheSuccessorAndPlainCopyKeepsIt) {
  TData second;
  MakeInt(second, 2);
  TData first;
  MakeText(first, "one");
  first.next = &second;

  TData plain = first;
  EXPECT_EQ(plain.next, &second);
  TData single;
  CopyFirst(single, first);
  EXPECT_EQ(single.next, nullptr);
  EXPECT_EQ(single.text, "one");

  plain.text[0] = 'O';  // a copy owns its text
  EXPECT_EQ(first.text, "one");
}

// Each Make function resets next to null, so a value rebuilt in place never keeps a stale
// successor. The embedded NUL shows that MakeText keeps the view's full length of 3.
TEST(DataCopies, ConstructorsSetKindAndDropSuccessor) {
  TData other;
  TData v;
  v.next = &other;
  MakeText(v, std::string_view("a\0b", 3));
  EXPECT_TRUE(v.IsString());
  EXPECT_EQ(v.text.size(), 3u);
  EXPECT_EQ(v.next, nullptr);
  v.next = &other;
  MakeNull(v);
  EXPECT_EQ(v.kind, kDataNull);
  EXPECT_EQ(v.next, nullptr);
}
