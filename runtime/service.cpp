/*
 * Runs the service's three steps. Because of the order around DispatchOn and DispatchOff, OnStart
 * and OnStop handlers can fire further events.
 */
#include "runtime/service.h"

#include "platform/platform.h"

void THIService::Stop(TData&, uint16_t) {
  stop_flag = true;
  Os().SetTimer(1);
}

void THIService::Start() {
  DispatchOn();
  FireNull(OnStart);
}

void THIService::Finish() {
  FireNull(OnStop);
  DispatchOff();
}
