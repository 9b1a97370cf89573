// THIIf_else: a two-way branch.
//
// Compare reads its two operands (each from its data point, else a non-null
// default, else the next value of the incoming chain) and hands the incoming
// value, exactly as it arrived, on to OnTrue or OnFalse with ForwardTo, so the
// next element runs after this handler has returned.
#ifndef TIMBRAL_ELEMENTS_HIIF_ELSE_H_
#define TIMBRAL_ELEMENTS_HIIF_ELSE_H_

#include "runtime/dispatch.h"

class THIIf_else {
 public:
  uint8_t Operator = 0;
  TData Left;   // default; null: none
  TData Right;  // default; null: none
  TEventLink Right_link;
  TEventLink Left_link;
  TEventLink OnTrue;
  TEventLink OnFalse;

  void Compare(TData& value, uint16_t index);  // input
};

#endif  // TIMBRAL_ELEMENTS_HIIF_ELSE_H_
