/*
 * Relate applies one of six operator codes to two values of one type, and CompareData chooses that
 * type from the left value's kind, converting the right value to match.
 */
#include "elements/If_arg.h"

template <class T>
static bool Relate(T a, T b, uint8_t op) {
  switch (op) {
    case kOpEqual:
      return a == b;
    case kOpLess:
      return a < b;
    case kOpGreater:
      return a > b;
    case kOpLessOrEqual:
      return a <= b;
    case kOpGreaterOrEqual:
      return a >= b;
    case kOpNotEqual:
      return a != b;
    default:
      return false;
  }
}

bool CompareData(const TData& left, const TData& right, uint8_t op) {
  switch (left.kind) {
    case kDataInt:
      return Relate(left.integer, DataToInt(right), op);
    case kDataReal:
      return Relate(left.real, DataToReal(right), op);
    case kDataStr: {
      std::string text = DataToText(right);
      if (op == kOpEqual || op == kOpNotEqual)
        return Relate<const std::string&>(left.text, text, op);
      // Ordering operators compare string lengths, so "abc" < "xyz" is false while "abc" <= "xyz"
      // is true.
      return Relate(static_cast<int64_t>(left.text.size()), static_cast<int64_t>(text.size()), op);
    }
    default:
      return false;
  }
}
