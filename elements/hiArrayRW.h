// THIArrayRW: reads one item of an array by its index and fires OnRead with
// it; an absent array or a refused index fires nothing.
#ifndef TIMBRAL_ELEMENTS_HIARRAYRW_H_
#define TIMBRAL_ELEMENTS_HIARRAYRW_H_

#include "runtime/dispatch.h"

class THIArrayRW {
 public:
  TData item;
  TData Index;  // default; null: none
  TEventLink Index_link;
  TEventLink Array;
  TEventLink OnRead;

  void Read(TData& value, uint16_t index);  // input
};

#endif  // TIMBRAL_ELEMENTS_HIARRAYRW_H_
