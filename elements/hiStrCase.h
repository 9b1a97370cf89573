// THIStrCase: converts a text with an installed routine and fires OnResult
// with the result, also when it is empty. LowerCaseText is the program's
// locale-independent Windows-1251 lower-case mapping.
#ifndef TIMBRAL_ELEMENTS_HISTRCASE_H_
#define TIMBRAL_ELEMENTS_HISTRCASE_H_

#include <string>

#include "runtime/dispatch.h"

class THIStrCase {
 public:
  using ConversionRoutine = void (*)(void* context, std::string& text);

  ConversionRoutine conversion = nullptr;
  void* conversion_context = nullptr;
  TEventLink Str;
  TEventLink OnResult;

  void SetConversion(ConversionRoutine routine, void* context) {
    conversion = routine;
    conversion_context = context;
  }

  void Convert(TData& value, uint16_t index);  // input 0
};

// Latin A-Z, Cyrillic А-Я and Ё to lower case, byte by byte; nothing else.
void LowerCaseText(void* context, std::string& text);

#endif  // TIMBRAL_ELEMENTS_HISTRCASE_H_
