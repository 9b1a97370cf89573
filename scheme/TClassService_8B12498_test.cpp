// The built player scheme against its tables: instances, properties, links,
// texts and the help resource.
#include "scheme/TClassService_8B12498.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "elements/hiEditMulti.h"
#include "resources/embedded.h"
#include "runtime/resource.h"
#include "scheme/hiMultiElement_8B16520.h"
#include "scheme/texts.h"
#include "testing/probes.h"

namespace {

// One row of a creation-order table: the name an element was registered under and the dynamic type
// its list entry must record.
struct Expected {
  const char* name;
  std::type_index type;
};

// The size is asserted first, so a list of the wrong length stops the test before either vector is
// indexed past its end. Entries are then compared by position. A name mismatch is tagged with the
// 1-based position and a type mismatch with the expected name, so swapping entries 3 and 4 reports
// "#3" and "#4".
void ExpectElements(const ElementList& list, const std::vector<Expected>& expected) {
  ASSERT_EQ(list.entries().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(list.entries()[i].name, expected[i].name) << "#" << i + 1;
    // The entry holds a pointer to a type_info. Dereferencing it and wrapping it in type_index
    // makes it comparable with the typeid values in the table.
    EXPECT_EQ(std::type_index(*list.entries()[i].type), expected[i].type) << expected[i].name;
  }
}

// One expected connection: a label for failure messages, a reference to the link as stored inside
// the element, and the target, handler and point index that link must hold. Because the link is
// held by reference, a row reads the element's live link and must not outlive the scheme.
struct LinkRow {
  const char* what;
  const TEventLink& link;
  void* target;
  THandler handler;
  uint16_t index;
};

// Each field is checked on its own, so a row with the right target but the wrong point index
// reports only the index, under the row's label.
void ExpectLinks(const std::vector<LinkRow>& rows) {
  for (const LinkRow& row : rows) {
    EXPECT_EQ(row.link.target, row.target) << row.what;
    EXPECT_EQ(row.link.handler, row.handler) << row.what;
    EXPECT_EQ(row.link.index, row.index) << row.what;
  }
}

class SchemeTest : public FakeOsTest {
 protected:
  void SetUp() override {
    FakeOsTest::SetUp();
    DispatchOff();  // the scheme is built while the dispatcher is inert
    s = std::make_unique<TClassService_8B12498>();
    // The cast depends on SaveOrPlay having been built through hiMultiElement_8B16520::Factory.
    // The Properties test checks that factory, and the boundary's sub_scheme is the only route
    // back to the object it created.
    sub = static_cast<TClassMultiElement_8B16520*>(s->SaveOrPlay->boundary->sub_scheme);
  }
  std::unique_ptr<TClassService_8B12498> s;
  TClassMultiElement_8B16520* sub;
};

}  // namespace

