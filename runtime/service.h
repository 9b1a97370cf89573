// THIService: the scheme's side of the host.
//
// Start turns the dispatcher live and fires OnStart; everything the program
// does happens inside that event. The Stop input sets the stop flag and starts
// a 1 ms timer whose first tick wakes the host's message loop. Finish fires
// OnStop while the dispatcher is still live, then turns it inert.
#ifndef TIMBRAL_RUNTIME_SERVICE_H_
#define TIMBRAL_RUNTIME_SERVICE_H_

#include "runtime/dispatch.h"

class THIService {
 public:
  bool stop_flag = false;
  bool ExitAfterStart = false;
  TEventLink OnStop;
  TEventLink OnStart;

  void Stop(TData& value, uint16_t index);  // input 0

  void Start();
  void Finish();
};

#endif  // TIMBRAL_RUNTIME_SERVICE_H_
