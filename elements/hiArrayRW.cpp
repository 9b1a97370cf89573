/*
 * Read pulls the array and an index, and passes a found item on to the caller and to OnRead.
 */
#include "elements/hiArrayRW.h"

#include "runtime/data_array.h"

void THIArrayRW::Read(TData& value, uint16_t) {
  TDataArray* array = PullArray(Array);
  TData index;
  // The index comes from Index_link, else from the non-null Index default, else from the incoming
  // value.
  PullData(value, &Index_link, &Index, index);
  if (array != nullptr && array->Get(index, item)) {
    CopyFirst(value, item);
    Fire(OnRead, value);
  }
}
