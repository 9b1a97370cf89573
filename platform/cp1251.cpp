/*
 * Lowers Windows-1251 text with LowerByte and converts between it and UTF-8. Bytes 128 to 255 map
 * to code points through kHighHalf, and code points map back by a linear search of it.
 */
#include "platform/cp1251.h"

namespace cp1251 {

void LowerInPlace(std::string& text) {
  for (char& c : text) c = LowerByte(c);
}

std::string Lower(std::string_view text) {
  std::string out(text);
  LowerInPlace(out);
  return out;
}

// The char16_t table values and U+FFFD are all below 0x10000, so three bytes suffice.
static void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Utf8FromCp1251(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char ch : text) {
    auto b = static_cast<unsigned char>(ch);
    char32_t c = b < 0x80 ? b : kHighHalf[b - 0x80];
    // A byte whose table entry is 0 becomes U+FFFD.
    AppendUtf8(out, c == 0 ? 0xFFFD : c);
  }
  return out;
}

bool Cp1251FromUtf8(std::string_view utf8, std::string& out) {
  out.clear();
  for (size_t i = 0; i < utf8.size();) {
    auto b = static_cast<unsigned char>(utf8[i]);
    char32_t c = b;
    size_t extra = b < 0x80                ? 0
                   : b >= 0xC0 && b < 0xE0 ? 1
                   : b >= 0xE0 && b < 0xF0 ? 2
                   : b >= 0xF0 && b < 0xF8 ? 3
                                           : 99;
    // Rejects a continuation byte or a byte from 0xF8 up in lead position, and any sequence that
    // runs past the end. For example, a two-byte lead as the last byte gives i + 1 >= size.
    if (extra == 99 || i + extra >= utf8.size() + (extra ? 0 : 1)) return false;
    if (extra) c = b & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
      auto cont = static_cast<unsigned char>(utf8[i + k]);
      if ((cont & 0xC0) != 0x80) return false;
      c = (c << 6) | (cont & 0x3F);
    }
    i += extra + 1;
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    size_t k = 0;
    while (k < kHighHalf.size() && kHighHalf[k] != c) ++k;
    // A code point from 0x80 up that no table slot holds has no byte.
    if (k == kHighHalf.size()) return false;
    out += static_cast<char>(0x80 + k);
  }
  return true;
}

}  // namespace cp1251