TEST_F(SchemeTest, InstancesInCreationOrder) {
  using T = std::type_index;
  // The order matters because the destructor destroys elements in creation order. Adding or
  // reordering an element in the scheme means updating this table, and its count must stay at 29.
  ExpectElements(
      s->Elements(),
      {
          {"Service", T(typeid(THIService))},      {"StopHub", T(typeid(THIHub))},
          {"ParamEnum", T(typeid(THIArrayEnum))},  {"App", T(typeid(THIApplication))},
          {"ParamList", T(typeid(THIStrList))},    {"SortEnum", T(typeid(THIArrayEnum))},
          {"EmptyCheck", T(typeid(THIIf_else))},   {"HelpMessage", T(typeid(THIMessage))},
          {"LowerCase", T(typeid(THIStrCase))},    {"NamePart", T(typeid(THIFilePart))},
          {"WavCase", T(typeid(THICase))},         {"CurrentParam", T(typeid(THIGetData))},
          {"WavList", T(typeid(THIStrList))},      {"ParamExists", T(typeid(THIFileTools))},
          {"ExistsCase", T(typeid(THICase))},      {"SpzCase", T(typeid(THICase))},
          {"SpzList", T(typeid(THIStrList))},      {"SaveOrPlay", T(typeid(THIMultiElement))},
          {"SortDoneHub", T(typeid(THIHub))},      {"SpzEnum", T(typeid(THIArrayEnum))},
          {"PlayList", T(typeid(THIStrList))},     {"SpzHub", T(typeid(THIHub))},
          {"PlayEnum", T(typeid(THIArrayEnum))},   {"SoundExists", T(typeid(THIFileTools))},
          {"SoundCase", T(typeid(THICase))},       {"Player", T(typeid(THIPlaySound))},
          {"LegacyFile", T(typeid(THIFileTools))}, {"LegacyPath", T(typeid(THIMemory))},
          {"LegacyCase", T(typeid(THICase))},
      });
  // The sub-scheme has its own list, which starts with its boundary and does not include the
  // container's elements.
  ExpectElements(sub->Elements(), {
                                      {"Boundary", T(typeid(THIEditMulti))},
                                      {"AnyWav", T(typeid(THIIf_else))},
                                      {"SaveDialog", T(typeid(THISDialog))},
                                      {"OneWav", T(typeid(THIIf_else))},
                                      {"SinglePlayer", T(typeid(THIPlaySound))},
                                      {"WavCount", T(typeid(THIGetData))},
                                      {"FirstWav", T(typeid(THIArrayRW))},
                                  });
  // The Service field and the first list entry are the same object, not two separate instances.
  EXPECT_EQ(s->Service, s->Elements().entries()[0].element);
  // These three checks cover the cross-links between the two schemes: the boundary the factory
  // returned, the container element that owns the boundary, and the pointer from the boundary back
  // to the sub-scheme.
  EXPECT_EQ(sub->boundary_out, sub->Boundary);
  EXPECT_EQ(sub->Boundary->owner, s->SaveOrPlay);
  EXPECT_EQ(sub->Boundary->sub_scheme, sub);
}

