/*
 * Moves a file to the trash through GIO, which is loaded with dlopen and looked up by symbol name
 * on the first call. The library handle and the four function pointers are function-local statics
 * resolved once, so a failed load or lookup makes every call return false.
 */
#include "platform/linux/trash.h"

#include <dlfcn.h>

bool MoveToTrash(const std::string& path) {
  static void* gio = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (gio == nullptr) return false;
  using NewForPath = void* (*)(const char*);
  using Trash = int (*)(void*, void*, void**);
  using Unref = void (*)(void*);
  using ErrorFree = void (*)(void*);
  static auto new_for_path = reinterpret_cast<NewForPath>(dlsym(gio, "g_file_new_for_path"));
  static auto trash = reinterpret_cast<Trash>(dlsym(gio, "g_file_trash"));
  static auto unref = reinterpret_cast<Unref>(dlsym(gio, "g_object_unref"));
  static auto error_free = reinterpret_cast<ErrorFree>(dlsym(gio, "g_error_free"));
  if (!new_for_path || !trash || !unref || !error_free) return false;
  void* file = new_for_path(path.c_str());
  void* error = nullptr;
  bool moved = trash(file, nullptr, &error) != 0;
  // The GError is freed whether or not the move succeeded, and the GFile reference is released
  // last.
  if (error) error_free(error);
  unref(file);
  return moved;
}
