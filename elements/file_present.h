// IsFilePresent: true when the attributes of name can be read and do not mark
// a directory. Hidden, system and read-only files are present; directories
// never are.
#ifndef TIMBRAL_ELEMENTS_FILE_PRESENT_H_
#define TIMBRAL_ELEMENTS_FILE_PRESENT_H_

#include <string>

bool IsFilePresent(const std::string& name);

#endif  // TIMBRAL_ELEMENTS_FILE_PRESENT_H_
