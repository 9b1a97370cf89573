/*
 * Implements the note switch and the service run: Start, then a message loop that ends on a quit
 * or once the stop flag is seen, then Finish.
 */
#include "runtime/host.h"

#include "platform/platform.h"
#include "runtime/command_line.h"

bool ShowNoteIfAsked() {
  if (CommandLineParam(1) != "/i") return false;
  Os().MessageBox("This program made by VaDar.", "VaDar Info", kMbOk);
  return true;
}

void RunService(THIService& service) {
  service.Start();
  if (!service.ExitAfterStart) {
    Platform& os = Os();
    while (os.GetMessage()) {
      // The flag is checked only after GetMessage returns, so a message such as Stop's timer tick
      // is needed to wake the loop.
      if (service.stop_flag) break;
      os.DispatchMessage();
    }
  }
  service.Finish();
}
