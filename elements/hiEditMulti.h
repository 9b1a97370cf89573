// THIEditMulti: the inner face of a sub-scheme container.
//
// Its Work events lead into the sub-scheme; its Event inputs fire the
// container's outer event of the same number and its Data outputs answer
// through the container's outer data point of the same number, with the
// caller's own record. The sub-scheme object that owns it is destroyed by the
// container.
#ifndef TIMBRAL_ELEMENTS_HIEDITMULTI_H_
#define TIMBRAL_ELEMENTS_HIEDITMULTI_H_

#include <vector>

#include "elements/hiMultiElement.h"
#include "runtime/dispatch.h"
#include "runtime/element_list.h"

class THIEditMulti {
 public:
  THIMultiElement* owner = nullptr;
  TScheme* sub_scheme = nullptr;
  std::vector<TEventLink> Work;

  void SetWorkCount(uint16_t n) { Work.resize(n); }

  void EventIn(TData& value, uint16_t index);  // inputs Event0, Event1, ...
  void DataOut(TData& value, uint16_t index);  // data outputs Data0, Data1, ...
};

#endif  // TIMBRAL_ELEMENTS_HIEDITMULTI_H_