TEST_F(SchemeTest, Properties) {
  EXPECT_FALSE(s->Service->ExitAfterStart);
  // StopHub merges two sources into one output: the help box's OK at input 0 and SpzEnum's end at
  // input 1. The other two hubs fan one input out to two outputs, in the order shown in the Links
  // test.
  EXPECT_EQ(s->StopHub->InCount, 2);
  EXPECT_EQ(s->StopHub->OutCount(), 1);
  EXPECT_EQ(s->SortDoneHub->InCount, 1);
  EXPECT_EQ(s->SortDoneHub->OutCount(), 2);
  EXPECT_EQ(s->SpzHub->InCount, 1);
  EXPECT_EQ(s->SpzHub->OutCount(), 2);
  for (THIArrayEnum* e : {s->ParamEnum, s->SortEnum, s->SpzEnum, s->PlayEnum})
    EXPECT_EQ(e->Backward, 0);
  // All four lists start with no lines and no file name. Names reach them only through Add and
  // Load at run time.
  for (THIStrList* l : {s->ParamList, s->WavList, s->SpzList, s->PlayList}) {
    EXPECT_TRUE(l->lines.empty());
    EXPECT_EQ(l->FileName, "");
  }
  EXPECT_EQ(s->EmptyCheck->Operator, 0);
  // Left holds no value of its own; at compare time it is read through Left_link from ParamList's
  // Count. Only Right is a stored constant.
  EXPECT_EQ(s->EmptyCheck->Left.kind, kDataNull);
  EXPECT_EQ(s->EmptyCheck->Right.kind, kDataInt);
  EXPECT_EQ(s->EmptyCheck->Right.integer, 0);
  // The text comes from the embedded resource, and the HelpText test checks that resource byte for
  // byte.
  EXPECT_EQ(s->HelpMessage->Text, ResourceText("Str1"));
  EXPECT_EQ(s->HelpMessage->Caption, "\xd2\xe8\xec\xe1\xf0\xe0\xeb 2.0");
  EXPECT_EQ(s->HelpMessage->Buttons, 0);
  EXPECT_EQ(s->HelpMessage->Icon, 0);
  // The conversion is a function pointer paired with a context, and the context is the element
  // itself.
  EXPECT_EQ(s->LowerCase->conversion, &LowerCaseText);
  EXPECT_EQ(s->LowerCase->conversion_context, s->LowerCase);
  EXPECT_EQ(s->ParamExists->Erase, 0);
  EXPECT_EQ(s->SoundExists->Erase, 0);
  // Only LegacyFile differs here. It is also the only element whose case links back to its own
  // Delete point.
  EXPECT_EQ(s->LegacyFile->Erase, 1);
  // The three cases match the integer 1 that the Exists points produce on their OnResult links.
  for (THICase* c : {s->ExistsCase, s->SoundCase, s->LegacyCase}) {
    EXPECT_EQ(c->Value.kind, kDataInt);
    EXPECT_EQ(c->Value.integer, 1);
  }
  // The extension is matched against lowercase text exactly. The run tests show that "Song.WAV"
  // and "p.SPZ" are dropped for this reason.
  EXPECT_EQ(s->WavCase->Value.kind, kDataStr);
  EXPECT_EQ(s->WavCase->Value.text, "wav");
  EXPECT_EQ(s->SpzCase->Value.text, "spz");
  EXPECT_EQ(s->NamePart->ExtForm, 1);
  EXPECT_EQ(s->NamePart->NameForm, 0);
  // Three outputs because three readers take the current parameter: NamePart through output 0,
  // WavList through output 1 and SpzList through output 2.
  EXPECT_EQ(s->CurrentParam->Count, 3);
  EXPECT_EQ(s->Player->Mode, 0);
  EXPECT_EQ(s->Player->FileName, "");
  EXPECT_EQ(s->Player->SoundName, "");
  // The memory starts out holding its default value, and that value is the path LegacyFile reads
  // through its FileName link.
  EXPECT_EQ(s->LegacyPath->held.text, s->LegacyPath->Default.text);
  EXPECT_EQ(s->SaveOrPlay->Deferred, 0);
  EXPECT_EQ(s->SaveOrPlay->factory, &hiMultiElement_8B16520::Factory);
  EXPECT_EQ(s->SaveOrPlay->factory_context, nullptr);
  // One event point and two data points, matching the Event0, Data0 and Data1 links that tie the
  // sub-scheme to WavList.
  EXPECT_EQ(s->SaveOrPlay->Event.size(), 1u);
  EXPECT_EQ(s->SaveOrPlay->Data.size(), 2u);

  // One Work point, which starts AnyWav.Compare.
  EXPECT_EQ(sub->Boundary->Work.size(), 1u);
  EXPECT_EQ(sub->AnyWav->Operator, 0);
  EXPECT_EQ(sub->AnyWav->Right.integer, 0);
  EXPECT_EQ(sub->AnyWav->Left.kind, kDataNull);
  EXPECT_EQ(sub->OneWav->Operator, 0);
  // AnyWav compares with 0 and OneWav with 1. Both read the same WavCount, through outputs 0 and 1
  // respectively.
  EXPECT_EQ(sub->OneWav->Right.integer, 1);
  EXPECT_EQ(sub->OneWav->Left.kind, kDataNull);
  EXPECT_EQ(sub->SaveDialog->Filter,
            "\xd4\xe0\xe9\xeb\xfb \xf2\xe8\xec\xe1\xf0\xe0\xeb\xe0(*.spz) |*.spz|");
  EXPECT_EQ(
      sub->SaveDialog->Title,
      "\xd1\xee\xf5\xf0\xe0\xed\xe8\xf2\xfc \xf4\xe0\xe9\xeb \xd2\xe8\xec\xe1\xf0\xe0\xeb\xe0");
  EXPECT_EQ(sub->SaveDialog->FileName, "");
  EXPECT_EQ(sub->SaveDialog->InitialFolder, "");
  EXPECT_EQ(sub->SinglePlayer->Mode, 0);
  EXPECT_EQ(sub->SinglePlayer->FileName, "");
  // Two outputs, one for each comparison that reads it.
  EXPECT_EQ(sub->WavCount->Count, 2);
  // The index is a fixed 0, so FirstWav reads the first wave name only when OneWav has found
  // exactly one.
  EXPECT_EQ(sub->FirstWav->Index.kind, kDataInt);
  EXPECT_EQ(sub->FirstWav->Index.integer, 0);
}

