// The message box, the save dialog and the sound element over the fake platform.
#include <gtest/gtest.h>

#include "elements/hiMessage.h"
#include "elements/hiPlaySound.h"
#include "elements/hiSDialog.h"
#include "testing/probes.h"

// Test fixture that links each of the message box's eight events to a recorder named after it; all
// eight share one journal, so the order of events across outputs can be checked.
class DialogTest : public FakeOsTest {
 protected:
  void SetUp() override {
    FakeOsTest::SetUp();
    const char* names[] = {"result", "ok", "cancel", "abort", "retry", "ignore", "yes", "no"};
    TEventLink* links[] = {&box.OnResult, &box.OnOK,     &box.OnCancel, &box.OnAbort,
                           &box.OnRetry,  &box.OnIgnore, &box.OnYes,    &box.OnNo};
    // The names and the links are listed in the same order, so index i pairs each name with its
    // event.
    for (int i = 0; i < 8; ++i) {
      events[i].name = names[i];
      events[i].journal = &journal;
      *links[i] = events[i].Link();
    }
  }
  THIMessage box;
  Recorder events[8];
  std::vector<std::string> journal;
};

// Style combines the two codes: with icon 0, buttons 0 to 5 give 0, 1, 4, 3, 5, 2 and buttons 6
// gives 0; icons 1, 3 and 4 give 16, 48 and 64, icon 5 gives 0, and buttons 2 with icon 2 gives 4
// + 32 = 36.
TEST_F(DialogTest, StyleFromButtonsAndIcon) {
  const struct {
    uint8_t buttons, icon;
    unsigned style;
  } cases[] = {{0, 0, 0}, {1, 0, 1},  {2, 0, 4},  {3, 0, 3},  {4, 0, 5}, {5, 0, 2},
               {6, 0, 0}, {0, 1, 16}, {0, 3, 48}, {0, 4, 64}, {0, 5, 0}, {2, 2, 36}};
  for (const auto& c : cases) {
    box.Buttons = c.buttons;
    box.Icon = c.icon;
    EXPECT_EQ(box.Style(), c.style) << int(c.buttons) << "/" << int(c.icon);
  }
}

TEST_F(DialogTest, ResultFirstThenTheButtonEventWithNull) {
  box.Buttons = 1;
  box.Text = "text";
  box.Caption = "caption";
  // The fake platform answers 2, 0 and 7 in turn. Each answer fires OnResult with its number
  // first; then 2 also fires OnCancel, 7 fires OnNo, and 0 matches no button event.
  os.box_answers = {2, 0, 7};
  TData d = Text("given");
  for (int i = 0; i < 3; ++i) {
    // A fresh copy is made for each fire because the element may consume the value it receives.
    TData copy = d;
    Fire(MakeLink<&THIMessage::Show>(0, &box), copy);
  }
  EXPECT_EQ(journal,
            (std::vector<std::string>{"result:2", "cancel:", "result:0", "result:7", "no:"}));
  // The button event carries null, not the result number or the incoming text.
  EXPECT_EQ(events[2].events[0].value.kind, kDataNull);
  EXPECT_EQ(os.boxes[0].text, "text");
  EXPECT_EQ(os.boxes[0].caption, "caption");
  EXPECT_EQ(os.boxes[0].style, 1u);
}

TEST_F(DialogTest, TextAndCaptionComeFromTheIncomingChainInOrder) {
  TData caption = Text("title");
  TData d = Text("message");
  // A chain of two values supplies the text and then the caption; a single value leaves the
  // caption empty.
  d.next = &caption;
  Fire(MakeLink<&THIMessage::Show>(0, &box), d);
  d = Text("alone");
  Fire(MakeLink<&THIMessage::Show>(0, &box), d);
  EXPECT_EQ(os.boxes[0].text, "message");
  EXPECT_EQ(os.boxes[0].caption, "title");
  EXPECT_EQ(os.boxes[1].text, "alone");
  EXPECT_EQ(os.boxes[1].caption, "");
}

// Test fixture that links the save dialog's execute and cancel events to recorders; Execute fires
// with null unless a value is given.
class SaveDialogTest : public FakeOsTest {
 protected:
  void SetUp() override {
    FakeOsTest::SetUp();
    dialog.OnExecute = chosen.Link();
    dialog.OnCancel = cancelled.Link();
  }
  void Execute(TData d = TData{}) { Fire(MakeLink<&THISDialog::Execute>(0, &dialog), d); }
  THISDialog dialog;
  Recorder chosen, cancelled;
};

