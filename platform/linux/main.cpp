// The Linux program: the player scheme on the Linux platform.
#include "platform/linux/linux_platform.h"
#include "runtime/host.h"
#include "scheme/TClassService_8B12498.h"

int main(int argc, char** argv) {
  LinuxPlatform platform(argc, argv);
  SetOs(&platform);
  int code = RunHost<TClassService_8B12498>();
  SetOs(nullptr);
  return code;
}