TEST_F(SchemeTest, Links) {
  // The chain in outline: Service start enumerates App's parameters into ParamList, and EmptyCheck
  // then compares the list's count. One branch shows the help box, whose OK stops the service; the
  // other sorts each parameter through the existence check and the extension cases into WavList or
  // SpzList. SortDoneHub then runs SaveOrPlay before SpzEnum. Each playlist is loaded into
  // PlayList and played, and the last one ends at StopHub. On stop, the LegacyFile check runs.
  ExpectLinks({
      {"Service.OnStart", s->Service->OnStart, s->ParamEnum, HandlerOf<&THIArrayEnum::Enum>(), 0},
      {"Service.OnStop", s->Service->OnStop, s->LegacyFile, HandlerOf<&THIFileTools::Exists>(), 3},
      {"ParamEnum.Array", s->ParamEnum->Array, s->App, HandlerOf<&THIApplication::Params>(), 1},
      {"ParamEnum.OnItem", s->ParamEnum->OnItem, s->ParamList, HandlerOf<&THIStrList::Add>(), 0},
      {"ParamEnum.OnEnd", s->ParamEnum->OnEnd, s->EmptyCheck, HandlerOf<&THIIf_else::Compare>(), 0},
      {"EmptyCheck.Left", s->EmptyCheck->Left_link, s->ParamList, HandlerOf<&THIStrList::Count>(),
       1},
      {"EmptyCheck.OnTrue", s->EmptyCheck->OnTrue, s->HelpMessage, HandlerOf<&THIMessage::Show>(),
       0},
      {"EmptyCheck.OnFalse", s->EmptyCheck->OnFalse, s->SortEnum, HandlerOf<&THIArrayEnum::Enum>(),
       0},
      {"HelpMessage.OnOK", s->HelpMessage->OnOK, s->StopHub, HandlerOf<&THIHub::In>(), 0},
      {"StopHub.Out0", s->StopHub->Out[0], s->Service, HandlerOf<&THIService::Stop>(), 0},
      {"SpzEnum.OnEnd", s->SpzEnum->OnEnd, s->StopHub, HandlerOf<&THIHub::In>(), 1},
      {"SortEnum.Array", s->SortEnum->Array, s->ParamList, HandlerOf<&THIStrList::ArrayOut>(), 2},
      {"SortEnum.OnItem", s->SortEnum->OnItem, s->LowerCase, HandlerOf<&THIStrCase::Convert>(), 0},
      {"SortEnum.OnEnd", s->SortEnum->OnEnd, s->SortDoneHub, HandlerOf<&THIHub::In>(), 0},
      {"LowerCase.OnResult", s->LowerCase->OnResult, s->ParamExists,
       HandlerOf<&THIFileTools::Exists>(), 3},
      {"ParamExists.OnResult", s->ParamExists->OnResult, s->ExistsCase, HandlerOf<&THICase::Case>(),
       0},
      {"ExistsCase.OnTrue", s->ExistsCase->OnTrue, s->NamePart, HandlerOf<&THIFilePart::Split>(),
       0},
      {"CurrentParam.Data", s->CurrentParam->Data, s->SortEnum, HandlerOf<&THIArrayEnum::Item>(),
       0},
      {"NamePart.FileName", s->NamePart->FileName, s->CurrentParam,
       HandlerOf<&THIGetData::DataOut>(), 0},
      {"NamePart.OnExt", s->NamePart->OnExt, s->WavCase, HandlerOf<&THICase::Case>(), 0},
      {"WavCase.OnTrue", s->WavCase->OnTrue, s->WavList, HandlerOf<&THIStrList::Add>(), 0},
      {"WavCase.OnNext", s->WavCase->OnNext, s->SpzCase, HandlerOf<&THICase::Case>(), 0},
      {"WavList.Str", s->WavList->Str, s->CurrentParam, HandlerOf<&THIGetData::DataOut>(), 1},
      {"SpzCase.OnTrue", s->SpzCase->OnTrue, s->SpzList, HandlerOf<&THIStrList::Add>(), 0},
      {"SpzList.Str", s->SpzList->Str, s->CurrentParam, HandlerOf<&THIGetData::DataOut>(), 2},
      {"SortDoneHub.Out0", s->SortDoneHub->Out[0], s->SaveOrPlay,
       HandlerOf<&THIMultiElement::Work>(), 0},
      {"SortDoneHub.Out1", s->SortDoneHub->Out[1], s->SpzEnum, HandlerOf<&THIArrayEnum::Enum>(), 0},
      {"SpzEnum.Array", s->SpzEnum->Array, s->SpzList, HandlerOf<&THIStrList::ArrayOut>(), 2},
      {"SpzEnum.OnItem", s->SpzEnum->OnItem, s->SpzHub, HandlerOf<&THIHub::In>(), 0},
      {"SpzHub.Out0", s->SpzHub->Out[0], s->PlayList, HandlerOf<&THIStrList::Load>(), 4},
      {"SpzHub.Out1", s->SpzHub->Out[1], s->PlayEnum, HandlerOf<&THIArrayEnum::Enum>(), 0},
      {"PlayEnum.Array", s->PlayEnum->Array, s->PlayList, HandlerOf<&THIStrList::ArrayOut>(), 2},
      {"PlayEnum.OnItem", s->PlayEnum->OnItem, s->SoundExists, HandlerOf<&THIFileTools::Exists>(),
       3},
      {"SoundExists.OnResult", s->SoundExists->OnResult, s->SoundCase, HandlerOf<&THICase::Case>(),
       0},
      {"SoundCase.OnTrue", s->SoundCase->OnTrue, s->Player, HandlerOf<&THIPlaySound::Play>(), 0},
      {"Player.FileName", s->Player->FileName_link, s->PlayEnum, HandlerOf<&THIArrayEnum::Item>(),
       0},
      {"SaveOrPlay.Event0", s->SaveOrPlay->Event[0], s->WavList, HandlerOf<&THIStrList::Save>(), 5},
      {"SaveOrPlay.Data0", s->SaveOrPlay->Data[0], s->WavList, HandlerOf<&THIStrList::Count>(), 1},
      {"SaveOrPlay.Data1", s->SaveOrPlay->Data[1], s->WavList, HandlerOf<&THIStrList::ArrayOut>(),
       2},
      {"LegacyFile.FileName", s->LegacyFile->FileName, s->LegacyPath,
       HandlerOf<&THIMemory::Value>(), 0},
      {"LegacyFile.OnResult", s->LegacyFile->OnResult, s->LegacyCase, HandlerOf<&THICase::Case>(),
       0},
      {"LegacyCase.OnTrue", s->LegacyCase->OnTrue, s->LegacyFile,
       HandlerOf<&THIFileTools::Delete>(), 2},
      {"Boundary.Work0", sub->Boundary->Work[0], sub->AnyWav, HandlerOf<&THIIf_else::Compare>(), 0},
      {"WavCount.Data", sub->WavCount->Data, sub->Boundary, HandlerOf<&THIEditMulti::DataOut>(), 0},
      {"AnyWav.Left", sub->AnyWav->Left_link, sub->WavCount, HandlerOf<&THIGetData::DataOut>(), 0},
      {"AnyWav.OnFalse", sub->AnyWav->OnFalse, sub->OneWav, HandlerOf<&THIIf_else::Compare>(), 0},
      {"OneWav.Left", sub->OneWav->Left_link, sub->WavCount, HandlerOf<&THIGetData::DataOut>(), 1},
      {"OneWav.OnTrue", sub->OneWav->OnTrue, sub->FirstWav, HandlerOf<&THIArrayRW::Read>(), 0},
      {"OneWav.OnFalse", sub->OneWav->OnFalse, sub->SaveDialog, HandlerOf<&THISDialog::Execute>(),
       0},
      {"FirstWav.Array", sub->FirstWav->Array, sub->Boundary, HandlerOf<&THIEditMulti::DataOut>(),
       1},
      {"FirstWav.OnRead", sub->FirstWav->OnRead, sub->SinglePlayer,
       HandlerOf<&THIPlaySound::Play>(), 0},
      {"SaveDialog.OnExecute", sub->SaveDialog->OnExecute, sub->Boundary,
       HandlerOf<&THIEditMulti::EventIn>(), 0},
  });
}

