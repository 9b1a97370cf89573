// THIHub: turns one event into an ordered series of events.
//
// Every input fires Out0, Out1, ... in turn, each with its own fresh copy of
// the incoming value; each output's chain ends before the next output fires.
#ifndef TIMBRAL_ELEMENTS_HIHUB_H_
#define TIMBRAL_ELEMENTS_HIHUB_H_

#include <vector>

#include "runtime/dispatch.h"

class THIHub {
 public:
  uint8_t InCount = 0;
  std::vector<TEventLink> Out;

  void SetOutCount(uint8_t n) { Out.resize(n); }
  uint8_t OutCount() const { return static_cast<uint8_t>(Out.size()); }

  void In(TData& value, uint16_t index);  // inputs In0, In1, ...
};

#endif  // TIMBRAL_ELEMENTS_HIHUB_H_
