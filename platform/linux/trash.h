// Moves a file to the desktop's trash (the freedesktop.org trash) through
// GIO, which is loaded only when a file is trashed. False when GIO is missing
// or the file could not be moved.
#ifndef TIMBRAL_PLATFORM_LINUX_TRASH_H_
#define TIMBRAL_PLATFORM_LINUX_TRASH_H_

#include <string>

bool MoveToTrash(const std::string& path);

#endif  // TIMBRAL_PLATFORM_LINUX_TRASH_H_
