// Fuzzes the text and number conversions: they never fail, and the text of a
// number reads back as that number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "runtime/data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  int32_t n = TextToInt(text);
  if (TextToInt(IntToText(n)) != n) std::abort();
  int32_t index = TextToIndex(text);
  if (index == 0 && (text.empty() || text[0] != '0')) std::abort();
  double x = TextToReal(text);
  if (std::isfinite(x)) {
    std::string shown = RealToText(x);
    if (shown.find_first_of("eE+") != std::string::npos) std::abort();
    double back = TextToReal(shown);
    if (x != 0 && std::fabs(back - x) > std::fabs(x) * 1e-9) std::abort();
  }
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    RealToText(raw);
    RealToInt(raw);
  }
  return 0;
}
