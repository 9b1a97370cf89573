/*
 * Tells whether a name is an existing non-directory file, using its platform attributes.
 */
#include "elements/file_present.h"

#include "platform/platform.h"

bool IsFilePresent(const std::string& name) {
  uint32_t attributes = Os().Files().GetAttributes(name);
  return attributes != kInvalidFileAttributes && (attributes & kFileAttributeDirectory) == 0;
}
