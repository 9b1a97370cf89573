// CompareData: the comparison shared by the branching elements.
//
// The left value's kind chooses the rule and the right value is converted to
// it: integers and reals compare as numbers, strings are equal or unequal by
// their bytes and otherwise compare by LENGTH. A left value of any other kind,
// and an operator code above 5, make every comparison false.
#ifndef TIMBRAL_ELEMENTS_IF_ARG_H_
#define TIMBRAL_ELEMENTS_IF_ARG_H_

#include <cstdint>

#include "runtime/data.h"

enum : uint8_t {
  kOpEqual = 0,
  kOpLess = 1,
  kOpGreater = 2,
  kOpLessOrEqual = 3,
  kOpGreaterOrEqual = 4,
  kOpNotEqual = 5,
};

bool CompareData(const TData& left, const TData& right, uint8_t op);

#endif  // TIMBRAL_ELEMENTS_IF_ARG_H_
