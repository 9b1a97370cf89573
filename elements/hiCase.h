// THICase: tests the incoming value for equality with Value.
//
// The incoming value is the left operand, so its kind chooses the rule. A
// match fires OnTrue with null; a miss fires OnNext with the whole incoming
// value as it arrived, so cases can be chained one behind the other.
#ifndef TIMBRAL_ELEMENTS_HICASE_H_
#define TIMBRAL_ELEMENTS_HICASE_H_

#include "runtime/dispatch.h"

class THICase {
 public:
  TData Value;
  TEventLink OnTrue;
  TEventLink OnNext;

  void Case(TData& value, uint16_t index);  // input
};

#endif  // TIMBRAL_ELEMENTS_HICASE_H_
