// THIMultiElement: a whole sub-scheme held as one element.
//
// The container is the outer face: Work inputs, Event events and Data points.
// The boundary (THIEditMulti) is the inner face, an element of the sub-scheme. Point i outside is
// joined to point i inside by the index the links carry, and values pass through as the same
// record. The container creates the sub-scheme through its factory once in its life (at once, or at
// the first Work input when Deferred), owns it, and destroys it with itself.
#ifndef TIMBRAL_ELEMENTS_HIMULTIELEMENT_H_
#define TIMBRAL_ELEMENTS_HIMULTIELEMENT_H_

#include <vector>

#include "runtime/dispatch.h"
#include "runtime/element_list.h"

class THIEditMulti;

class THIMultiElement {
 public:
  // Creates a new sub-scheme and returns its boundary.
  using FactoryRoutine = THIEditMulti* (*)(void* context);

  THIEditMulti* boundary = nullptr;
  FactoryRoutine factory = nullptr;
  void* factory_context = nullptr;
  uint8_t Deferred = 0;
  std::vector<TEventLink> Event;
  std::vector<TEventLink> Data;

  THIMultiElement() = default;
  THIMultiElement(const THIMultiElement&) = delete;
  THIMultiElement& operator=(const THIMultiElement&) = delete;
  ~THIMultiElement();

  void SetFactory(FactoryRoutine routine);
  void SetEventCount(uint16_t n) { Event.resize(n); }
  void SetDataCount(uint16_t n) { Data.resize(n); }

  void Work(TData& value, uint16_t index);  // inputs Work0, Work1, ...

 private:
  void EnsureSubScheme();
};

#endif  // TIMBRAL_ELEMENTS_HIMULTIELEMENT_H_
