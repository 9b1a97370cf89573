// The program entry: the "/i" note or a run of the player scheme.
//
// RunHost<Scheme> builds the scheme (its constructor creates the elements
// while the dispatcher is inert), starts its service element, waits in the
// platform's message loop until the stop flag is seen, finishes the service
// and destroys the scheme. The program's exit code is always 0.
#ifndef TIMBRAL_RUNTIME_HOST_H_
#define TIMBRAL_RUNTIME_HOST_H_

#include <memory>

#include "runtime/service.h"

// True when parameter 1 is the "/i" switch; the note box has then been shown.
bool ShowNoteIfAsked();

// Start, message loop and Finish of a built scheme.
void RunService(THIService& service);

template <class Scheme>
int RunHost() {
  if (ShowNoteIfAsked()) return 0;
  auto scheme = std::make_unique<Scheme>();
  RunService(*scheme->Service);
  scheme.reset();
  return 0;
}

#endif  // TIMBRAL_RUNTIME_HOST_H_
