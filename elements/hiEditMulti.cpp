/*
 * Forwards the boundary's numbered points to the owner's outer points of the same number.
 */
#include "elements/hiEditMulti.h"

void THIEditMulti::EventIn(TData& value, uint16_t index) {
  // An index past the owner's event list is dropped without a sound.
  if (owner != nullptr && index < owner->Event.size()) Fire(owner->Event[index], value);
}

void THIEditMulti::DataOut(TData& value, uint16_t index) {
  // An index past the owner's data list, or no owner, answers null.
  if (owner != nullptr && index < owner->Data.size())
    RelayData(value, owner->Data[index]);
  else
    MakeNull(value);
}