TEST_F(SaveDialogTest, TheRequestAsTheElementFillsIt) {
  dialog.Filter = "A|*.a|B|*.b|";
  dialog.Title = "Save";
  // Each queued answer holds a chosen name (or none, for a cancel), a filter index and a null
  // third field.
  os.dialog_answers.push_back({"C:\\a.spz", 2, nullptr});
  Execute(Text("initial"));
  ASSERT_EQ(os.dialogs.size(), 1u);
  const SaveFileRequest& r = os.dialogs[0];
  // The '|' separators in Filter become NUL bytes and the list ends with two NULs; 13 bytes are
  // compared because the text contains NULs.
  EXPECT_EQ(*r.filter, std::string("A\0*.a\0B\0*.b\0\0", 13));
  EXPECT_EQ(FilterPairs(*r.filter),
            (std::vector<std::pair<std::string, std::string>>{{"A", "*.a"}, {"B", "*.b"}}));
  EXPECT_EQ(r.filter_index, 0);
  EXPECT_EQ(r.file_name, "initial");
  // The next test shows that a 262-character answer is rejected while 261 characters pass.
  EXPECT_EQ(r.name_buffer_size, 262u);
  EXPECT_EQ(*r.title, "Save");
  EXPECT_FALSE(r.initial_folder);
  EXPECT_EQ(r.default_extension, "");
  EXPECT_EQ(r.flags, 0x00A81806u);
  EXPECT_EQ(chosen.Texts(), std::vector<std::string>{"C:\\a.spz"});
}

TEST_F(SaveDialogTest, TheStateIsKeptBetweenRuns) {
  dialog.Title = "First";
  os.dialog_answers.push_back({"C:\\a.spz", 2, nullptr});
  // The second answer has no name and the third Execute finds nothing queued, so both cancel,
  // giving two cancel events.
  os.dialog_answers.push_back({std::nullopt, 1, nullptr});
  Execute();
  dialog.Title = "Second";
  dialog.FileName = "ignored later";
  Execute();
  Execute();
  // The run after a chosen name starts from that name, filter index 2 and the first title; the
  // later changes to Title and FileName are not used.
  EXPECT_EQ(os.dialogs[1].file_name, "C:\\a.spz");
  EXPECT_EQ(os.dialogs[1].filter_index, 2);
  EXPECT_EQ(*os.dialogs[1].title, "First");
  EXPECT_EQ(os.dialogs[2].file_name, "");  // after the cancel
  EXPECT_FALSE(os.dialogs[0].filter);      // an empty filter offers no file types
  EXPECT_EQ(cancelled.events.size(), 2u);
  EXPECT_EQ(cancelled.events[0].value.kind, kDataNull);
}

// A 262-character answer fires OnCancel and a 261-character one is delivered, so a name is
// accepted only up to one character short of the buffer size.
TEST_F(SaveDialogTest, ANameTooLongForTheBufferCountsAsCancelled) {
  os.dialog_answers.push_back({std::string(262, 'x'), 1, nullptr});
  os.dialog_answers.push_back({std::string(261, 'y'), 1, nullptr});
  Execute();
  Execute();
  EXPECT_EQ(cancelled.events.size(), 1u);
  EXPECT_EQ(chosen.Texts(), std::vector<std::string>{std::string(261, 'y')});
}

class SoundTest : public FakeOsTest {
 protected:
  void Play(TData d = TData{}) { Fire(MakeLink<&THIPlaySound::Play>(0, &player), d); }
  THIPlaySound player;
};

// Mode 1 plays an existing file, and mode 2 plays a resource image, with "chime" finding "CHIME".
// Mode 0 with a directory name stops the sound, as does a null value, and OnPlayed fires for all
// four plays.
TEST_F(SoundTest, PresentFileThenResourceThenStopAndAlwaysOnPlayed) {
  files.AddFile("C:\\a.wav");
  files.AddDirectory("C:\\dir.wav");
  os.resources = std::map<std::string, std::string>{{"CHIME", "RIFF...."}};
  Recorder played;
  player.OnPlayed = played.Link();
  player.Mode = 1;
  Play(Text("C:\\a.wav"));
  player.Mode = 2;
  Play(Text("chime"));
  player.Mode = 0;
  Play(Text("C:\\dir.wav"));
  Play();
  EXPECT_EQ(os.calls, (std::vector<std::string>{"PlaySoundFile C:\\a.wav 1", "PlaySoundImage 8 13",
                                                "StopSound", "StopSound"}));
  EXPECT_EQ(played.events.size(), 4u);
}

// SoundName wins over the FileName link, which wins over the FileName property, and the incoming
// name is never played; the link is asked only once because SoundName makes the third play skip
// it.
TEST_F(SoundTest, NamePrecedence) {
  files.AddFile("C:\\fixed.wav");
  files.AddFile("C:\\linked.wav");
  files.AddFile("C:\\property.wav");
  files.AddFile("C:\\incoming.wav");
  Provider linked;
  linked.answer = Text("C:\\linked.wav");
  player.FileName = "C:\\property.wav";
  Play(Text("C:\\incoming.wav"));
  player.FileName_link = linked.Link();
  Play(Text("C:\\incoming.wav"));
  player.SoundName = "C:\\fixed.wav";
  Play(Text("C:\\incoming.wav"));
  EXPECT_EQ(os.played,
            (std::vector<std::string>{"C:\\property.wav", "C:\\linked.wav", "C:\\fixed.wav"}));
  EXPECT_EQ(linked.asked, 1);
}
