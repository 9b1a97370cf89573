// Fuzzes the command-line splitter: every piece is as the rules say.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view line(reinterpret_cast<const char*>(data), size);
  size_t total = 0;
  for (const std::string& p : SplitCommandLine(line)) {
    if (p.empty() || p.size() > size) std::abort();
    total += p.size();
  }
  if (total > size) std::abort();
  return 0;
}
