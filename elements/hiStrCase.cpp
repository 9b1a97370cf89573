/*
 * Convert pulls a text, runs the installed routine on it if there is one, and fires the result.
 */
#include "elements/hiStrCase.h"

#include "platform/cp1251.h"

void LowerCaseText(void*, std::string& text) { cp1251::LowerInPlace(text); }

void THIStrCase::Convert(TData& value, uint16_t) {
  std::string text = PullText(value, &Str, "");
  // Without a routine the text is fired unchanged.
  if (conversion != nullptr) conversion(conversion_context, text);
  FireText(OnResult, text);
}
