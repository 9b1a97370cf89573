/*
 * Checks CompareData against a table of left value, right value, operator and expected result, and
 * each failure reports both values as text along with the operator number. The table covers
 * converting the right value to the left value's kind, ordering strings by length, case-sensitive
 * equality, null and array left values, and operator codes past the last one.
 */
#include "elements/If_arg.h"

#include <gtest/gtest.h>

#include "runtime/data_array.h"
#include "testing/probes.h"

// Builds a real value by hand, setting its kind and field directly.
static TData Real(double x) {
  TData v;
  v.kind = kDataReal;
  v.real = x;
  return v;
}

TEST(CompareData, TheLeftKindChoosesTheRule) {
  TDataArray array{};
  TData array_value;
  MakeArrayRef(array_value, &array);
  const struct {
    TData left, right;
    uint8_t op;
    bool expected;
  } cases[] = {
      {Int(5), Text("5"), kOpEqual, true},
      {Text("5"), Int(5), kOpEqual, true},
      {Text("abc"), Text("xyz"), kOpLess, false},
      {Text("abc"), Text("xyz"), kOpGreater, false},
      {Text("abc"), Text("xyz"), kOpLessOrEqual, true},
      {Text("abc"), Text("xyz"), kOpGreaterOrEqual, true},
      {Text("wav"), Text("WAV"), kOpEqual, false},
      {Text("wav"), Text("WAV"), kOpNotEqual, true},
      {Text("10"), Int(9), kOpGreater, true},
      {Text(""), TData{}, kOpEqual, true},
      {Int(-3), Text("x"), kOpLess, true},
      {Int(2), Int(2), kOpNotEqual, false},
      {Int(7), Real(6.6), kOpEqual, true},  // the real is read as the integer 7
      {Real(0.5), Text("0.25"), kOpGreater, true},
      {Real(2.5), Int(2), kOpGreaterOrEqual, true},
      {TData{}, TData{}, kOpEqual, false},
      {TData{}, Int(1), kOpNotEqual, false},
      {array_value, array_value, kOpEqual, false},
      {Int(1), Int(1), 6, false},
      {Text("a"), Text("a"), 6, false},
      {Real(1), Real(1), 200, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CompareData(c.left, c.right, c.op), c.expected)
        << DataToText(c.left) << " op " << int(c.op) << " " << DataToText(c.right);
}
