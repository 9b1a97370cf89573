// THIMessage: a modal message box.
//
// Show reads the text, then the caption, shows the box with the style made
// from Buttons and Icon, fires OnResult with the platform's result and then
// hands over (ForwardTo, with null) to the event of the button that closed
// the box. A box that could not be shown (result 0) fires no button event.
#ifndef TIMBRAL_ELEMENTS_HIMESSAGE_H_
#define TIMBRAL_ELEMENTS_HIMESSAGE_H_

#include <string>

#include "runtime/dispatch.h"

class THIMessage {
 public:
  std::string Text;
  std::string Caption;
  uint8_t Buttons = 0;
  uint8_t Icon = 0;
  TEventLink Text_link;
  TEventLink Caption_link;
  TEventLink OnResult;
  TEventLink OnOK;
  TEventLink OnCancel;
  TEventLink OnAbort;
  TEventLink OnRetry;
  TEventLink OnIgnore;
  TEventLink OnYes;
  TEventLink OnNo;

  void Show(TData& value, uint16_t index);  // input 0

  unsigned Style() const;
};

#endif  // TIMBRAL_ELEMENTS_HIMESSAGE_H_
