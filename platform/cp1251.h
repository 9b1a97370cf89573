// Windows-1251, the single-byte code page of the program's texts.
//
// The program's own texts are written as UTF-8 in the sources and turned into
// Windows-1251 bytes at compile time with Cp1251(u8"..."): a character the
// code page cannot hold stops the build. The lower-case mapping is the fixed
// byte table of the program, independent of any locale; Utf8FromCp1251 is
// used only to show texts to a toolkit that speaks UTF-8.
#ifndef TIMBRAL_PLATFORM_CP1251_H_
#define TIMBRAL_PLATFORM_CP1251_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cp1251 {

// Unicode code points of the bytes 128 to 255 (0 where the byte is unused).
inline constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

consteval char ByteOf(char32_t code) {
  if (code < 0x80) return static_cast<char>(code);
  for (size_t i = 0; i < kHighHalf.size(); ++i)
    if (kHighHalf[i] == code) return static_cast<char>(0x80 + i);
  throw "character not in Windows-1251";
}

template <size_t N>
struct Text {
  std::array<char, N> bytes{};
  size_t size = 0;
  constexpr std::string_view view() const { return std::string_view(bytes.data(), size); }
  constexpr operator std::string_view() const { return view(); }
};

// Converts a UTF-8 literal to Windows-1251 at compile time.
template <size_t N>
consteval Text<N> Cp1251(const char8_t (&utf8)[N]) {
  Text<N> out;
  for (size_t i = 0; i + 1 < N;) {
    char32_t c = utf8[i];
    size_t extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    if (extra) c &= (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
    i += extra + 1;
    out.bytes[out.size++] = ByteOf(c);
  }
  return out;
}

// The program's lower-case mapping: A-Z, А-Я and Ё; every other byte unchanged.
constexpr char LowerByte(char c) {
  auto b = static_cast<unsigned char>(c);
  if ((b >= 65 && b <= 90) || (b >= 192 && b <= 223)) return static_cast<char>(b + 32);
  if (b == 168) return static_cast<char>(184);
  return c;
}

void LowerInPlace(std::string& text);
std::string Lower(std::string_view text);

std::string Utf8FromCp1251(std::string_view text);
// Inverse of Utf8FromCp1251; false when a character has no Windows-1251 byte.
bool Cp1251FromUtf8(std::string_view utf8, std::string& out);

}  // namespace cp1251

using cp1251::Cp1251;

#endif  // TIMBRAL_PLATFORM_CP1251_H_
