// The save-or-play sub-scheme: TClassMultiElement_8B16520 and its factory.
//
// With no wave file it does nothing; with one it plays it to its end; with
// two or more it asks for a playlist name and hands the chosen name out
// through its boundary's Event0 (to the wave list's Save). It reads the wave
// count through Data0 and the wave list through Data1.
#ifndef TIMBRAL_SCHEME_HIMULTIELEMENT_8B16520_H_
#define TIMBRAL_SCHEME_HIMULTIELEMENT_8B16520_H_

#include "elements/hiArrayRW.h"
#include "elements/hiEditMulti.h"
#include "elements/hiGetData.h"
#include "elements/hiIf_else.h"
#include "elements/hiPlaySound.h"
#include "elements/hiSDialog.h"
#include "runtime/element_list.h"

class TClassMultiElement_8B16520 : public TScheme {
 public:
  explicit TClassMultiElement_8B16520(void* context);
  ~TClassMultiElement_8B16520() override;

  THIEditMulti* Boundary;
  THIIf_else* AnyWav;
  THISDialog* SaveDialog;
  THIIf_else* OneWav;
  THIPlaySound* SinglePlayer;
  THIGetData* WavCount;
  THIArrayRW* FirstWav;
  THIEditMulti* boundary_out;  // the boundary the factory hands to the container

  const ElementList& Elements() const { return elements_; }

 private:
  ElementList elements_;
};

namespace hiMultiElement_8B16520 {
// Creates a sub-scheme and returns its boundary.
THIEditMulti* Factory(void* context);
}  // namespace hiMultiElement_8B16520

#endif  // TIMBRAL_SCHEME_HIMULTIELEMENT_8B16520_H_
