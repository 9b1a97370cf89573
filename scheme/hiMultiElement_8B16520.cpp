/*
 * Builds the save-or-play sub-scheme. The constructor creates its seven elements in a fixed order
 * and then links them. Boundary's single Work input starts AnyWav, which compares WavCount's
 * output 0 with the constant 0. AnyWav's false branch runs OneWav, which compares output 1 with 1.
 * OneWav's true branch reads item 0 of the wave list into SinglePlayer; its false branch opens
 * SaveDialog, whose result goes back out through Boundary's EventIn. Factory hands the container
 * only the boundary, and the sub-scheme is reached again through Boundary->sub_scheme.
 */
#include "scheme/hiMultiElement_8B16520.h"

#include "scheme/texts.h"

TClassMultiElement_8B16520::TClassMultiElement_8B16520(void*) {
  Boundary = elements_.Create<THIEditMulti>("Boundary");
  AnyWav = elements_.Create<THIIf_else>("AnyWav");
  SaveDialog = elements_.Create<THISDialog>("SaveDialog");
  OneWav = elements_.Create<THIIf_else>("OneWav");
  SinglePlayer = elements_.Create<THIPlaySound>("SinglePlayer");
  WavCount = elements_.Create<THIGetData>("WavCount");
  FirstWav = elements_.Create<THIArrayRW>("FirstWav");

  // The Work slot has to exist before it is written, so the count is set first.
  Boundary->SetWorkCount(1);
  Boundary->Work[0] = MakeLink<&THIIf_else::Compare>(0, AnyWav);
  AnyWav->Operator = 0;
  MakeInt(AnyWav->Right, 0);
  AnyWav->Left_link = MakeLink<&THIGetData::DataOut>(0, WavCount);
  AnyWav->OnFalse = MakeLink<&THIIf_else::Compare>(0, OneWav);
  SaveDialog->Filter = texts::kSaveFilter;
  SaveDialog->Title = texts::kSaveTitle;
  SaveDialog->FileName = "";
  SaveDialog->InitialFolder = "";
  SaveDialog->OnExecute = MakeLink<&THIEditMulti::EventIn>(0, Boundary);
  OneWav->Operator = 0;
  MakeInt(OneWav->Right, 1);
  OneWav->Left_link = MakeLink<&THIGetData::DataOut>(1, WavCount);
  OneWav->OnTrue = MakeLink<&THIArrayRW::Read>(0, FirstWav);
  OneWav->OnFalse = MakeLink<&THISDialog::Execute>(0, SaveDialog);
  SinglePlayer->Mode = 0;
  SinglePlayer->FileName = "";
  WavCount->Count = 2;
  // WavCount and FirstWav read the container's data through Boundary: point 0 carries the wave
  // count and point 1 carries the wave list. WavCount's two outputs feed AnyWav and OneWav.
  WavCount->Data = MakeLink<&THIEditMulti::DataOut>(0, Boundary);
  MakeInt(FirstWav->Index, 0);
  FirstWav->Array = MakeLink<&THIEditMulti::DataOut>(1, Boundary);
  FirstWav->OnRead = MakeLink<&THIPlaySound::Play>(0, SinglePlayer);

  // These are set after all links are made, so the boundary is complete by the time Factory
  // returns it and the container can find the whole sub-scheme from it.
  boundary_out = Boundary;
  Boundary->sub_scheme = this;
}

TClassMultiElement_8B16520::~TClassMultiElement_8B16520() { elements_.DestroyAll(); }

namespace hiMultiElement_8B16520 {
THIEditMulti* Factory(void* context) {
  // Only the boundary pointer is returned. Its sub_scheme field is the way back to the object the
  // factory just created.
  return (new TClassMultiElement_8B16520(context))->boundary_out;
}
}  // namespace hiMultiElement_8B16520
