// TClassService_8B12498: the player scheme.
//
// The constructor creates the 29 elements in their fixed order, sets their
// properties and stores their links while the dispatcher is inert; building
// SaveOrPlay builds its sub-scheme too. The destructor destroys the elements
// in creation order and the service element last.
#ifndef TIMBRAL_SCHEME_TCLASSSERVICE_8B12498_H_
#define TIMBRAL_SCHEME_TCLASSSERVICE_8B12498_H_

#include <memory>

#include "elements/hiApplication.h"
#include "elements/hiArrayEnum.h"
#include "elements/hiCase.h"
#include "elements/hiFilePart.h"
#include "elements/hiFileTools.h"
#include "elements/hiGetData.h"
#include "elements/hiHub.h"
#include "elements/hiIf_else.h"
#include "elements/hiMemory.h"
#include "elements/hiMessage.h"
#include "elements/hiMultiElement.h"
#include "elements/hiPlaySound.h"
#include "elements/hiStrCase.h"
#include "elements/hiStrList.h"
#include "runtime/element_list.h"
#include "runtime/service.h"

class TClassService_8B12498 : public TScheme {
 public:
  TClassService_8B12498();
  ~TClassService_8B12498() override;

  THIService* Service;
  THIHub* StopHub;
  THIArrayEnum* ParamEnum;
  THIApplication* App;
  THIStrList* ParamList;
  THIArrayEnum* SortEnum;
  THIIf_else* EmptyCheck;
  THIMessage* HelpMessage;
  THIStrCase* LowerCase;
  THIFilePart* NamePart;
  THICase* WavCase;
  THIGetData* CurrentParam;
  THIStrList* WavList;
  THIFileTools* ParamExists;
  THICase* ExistsCase;
  THICase* SpzCase;
  THIStrList* SpzList;
  THIMultiElement* SaveOrPlay;
  THIHub* SortDoneHub;
  THIArrayEnum* SpzEnum;
  THIStrList* PlayList;
  THIHub* SpzHub;
  THIArrayEnum* PlayEnum;
  THIFileTools* SoundExists;
  THICase* SoundCase;
  THIPlaySound* Player;
  THIFileTools* LegacyFile;
  THIMemory* LegacyPath;
  THICase* LegacyCase;

  // The elements in creation order, Service first.
  const ElementList& Elements() const { return elements_; }

 private:
  ElementList elements_;
};

#endif  // TIMBRAL_SCHEME_TCLASSSERVICE_8B12498_H_
