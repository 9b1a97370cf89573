// Fuzzes the playlist reader: lines never hold a CR or a NUL, and a list that
// is written and read back is the same list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "elements/playlist_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines = SplitPlaylist(bytes);
  for (const std::string& line : lines)
    if (line.find('\r') != std::string::npos || line.find('\0') != std::string::npos) std::abort();
  if (!bytes.empty() && bytes[0] == '\0' && !lines.empty()) std::abort();
  if (SplitPlaylist(JoinPlaylist(lines)) != lines) std::abort();
  return 0;
}
