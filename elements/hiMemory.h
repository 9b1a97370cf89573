// THIMemory: a cell that holds one value and hands out copies of it.
#ifndef TIMBRAL_ELEMENTS_HIMEMORY_H_
#define TIMBRAL_ELEMENTS_HIMEMORY_H_

#include "runtime/dispatch.h"

class THIMemory {
 public:
  TData held;
  TData Default;

  // Installs v as the default and as the held value.
  void SetDefault(const TData& v);
  void Value(TData& value, uint16_t index);  // data output
};

#endif  // TIMBRAL_ELEMENTS_HIMEMORY_H_
