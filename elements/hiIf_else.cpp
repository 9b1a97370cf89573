/*
 * Compare pulls two operands and forwards the arrived value to one branch.
 */
#include "elements/hiIf_else.h"

#include "elements/If_arg.h"

void THIIf_else::Compare(TData& value, uint16_t) {
  // Kept before PullData reads from value.
  TData as_arrived = value;
  TData left, right;
  PullData(value, &Left_link, &Left, left);
  PullData(value, &Right_link, &Right, right);
  ForwardTo(value, CompareData(left, right, Operator) ? OnTrue : OnFalse, as_arrived);
}
