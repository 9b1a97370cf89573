/*
 * Case compares the first incoming value with Value and branches.
 */
#include "elements/hiCase.h"

#include "elements/If_arg.h"

void THICase::Case(TData& value, uint16_t) {
  // The copy is taken before PullData reads from value, so OnNext gets the value as it arrived.
  TData as_arrived = value;
  TData first;
  PullData(value, nullptr, nullptr, first);
  if (CompareData(first, Value, kOpEqual))
    FireNull(OnTrue);
  else
    Fire(OnNext, as_arrived);
}
