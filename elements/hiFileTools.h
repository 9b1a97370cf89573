// THIFileTools: tests whether a file is present and deletes files.
//
// Exists fires OnResult with 1 or 0. Delete removes the file permanently when
// Erase is set, else moves it (or each of several names joined by ";") to the
// Recycle Bin; it fires OnResult with null when the name is not present
// afterwards, and nothing when the file is still there.
#ifndef TIMBRAL_ELEMENTS_HIFILETOOLS_H_
#define TIMBRAL_ELEMENTS_HIFILETOOLS_H_

#include <string>
#include <string_view>

#include "runtime/dispatch.h"

class THIFileTools {
 public:
  uint8_t Erase = 0;
  TEventLink FileName;
  TEventLink OnResult;

  void Delete(TData& value, uint16_t index);  // input 2
  void Exists(TData& value, uint16_t index);  // input 3
};

// The Recycle Bin's list of names: every ";" ends a name, and an empty name
// ends the list.
std::string RecycleNameList(std::string_view text);

#endif  // TIMBRAL_ELEMENTS_HIFILETOOLS_H_
