// The Windows program: the player scheme on the Win32 platform.
#include "platform/windows/windows_platform.h"
#include "runtime/host.h"
#include "scheme/TClassService_8B12498.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  WindowsPlatform platform;
  SetOs(&platform);
  int code = RunHost<TClassService_8B12498>();
  SetOs(nullptr);
  return code;
}
