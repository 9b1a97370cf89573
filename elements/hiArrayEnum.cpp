/*
 * Enum asks the pulled array for one index after another until Get refuses. It keeps each item in
 * Item_ so the Item output can answer while OnItem runs.
 */
#include "elements/hiArrayEnum.h"

#include "runtime/data_array.h"

void THIArrayEnum::Enum(TData&, uint16_t) {
  if (TDataArray* array = PullArray(Array)) {
    int32_t step = 1, i = 0;
    if (Backward != 0) {
      step = -1;
      i = array->Count() - 1;
    }
    MakeInt(index_value, i);
    while (array->Get(index_value, Item_)) {
      // OnItem gets a copy, so its chain can change the value without changing Item_.
      TData copy = Item_;
      Fire(OnItem, copy);
      i += step;
      MakeInt(index_value, i);
    }
  }
  // Both end events fire even when Array gives no array.
  FireNull(OnEnd);
  FireNull(OnAfterEnd);
}

void THIArrayEnum::Item(TData& value, uint16_t) { CopyFirst(value, Item_); }
