/*
 * Shows a message box whose style comes from two tables, then reports the result and the pressed
 * button.
 */
#include "elements/hiMessage.h"

#include "platform/platform.h"

unsigned THIMessage::Style() const {
  static constexpr unsigned kButtonStyles[] = {0 /*OK*/,           1 /*OK Cancel*/,
                                               4 /*Yes No*/,       3 /*Yes No Cancel*/,
                                               5 /*Retry Cancel*/, 2 /*Abort Retry Ignore*/};
  static constexpr unsigned kIconStyles[] = {0, 16 /*hand*/, 32 /*question*/, 48 /*exclamation*/,
                                             64 /*asterisk*/};
  // The tables are indexed by Buttons and Icon. Buttons 2 and Icon 2 give 4 | 32 = 36. A Buttons
  // value past the table gives style 0, and an Icon value past its table adds nothing.
  unsigned style = Buttons < 6 ? kButtonStyles[Buttons] : 0;
  if (Icon < 5) style |= kIconStyles[Icon];
  return style;
}

void THIMessage::Show(TData& value, uint16_t) {
  // The text is read before the caption.
  std::string text = PullText(value, &Text_link, Text);
  unsigned style = Style();
  std::string caption = PullText(value, &Caption_link, Caption);
  int result = Os().MessageBox(text, caption, style);
  FireInt(OnResult, result);
  // Result r selects entry r - 1: OK, Cancel, Abort, Retry, Ignore, Yes, No.
  const TEventLink* button_events[] = {&OnOK,     &OnCancel, &OnAbort, &OnRetry,
                                       &OnIgnore, &OnYes,    &OnNo};
  // Results outside 1 to 7 fire only OnResult.
  if (result >= 1 && result <= 7) ForwardTo(value, *button_events[result - 1]);
}