// The listed points must be unlinked. Points named in neither this table nor the Links table are
// not checked.
TEST_F(SchemeTest, UnlinkedPoints) {
  const std::pair<const char*, const TEventLink*> unlinked[] = {
      {"ParamEnum.OnAfterEnd", &s->ParamEnum->OnAfterEnd},
      {"ParamList.Str", &s->ParamList->Str},
      {"ParamList.FileName", &s->ParamList->FileName_link},
      {"ParamList.OnChange", &s->ParamList->OnChange},
      {"EmptyCheck.Right", &s->EmptyCheck->Right_link},
      {"HelpMessage.Text", &s->HelpMessage->Text_link},
      {"HelpMessage.Caption", &s->HelpMessage->Caption_link},
      {"HelpMessage.OnResult", &s->HelpMessage->OnResult},
      {"HelpMessage.OnCancel", &s->HelpMessage->OnCancel},
      {"HelpMessage.OnYes", &s->HelpMessage->OnYes},
      {"LowerCase.Str", &s->LowerCase->Str},
      {"ParamExists.FileName", &s->ParamExists->FileName},
      {"ExistsCase.OnNext", &s->ExistsCase->OnNext},
      {"NamePart.OnPath", &s->NamePart->OnPath},
      {"NamePart.OnName", &s->NamePart->OnName},
      {"SpzCase.OnNext", &s->SpzCase->OnNext},
      {"WavList.FileName", &s->WavList->FileName_link},
      {"WavList.OnChange", &s->WavList->OnChange},
      {"SpzList.OnChange", &s->SpzList->OnChange},
      {"SortEnum.OnAfterEnd", &s->SortEnum->OnAfterEnd},
      {"PlayList.FileName", &s->PlayList->FileName_link},
      {"PlayList.Str", &s->PlayList->Str},
      {"PlayList.OnChange", &s->PlayList->OnChange},
      {"SoundExists.FileName", &s->SoundExists->FileName},
      {"SoundCase.OnNext", &s->SoundCase->OnNext},
      {"Player.OnPlayed", &s->Player->OnPlayed},
      {"PlayEnum.OnEnd", &s->PlayEnum->OnEnd},
      {"SpzEnum.OnAfterEnd", &s->SpzEnum->OnAfterEnd},
      {"PlayEnum.OnAfterEnd", &s->PlayEnum->OnAfterEnd},
      {"LegacyCase.OnNext", &s->LegacyCase->OnNext},
      {"AnyWav.OnTrue", &sub->AnyWav->OnTrue},
      {"AnyWav.Right", &sub->AnyWav->Right_link},
      {"OneWav.Right", &sub->OneWav->Right_link},
      {"FirstWav.Index", &sub->FirstWav->Index_link},
      {"SinglePlayer.FileName", &sub->SinglePlayer->FileName_link},
      {"SinglePlayer.OnPlayed", &sub->SinglePlayer->OnPlayed},
      {"SaveDialog.Filter", &sub->SaveDialog->Filter_link},
      {"SaveDialog.FileName", &sub->SaveDialog->FileName_link},
      {"SaveDialog.OnCancel", &sub->SaveDialog->OnCancel},
  };
  // Connected() is checked rather than the target, so any handler set on one of these points fails
  // the test.
  for (const auto& [what, link] : unlinked) EXPECT_FALSE(link->Connected()) << what;
}

