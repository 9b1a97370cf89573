/*
 * The container creates its sub-scheme through the factory on demand and deletes it when it is
 * destroyed.
 */
#include "elements/hiMultiElement.h"

#include "elements/hiEditMulti.h"

THIMultiElement::~THIMultiElement() {
  // Deleting the sub-scheme destroys the boundary with it.
  if (boundary != nullptr) delete boundary->sub_scheme;
}

void THIMultiElement::EnsureSubScheme() {
  // Once a boundary exists, or while there is no factory, nothing is created.
  if (boundary != nullptr || factory == nullptr) return;
  boundary = factory(factory_context);
  boundary->owner = this;
}

void THIMultiElement::SetFactory(FactoryRoutine routine) {
  factory = routine;
  // When Deferred is 0 the sub-scheme is created at once, in this call.
  if (Deferred == 0) EnsureSubScheme();
}

void THIMultiElement::Work(TData& value, uint16_t index) {
  EnsureSubScheme();
  // Work indexes past the boundary's list are dropped.
  if (boundary != nullptr && index < boundary->Work.size()) Fire(boundary->Work[index], value);
}
