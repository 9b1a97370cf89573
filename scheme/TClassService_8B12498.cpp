/*
 * Builds the player scheme: the constructor creates every element in a fixed order, then wires
 * outputs to inputs and sets properties. On start, the program parameters are collected into a
 * list. With none, a help message shows and its OK stops the service. Otherwise each parameter is
 * lower-cased and checked for existence. Existing ones are sorted by extension into two lists. The
 * first list goes to a sub-scheme; each entry of the second is loaded as a list whose existing
 * files are played in turn. The stop event checks a fixed path and deletes that file when it
 * exists.
 */
#include "scheme/TClassService_8B12498.h"

#include "runtime/resource.h"
#include "scheme/hiMultiElement_8B16520.h"
#include "scheme/texts.h"

TClassService_8B12498::TClassService_8B12498() {
  // Service is created first so that the destructor can destroy it last.
  Service = elements_.Create<THIService>("Service");
  Service->ExitAfterStart = false;
  StopHub = elements_.Create<THIHub>("StopHub");
  ParamEnum = elements_.Create<THIArrayEnum>("ParamEnum");
  App = elements_.Create<THIApplication>("App");
  ParamList = elements_.Create<THIStrList>("ParamList");
  SortEnum = elements_.Create<THIArrayEnum>("SortEnum");
  EmptyCheck = elements_.Create<THIIf_else>("EmptyCheck");
  HelpMessage = elements_.Create<THIMessage>("HelpMessage");
  LowerCase = elements_.Create<THIStrCase>("LowerCase");
  NamePart = elements_.Create<THIFilePart>("NamePart");
  WavCase = elements_.Create<THICase>("WavCase");
  CurrentParam = elements_.Create<THIGetData>("CurrentParam");
  WavList = elements_.Create<THIStrList>("WavList");
  ParamExists = elements_.Create<THIFileTools>("ParamExists");
  ExistsCase = elements_.Create<THICase>("ExistsCase");
  SpzCase = elements_.Create<THICase>("SpzCase");
  SpzList = elements_.Create<THIStrList>("SpzList");
  SaveOrPlay = elements_.Create<THIMultiElement>("SaveOrPlay");
  SortDoneHub = elements_.Create<THIHub>("SortDoneHub");
  SpzEnum = elements_.Create<THIArrayEnum>("SpzEnum");
  PlayList = elements_.Create<THIStrList>("PlayList");
  SpzHub = elements_.Create<THIHub>("SpzHub");
  PlayEnum = elements_.Create<THIArrayEnum>("PlayEnum");
  SoundExists = elements_.Create<THIFileTools>("SoundExists");
  SoundCase = elements_.Create<THICase>("SoundCase");
  Player = elements_.Create<THIPlaySound>("Player");
  LegacyFile = elements_.Create<THIFileTools>("LegacyFile");
  LegacyPath = elements_.Create<THIMemory>("LegacyPath");
  LegacyCase = elements_.Create<THICase>("LegacyCase");

  // Start, parameter intake and help.
  Service->OnStart = MakeLink<&THIArrayEnum::Enum>(0, ParamEnum);
  // At stop, LegacyFile checks the name LegacyPath answers with. A result equal to 1 then reaches
  // LegacyFile's Delete.
  Service->OnStop = MakeLink<&THIFileTools::Exists>(3, LegacyFile);
  // Input 0 comes from HelpMessage's OK and input 1 from SpzEnum's end; either one stops the
  // service.
  StopHub->InCount = 2;
  StopHub->SetOutCount(1);
  StopHub->Out[0] = MakeLink<&THIService::Stop>(0, Service);
  ParamEnum->Backward = 0;
  ParamEnum->Array = MakeLink<&THIApplication::Params>(1, App);
  ParamEnum->OnItem = MakeLink<&THIStrList::Add>(0, ParamList);
  ParamEnum->OnEnd = MakeLink<&THIIf_else::Compare>(0, EmptyCheck);
  App->SetTitle(texts::kAppTitle);
  ParamList->FileName = "";
  // The resource name is empty and ResourceData refuses an empty name, so each list here starts
  // from an empty text.
  ParamList->SetStrings(ResourceText(""));
  // EmptyCheck compares ParamList's count with 0. OnTrue shows the help; OnFalse starts the
  // sorting enumeration.
  EmptyCheck->Operator = 0;
  MakeInt(EmptyCheck->Right, 0);
  EmptyCheck->Left_link = MakeLink<&THIStrList::Count>(1, ParamList);
  EmptyCheck->OnTrue = MakeLink<&THIMessage::Show>(0, HelpMessage);
  EmptyCheck->OnFalse = MakeLink<&THIArrayEnum::Enum>(0, SortEnum);
  HelpMessage->Text = ResourceText(texts::kHelpResource);
  HelpMessage->Caption = texts::kHelpCaption;
  HelpMessage->Buttons = 0;
  HelpMessage->Icon = 0;
  HelpMessage->OnOK = MakeLink<&THIHub::In>(0, StopHub);

  // Sorting of the parameters.
  SortEnum->Backward = 0;
  SortEnum->Array = MakeLink<&THIStrList::ArrayOut>(2, ParamList);
  // Each item is lower-cased and then checked for existence. Only a result equal to 1 goes on to
  // the extension split.
  SortEnum->OnItem = MakeLink<&THIStrCase::Convert>(0, LowerCase);
  SortEnum->OnEnd = MakeLink<&THIHub::In>(0, SortDoneHub);
  LowerCase->SetConversion(LowerCaseText, LowerCase);
  LowerCase->OnResult = MakeLink<&THIFileTools::Exists>(3, ParamExists);
  ParamExists->Erase = 0;
  ParamExists->OnResult = MakeLink<&THICase::Case>(0, ExistsCase);
  MakeInt(ExistsCase->Value, 1);
  ExistsCase->OnTrue = MakeLink<&THIFilePart::Split>(0, NamePart);
  NamePart->ExtForm = 1;
  NamePart->NameForm = 0;
  // NamePart, WavList and SpzList each read through their own CurrentParam output, which takes
  // SortEnum's current item, not the lower-cased event value.
  NamePart->FileName = MakeLink<&THIGetData::DataOut>(0, CurrentParam);
  NamePart->OnExt = MakeLink<&THICase::Case>(0, WavCase);
  CurrentParam->Count = 3;
  CurrentParam->Data = MakeLink<&THIArrayEnum::Item>(0, SortEnum);
  MakeText(WavCase->Value, texts::kWavExtension);
  WavCase->OnTrue = MakeLink<&THIStrList::Add>(0, WavList);
  // An extension other than the WAV one goes on to SpzCase; one matching neither is dropped.
  WavCase->OnNext = MakeLink<&THICase::Case>(0, SpzCase);
  WavList->FileName = "";
  WavList->SetStrings(ResourceText(""));
  WavList->Str = MakeLink<&THIGetData::DataOut>(1, CurrentParam);
  MakeText(SpzCase->Value, texts::kSpzExtension);
  SpzCase->OnTrue = MakeLink<&THIStrList::Add>(0, SpzList);
  SpzList->FileName = "";
  SpzList->SetStrings(ResourceText(""));
  SpzList->Str = MakeLink<&THIGetData::DataOut>(2, CurrentParam);
  SortDoneHub->InCount = 1;
  SortDoneHub->SetOutCount(2);
  // The hub's output order sets the sequence: the WAV list goes to the sub-scheme first, then the
  // second list is enumerated.
  SortDoneHub->Out[0] = MakeLink<&THIMultiElement::Work>(0, SaveOrPlay);
  SortDoneHub->Out[1] = MakeLink<&THIArrayEnum::Enum>(0, SpzEnum);

  // Save-or-play sub-scheme.
  SaveOrPlay->Deferred = 0;
  SaveOrPlay->SetFactory(hiMultiElement_8B16520::Factory);
  SaveOrPlay->SetEventCount(1);
  SaveOrPlay->SetDataCount(2);
  // The sub-scheme's event 0 reaches WavList's Save, and its two data points read WavList's count
  // and array.
  SaveOrPlay->Event[0] = MakeLink<&THIStrList::Save>(5, WavList);
  SaveOrPlay->Data[0] = MakeLink<&THIStrList::Count>(1, WavList);
  SaveOrPlay->Data[1] = MakeLink<&THIStrList::ArrayOut>(2, WavList);

  // Playback of playlists.
  SpzEnum->Backward = 0;
  SpzEnum->Array = MakeLink<&THIStrList::ArrayOut>(2, SpzList);
  SpzEnum->OnItem = MakeLink<&THIHub::In>(0, SpzHub);
  SpzEnum->OnEnd = MakeLink<&THIHub::In>(1, StopHub);
  SpzHub->InCount = 1;
  SpzHub->SetOutCount(2);
  // For each entry the hub first loads PlayList from it and then enumerates PlayList, so the
  // enumeration sees the freshly loaded entries.
  SpzHub->Out[0] = MakeLink<&THIStrList::Load>(4, PlayList);
  SpzHub->Out[1] = MakeLink<&THIArrayEnum::Enum>(0, PlayEnum);
  PlayList->FileName = "";
  PlayList->SetStrings(ResourceText(""));
  PlayEnum->Backward = 0;
  PlayEnum->Array = MakeLink<&THIStrList::ArrayOut>(2, PlayList);
  PlayEnum->OnItem = MakeLink<&THIFileTools::Exists>(3, SoundExists);
  SoundExists->Erase = 0;
  SoundExists->OnResult = MakeLink<&THICase::Case>(0, SoundCase);
  MakeInt(SoundCase->Value, 1);
  SoundCase->OnTrue = MakeLink<&THIPlaySound::Play>(0, Player);
  Player->Mode = 0;
  Player->FileName = "";
  // Player reads the file name from PlayEnum's current item through this link.
  Player->FileName_link = MakeLink<&THIArrayEnum::Item>(0, PlayEnum);

  // Legacy clean-up at stop.
  LegacyFile->Erase = 1;
  LegacyFile->FileName = MakeLink<&THIMemory::Value>(0, LegacyPath);
  LegacyFile->OnResult = MakeLink<&THICase::Case>(0, LegacyCase);
  TData legacy_path;
  MakeText(legacy_path, texts::kLegacyPath);
  // LegacyPath answers every read with this default, so the stop-time check and the delete both
  // use the fixed path.
  LegacyPath->SetDefault(legacy_path);
  MakeInt(LegacyCase->Value, 1);
  LegacyCase->OnTrue = MakeLink<&THIFileTools::Delete>(2, LegacyFile);
}

TClassService_8B12498::~TClassService_8B12498() {
  elements_.DestroyFrom(1);  // every element but Service, in creation order
  elements_.DestroyAll();    // then Service
}