TEST(Texts, ProgramTextsAreWindows1251Bytes) {
  EXPECT_EQ(std::string_view(texts::kAppTitle), "\xd2\xe8\xec\xe1\xf0\xe0\xeb");
  // The legacy path must be exactly 21 bytes: an 18-byte folder prefix followed by three bytes
  // compared as numbers.
  std::string_view legacy = texts::kLegacyPath;
  ASSERT_EQ(legacy.size(), 21u);
  EXPECT_EQ(legacy.substr(0, 18), "C:\\WINDOWS\\system\\");
  // Casting to unsigned char keeps the comparison independent of whether char is signed on the
  // platform.
  EXPECT_EQ(static_cast<unsigned char>(legacy[18]), 207);
  EXPECT_EQ(static_cast<unsigned char>(legacy[19]), 45);
  EXPECT_EQ(static_cast<unsigned char>(legacy[20]), 231);
}

TEST(HelpText, TheResourceHoldsTheTwentyTwoLines) {
  // The lines are written as UTF-8 for readability and converted to the single-byte code page
  // before comparison. The empty strings are blank lines in the resource.
  const std::u8string_view lines[] = {
      u8"Программа предназначена для проигрывания wav-файлов, она не имеет интерфейса.",
      u8"",
      u8"В отличие от предыдущих версий программа теперь не сохраняет имя проигранного файла "
      u8"где-то, а позволяет создать файлы с путями к звуковым файлам. Открыв такой файл (*.spz), "
      u8"программа проиграет все звуковые файлы, которые будут найдены по указанным путям в файле.",
      u8"На значок программы можно кинуть как wav-, так и spz-файлы.",
      u8"1. Если кинут будет ОДИН wav-файл, программа просто проиграет его;",
      u8"2. Если кинуто будет несколько wav-файлов, программа их не проиграет, а выдаст диалог "
      u8"сохранения spz-файла, где и будут храниться адреса кинутых wav-файлов;",
      u8"3. Если кинут будет spz-файл, программа проиграет звуки по адресам, содержащимся в нём.",
      u8"Можно кидать spz- и wav-файлы одновременно, тогда сначала будет сохранён новый spz-файл "
      u8"(из кинутых wav-файлов), а потом проиграны звуки из всех кинутых spz-файлов.",
      u8"",
      u8"ВНИМАНИЕ!!! Со старой версией новая несовместима: при использовании обеих версий "
      u8"сохранённые данные (имя последнего файла) СТАРОЙ версии теряются!",
      u8"",
      u8"---",
      u8"",
      u8"Программа: Тимбрал",
      u8"Версия: 2.0",
      u8"Автор: Пелгонт",
      u8"Полностью оформлено: 11.10.2007 г",
      u8"Интерфейс: нет (русский)",
      u8"Сайт разработчиков: https://timbral.example.org",
      u8"Электронная почта: team@timbral.example.org",
      u8"Plugins: -",
      u8"Изменения в Реестре: -",
  };
  std::string expected;
  // The conversion must succeed for every line, so a character outside the code page fails the
  // test. The lines are joined with CRLF, with no break after the last line.
  for (size_t i = 0; i < std::size(lines); ++i) {
    std::string line;
    ASSERT_TRUE(cp1251::Cp1251FromUtf8(
        std::string_view(reinterpret_cast<const char*>(lines[i].data()), lines[i].size()), line));
    if (i > 0) expected += "\r\n";
    expected += line;
  }
  // The resource ends with one NUL. The player run strips that final byte before comparing it with
  // the box text.
  expected += '\0';
  auto resource = FindEmbeddedResource("STR1");
  ASSERT_TRUE(resource);
  EXPECT_EQ(*resource, expected);
}
