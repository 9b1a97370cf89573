/*
 * Holds one value, reset from Default, and copies it out on every read.
 */
#include "elements/hiMemory.h"

void THIMemory::SetDefault(const TData& v) {
  Default = v;
  held = Default;
}

void THIMemory::Value(TData& value, uint16_t) { value = held; }
