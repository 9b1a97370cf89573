/*
 * Builds and converts the runtime's tagged values, with the text and number conversions they use.
 * Each Make function sets the kind and one payload field and clears next, cutting the value out of
 * any chain; CopyFirst copies a value but not its link. The To functions switch on the kind, null
 * and other kinds giving an empty text, 0, 0.0 or the index -1, and text parsing never fails.
 */
#include "runtime/data.h"

#include <charconv>
#include <cmath>

void MakeNull(TData& value) {
  value.kind = kDataNull;
  value.next = nullptr;
}

void MakeInt(TData& value, int32_t n) {
  value.kind = kDataInt;
  value.integer = n;
  value.next = nullptr;
}

void MakeText(TData& value, std::string_view s) {
  value.kind = kDataStr;
  value.text.assign(s);
  value.next = nullptr;
}

void MakeArrayRef(TData& value, TDataArray* array) {
  value.kind = kDataArray;
  value.array = array;
  value.next = nullptr;
}

void CopyFirst(TData& target, const TData& source) {
  target = source;
  target.next = nullptr;
}

std::string DataToText(const TData& value) {
  switch (value.kind) {
    case kDataInt:
      return IntToText(value.integer);
    case kDataStr:
      return value.text;
    case kDataReal:
      return RealToText(value.real);
    default:
      return std::string();
  }
}

int32_t DataToInt(const TData& value) {
  switch (value.kind) {
    case kDataInt:
      return value.integer;
    case kDataStr:
      return TextToInt(value.text);
    case kDataReal:
      return RealToInt(value.real);
    default:
      return 0;
  }
}

double DataToReal(const TData& value) {
  switch (value.kind) {
    case kDataInt:
      return value.integer;
    case kDataStr:
      return TextToReal(value.text);
    case kDataReal:
      return value.real;
    default:
      return 0.0;
  }
}

// Unlike DataToInt, null, unknown kinds and text that is no number give -1.
int32_t DataToIndex(const TData& value) {
  switch (value.kind) {
    case kDataInt:
      return value.integer;
    case kDataStr:
      return TextToIndex(value.text);
    case kDataReal:
      return RealToInt(value.real);
    default:
      return -1;
  }
}

std::string IntToText(int32_t n) {
  char buf[16];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
  (void)ec;
  return std::string(buf, end);
}

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int32_t TextToInt(std::string_view s) {
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    negative = s[i] == '-';
    ++i;
  }
  uint32_t v = 0;  // wraps around silently, as 32-bit two's complement does
  // Digits stop at the first non-digit: "12ab" gives 12, "abc" gives 0, and "4294967297" wraps to
  // 1.
  for (; i < s.size() && IsDigit(s[i]); ++i) v = v * 10u + static_cast<uint32_t>(s[i] - '0');
  if (negative) v = 0u - v;
  return static_cast<int32_t>(v);
}

int32_t TextToIndex(std::string_view s) {
  if (s.empty()) return -1;
  int32_t v = TextToInt(s);
  // A 0 is an index only when the text starts with '0': "0" gives 0, while "x" and "-0" give -1.
  if (v == 0 && s[0] != '0') return -1;
  return v;
}

// Squaring: 10^13 multiplies in 10, 10^4 and 10^8 for the bits of 13; a negative exponent takes
// the reciprocal.
static double PowerOfTen(int32_t e) {
  double result = 1.0;
  double base = 10.0;
  for (uint32_t n = e < 0 ? 0u - static_cast<uint32_t>(e) : static_cast<uint32_t>(e); n != 0;
       n >>= 1) {
    if (n & 1u) result *= base;
    base *= base;
  }
  return e < 0 ? 1.0 / result : result;
}

// Only a leading '-' counts as a sign; characters other than digits, '.' and E are skipped, so
// "1x2" gives 12, and a second '.' ends the number.
double TextToReal(std::string_view s) {
  if (s.empty()) return 0.0;
  size_t i = 0;
  bool negative = false;
  if (s[0] == '-') {
    negative = true;
    i = 1;
  }
  double v = 0.0;
  double f = 1.0;
  bool fraction = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (IsDigit(c)) {
      if (fraction) {
        f = f * 0.1;
        v = v + (c - '0') * f;
      } else {
        v = v * 10 + (c - '0');
      }
    } else if (c == '.') {
      if (fraction) break;
      fraction = true;
    } else if (c == 'E' || c == 'e') {
      // "1.5e3" gives 1500; an empty exponent reads as 0 and leaves v as it is.
      v = v * PowerOfTen(TextToInt(s.substr(i + 1)));
      break;
    }
  }
  return negative ? -v : v;
}

std::string RealToText(double x) {
  if (x == 0.0) return "0";
  if (std::isnan(x)) return "NAN";
  // Recursing on the magnitude gives -0.5 for -0.5 and -INF for negative infinity.
  if (x < 0) return std::string(1, '-').append(RealToText(-x));
  if (std::isinf(x)) return "INF";

  // d.dddddddddddddde[+-]x: the magnitude rounded to 15 significant digits.
  char buf[40];
  // Precision 14 after the point gives 15 significant digits: 1234.5 becomes 1.23450000000000e+03,
  // so n is 4.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
  (void)ec;
  std::string digits;
  const char* p = buf;
  for (; p < end && *p != 'e'; ++p)
    if (IsDigit(*p)) digits += *p;
  int exponent = 0;
  if (p < end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
  int n = exponent + 1;  // value = 0.d1d2...d15 * 10^n

  std::string text;
  // Fifteen or more integer digits are padded with zeros and get no point: 1e20 prints as 1 and 20
  // zeros.
  if (n >= 15) {
    text = digits + std::string(n - 15, '0');
    return text;
  }
  if (n > 0) {
    text = digits.substr(0, n) + "." + digits.substr(n);
  } else {
    // 0.00125 has exponent -3, so n is -2 and the text becomes 0.00125 after trimming.
    text = "0." + std::string(-n, '0') + digits;
  }
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

int32_t RealToInt(double x) {
  double r = std::nearbyint(x);  // to nearest, a half to the even neighbour
  if (!(std::fabs(r) < 9.2e18)) return 0;
  // Through int64 the low 32 bits are kept: 4294967297.0 gives 1 and 2147483648.0 gives
  // -2147483648.
  return static_cast<int32_t>(
      static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(r))));
}
