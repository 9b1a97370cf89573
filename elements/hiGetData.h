// THIGetData: lets several readers share one data source. Every Data output
// asks the Data point afresh on the reader's behalf; unlinked, it answers null.
#ifndef TIMBRAL_ELEMENTS_HIGETDATA_H_
#define TIMBRAL_ELEMENTS_HIGETDATA_H_

#include "runtime/dispatch.h"

class THIGetData {
 public:
  int32_t Count = 0;
  TEventLink Data;

  void DataOut(TData& value, uint16_t index);  // data outputs Data0, Data1, ...
};

#endif  // TIMBRAL_ELEMENTS_HIGETDATA_H_
