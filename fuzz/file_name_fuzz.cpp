// Fuzzes the file-name parts: the path and the name make up the whole text,
// and the extension is its tail.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "elements/hiFilePart.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  FileNameParts parts = SplitFileName(text);
  if (parts.path + parts.name != text) std::abort();
  if (text.substr(text.size() - parts.extension.size()) != parts.extension) std::abort();
  if (parts.name.compare(0, parts.bare_name.size(), parts.bare_name) != 0) std::abort();
  if (parts.name.find_first_of(":\\") != std::string::npos) std::abort();
  return 0;
}
