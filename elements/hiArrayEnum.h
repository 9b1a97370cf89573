// THIArrayEnum: walks an array and fires OnItem for every item, then OnEnd
// and OnAfterEnd.
//
// Forward walks ask for index 0, 1, ... until the array refuses one, so items
// the OnItem chain adds are walked too; backward walks start at the count
// taken when the walk begins. While an OnItem chain runs, the Item data output
// gives the current item.
#ifndef TIMBRAL_ELEMENTS_HIARRAYENUM_H_
#define TIMBRAL_ELEMENTS_HIARRAYENUM_H_

#include "runtime/dispatch.h"

class THIArrayEnum {
 public:
  TData Item_;
  TData index_value;
  TEventLink Array;
  TEventLink OnItem;
  TEventLink OnEnd;
  TEventLink OnAfterEnd;
  int32_t Backward = 0;

  void Enum(TData& value, uint16_t index);  // input
  void Item(TData& value, uint16_t index);  // data output
};

#endif  // TIMBRAL_ELEMENTS_HIARRAYENUM_H_
