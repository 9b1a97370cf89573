// TData: the tagged value that travels along the links of a scheme.
//
// A value holds nothing, a 32-bit integer, a single-byte string, a double or a
// reference to a TDataArray. It owns its text; a copy shares the array, the
// forward link and the chain successor with its source. The four conversions
// never fail: a malformed text reads as 0, 0.0 or index -1, and every kind
// they do not know (the forward mark included) reads as null.
#ifndef TIMBRAL_RUNTIME_DATA_H_
#define TIMBRAL_RUNTIME_DATA_H_

#include <cstdint>
#include <string>
#include <string_view>

struct TDataArray;
struct TEventLink;

enum : uint8_t {
  kDataNull = 0,
  kDataInt = 1,
  kDataStr = 2,
  kDataReal = 7,
  kDataArray = 13,
  kDataForward = 128,  // bit added to a value being handed over to another link
};

struct TData {
  uint8_t kind = kDataNull;
  int32_t integer = 0;
  std::string text;
  double real = 0.0;
  TDataArray* array = nullptr;       // the array of a kind-13 value, not owned
  const TEventLink* link = nullptr;  // where to continue while the forward mark is set
  const TData* next = nullptr;       // successor in a chain, owned by the chain's producer

  bool IsString() const { return kind == kDataStr; }
};

void MakeNull(TData& value);
void MakeInt(TData& value, int32_t n);
void MakeText(TData& value, std::string_view s);
void MakeArrayRef(TData& value, TDataArray* array);

// Makes target a copy of source without its successor.
void CopyFirst(TData& target, const TData& source);

std::string DataToText(const TData& value);
int32_t DataToInt(const TData& value);
double DataToReal(const TData& value);
int32_t DataToIndex(const TData& value);  // -1: no index

// The number and text rules the conversions apply.
std::string IntToText(int32_t n);
int32_t TextToInt(std::string_view s);
int32_t TextToIndex(std::string_view s);
double TextToReal(std::string_view s);
std::string RealToText(double x);
int32_t RealToInt(double x);

#endif  // TIMBRAL_RUNTIME_DATA_H_
