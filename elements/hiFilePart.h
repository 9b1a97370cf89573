// THIFilePart: splits a file name and fires its path, its name and its
// extension, in this order.
//
// ":" and "\" separate folders, "/" does not. The extension runs from the
// last "." of the WHOLE text, so a dot in a folder name gives an extension
// holding a backslash.
#ifndef TIMBRAL_ELEMENTS_HIFILEPART_H_
#define TIMBRAL_ELEMENTS_HIFILEPART_H_

#include <string>
#include <string_view>

#include "runtime/dispatch.h"

class THIFilePart {
 public:
  uint8_t ExtForm = 0;   // 1: the extension without its dot
  uint8_t NameForm = 0;  // 0: the name without its extension
  TEventLink FileName;
  TEventLink OnExt;
  TEventLink OnName;
  TEventLink OnPath;

  void Split(TData& value, uint16_t index);  // input 0
};

struct FileNameParts {
  std::string path;       // up to and including the last separator
  std::string name;       // after the last separator
  std::string bare_name;  // name less its own extension
  std::string extension;  // from the last dot of the whole text, dot included
};
FileNameParts SplitFileName(std::string_view file_name);

#endif  // TIMBRAL_ELEMENTS_HIFILEPART_H_
