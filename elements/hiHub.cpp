/*
 * Fires every output in order, each with its own copy of the input.
 */
#include "elements/hiHub.h"

void THIHub::In(TData& value, uint16_t) {
  for (const TEventLink& out : Out) {
    // A fresh copy per output keeps one chain's changes out of the next.
    TData copy = value;
    Fire(out, copy);
  }
}
