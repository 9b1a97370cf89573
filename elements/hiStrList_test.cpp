/*
 * Checks the playlist byte format both ways and the list element's inputs. The tests run against a
 * fake file system that can hold files locked, read-only, oversized or failing writes, and a
 * Recorder counts OnChange.
 */
#include "elements/hiStrList.h"

#include <gtest/gtest.h>

#include "elements/playlist_format.h"
#include "testing/probes.h"

using Lines = std::vector<std::string>;

TEST(PlaylistFormat, WritesCrLfAfterEveryLine) {
  EXPECT_EQ(JoinPlaylist({"C:\\Sounds\\a.wav", "D:\\b.wav"}), "C:\\Sounds\\a.wav\r\nD:\\b.wav\r\n");
  // 15 characters plus CRLF plus 8 plus CRLF make 27.
  EXPECT_EQ(JoinPlaylist({"C:\\Sounds\\a.wav", "D:\\b.wav"}).size(), 27u);
  EXPECT_EQ(JoinPlaylist({}), "");
  EXPECT_EQ(JoinPlaylist({"", " x\t"}), "\r\n x\t\r\n");
}

// In these cases CR or CRLF ends a line and a lone LF stays inside it. A NUL inside a line cuts
// that line, and a NUL at the start of a line ends the list. A final piece without an ending
// counts only when it is not empty, and spaces, tabs and bytes above 127 are kept.
TEST(PlaylistFormat, ReadsEveryKindOfSeparator) {
  const struct {
    std::string bytes;
    Lines expected;
  } cases[] = {
      {"C:\\Sounds\\a.wav\r\nD:\\b.wav\r\n", {"C:\\Sounds\\a.wav", "D:\\b.wav"}},
      {"C:\\Sounds\\a.wav\r\nD:\\b.wav", {"C:\\Sounds\\a.wav", "D:\\b.wav"}},
      {"C:\\Sounds\\a.wav\rD:\\b.wav\r", {"C:\\Sounds\\a.wav", "D:\\b.wav"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\nb", {"a\nb"}},
      {"\r\na", {"", "a"}},
      {"\r\r", {"", ""}},
      {"a\r\n\n", {"a", "\n"}},
      {std::string("a\r\n\0b\r\n", 7), {"a"}},
      {std::string("a\0x\r\nb", 7), {"a", "b"}},
      {std::string("a\0x", 3), {"a"}},
      {std::string("\0a", 2), {}},
      {"", {}},
      {" lead\r\ntrail \r\n", {" lead", "trail "}},
      {"\xcf-\xe7\r\n", {"\xcf-\xe7"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitPlaylist(c.bytes), c.expected);
}

class StrListTest : public FakeOsTest {
 protected:
  void SetUp() override {
    FakeOsTest::SetUp();
    // Every OnChange lands in changes.
    list.OnChange = changes.Link();
  }
  void Add(TData d) { Fire(MakeLink<&THIStrList::Add>(0, &list), d); }
  void Load(const std::string& name) { FireText(MakeLink<&THIStrList::Load>(4, &list), name); }
  void Save(const std::string& name) { FireText(MakeLink<&THIStrList::Save>(5, &list), name); }
  THIStrList list;
  Recorder changes;
};

// A number becomes its digits, null becomes an empty line and text stops at its NUL; each Add
// fires OnChange. A linked Str then wins over the incoming value.
TEST_F(StrListTest, AddAppendsTheIncomingValueAsTextUpToANul) {
  Add(Int(5));
  Add(TData{});
  Add(Text(std::string("ab\0cd", 5)));
  EXPECT_EQ(list.lines, (Lines{"5", "", "ab"}));
  EXPECT_EQ(changes.events.size(), 3u);

  Provider str;
  str.answer = Text("linked");
  list.Str = str.Link();
  Add(Text("ignored"));
  EXPECT_EQ(list.lines.back(), "linked");
}

// Get past the end refuses and leaves item unchanged. Set at index 2 of two lines is ignored, Add
// appends "3", and the text "1" works as an index while "one" does not. No view operation fires
// OnChange.
TEST_F(StrListTest, CountAndTheArrayViewWorkOnTheLiveLines) {
  TData count, a, b;
  list.Count(count, 1);
  EXPECT_EQ(count.integer, 0);
  list.ArrayOut(a, 2);
  TDataArray* array = a.array;
  TData item = Text("untouched");
  EXPECT_FALSE(array->Get(Int(0), item));
  EXPECT_EQ(item.text, "untouched");

  list.lines = {"x", "y"};
  list.ArrayOut(b, 2);
  EXPECT_EQ(b.array, array);
  array->Set(Int(1), Text("Y"));
  array->Set(Int(2), Text("no"));
  array->Add(Int(3));
  EXPECT_EQ(list.lines, (Lines{"x", "Y", "3"}));
  EXPECT_EQ(array->Count(), 3);
  EXPECT_TRUE(array->Get(Text("1"), item));
  EXPECT_EQ(item.text, "Y");
  EXPECT_FALSE(array->Get(Text("one"), item));
  EXPECT_TRUE(changes.events.empty());
}

// A save cuts a longer old file down to the new bytes. An empty list still leaves an existing
// empty file, and a new name is created.
TEST_F(StrListTest, SaveWritesExactBytesAndCutsOldContent) {
  files.AddFile("C:\\list.spz", "a much longer old content than the new one\r\n");
  list.lines = {"C:\\Sounds\\a.wav", "D:\\b.wav"};
  Save("C:\\list.spz");
  EXPECT_EQ(files.Contents("C:\\list.spz"), "C:\\Sounds\\a.wav\r\nD:\\b.wav\r\n");
  list.lines.clear();
  Save("C:\\list.spz");
  EXPECT_TRUE(files.Exists("C:\\list.spz"));
  EXPECT_EQ(files.Contents("C:\\list.spz"), "");
  Save("C:\\new.spz");
  EXPECT_TRUE(files.Exists("C:\\new.spz"));
  EXPECT_TRUE(changes.events.empty());
}

// A read-only file, a file held by a reader, a missing folder and an empty name each leave nothing
// written.
TEST_F(StrListTest, SaveThatCannotOpenWritesNothing) {
  files.AddFile("C:\\ro.spz", "old", kFileAttributeReadOnly);
  files.AddFile("C:\\held.spz", "old").held_by_reader = true;
  list.lines = {"new"};
  Save("C:\\ro.spz");
  Save("C:\\held.spz");
  Save("C:\\missing\\x.spz");
  Save("");
  EXPECT_EQ(files.Contents("C:\\ro.spz"), "old");
  EXPECT_EQ(files.Contents("C:\\held.spz"), "old");
  EXPECT_FALSE(files.Exists("C:\\missing\\x.spz"));
  EXPECT_FALSE(files.Exists(""));
}

// With writes failing, the old bytes survive whole.
TEST_F(StrListTest, AFailedWriteLeavesTheOldPlaylistByteIdentical) {
  const std::string old = "C:\\old\\one.wav\r\nC:\\old\\two.wav\r\n";
  files.AddFile("C:\\list.spz", old);
  files.fail_writes = true;
  list.lines = {"C:\\new.wav"};
  Save("C:\\list.spz");
  EXPECT_EQ(files.Contents("C:\\list.spz"), old);
}

// The fake matches names regardless of case. An empty file empties the list and still fires
// OnChange.
TEST_F(StrListTest, LoadReplacesTheLinesOfAPresentFile) {
  list.lines = {"before"};
  files.AddFile("C:\\p.spz", "a\r\n\r\nb");
  Load("c:\\P.SPZ");
  EXPECT_EQ(list.lines, (Lines{"a", "", "b"}));
  EXPECT_EQ(changes.events.size(), 1u);

  files.AddFile("C:\\empty.spz", "");
  Load("C:\\empty.spz");
  EXPECT_TRUE(list.lines.empty());
  EXPECT_EQ(changes.events.size(), 2u);
}

// An empty name, a missing file and a directory count as not present.
TEST_F(StrListTest, LoadOfNothingPresentChangesNothingAndFiresNothing) {
  list.lines = {"kept"};
  files.AddDirectory("C:\\dir.spz");
  for (const char* name : {"", "C:\\missing.spz", "C:\\dir.spz"}) Load(name);
  EXPECT_EQ(list.lines, (Lines{"kept"}));
  EXPECT_TRUE(changes.events.empty());
}

// A file held by a writer, and a reported size of 5 GiB (over the 1 GiB limit), both fail to read.
// The lines stay, and OnChange fires once for each.
TEST_F(StrListTest, LoadOfAnUnreadableFileKeepsTheLinesButFiresOnChange) {
  list.lines = {"kept"};
  files.AddFile("C:\\locked.spz", "x").held_by_writer = true;
  files.AddFile("C:\\huge.spz", "x").reported_size = uint64_t{5} << 30;
  Load("C:\\locked.spz");
  Load("C:\\huge.spz");
  EXPECT_EQ(list.lines, (Lines{"kept"}));
  EXPECT_EQ(changes.events.size(), 2u);
}

// Leading and trailing spaces, a tab, an empty line and bytes above 127 survive a save and a load.
TEST_F(StrListTest, LinesSurviveASaveAndALoad) {
  Lines lines = {" a.wav", "b.wav\t", "", "\xcf-\xe7", "c"};
  list.lines = lines;
  Save("C:\\round.spz");
  list.lines.clear();
  Load("C:\\round.spz");
  EXPECT_EQ(list.lines, lines);
}

// An empty text empties the list; neither call fires OnChange.
TEST_F(StrListTest, StringsFillTheListWithoutOnChange) {
  list.SetStrings("one\r\ntwo");
  EXPECT_EQ(list.lines, (Lines{"one", "two"}));
  list.SetStrings("");
  EXPECT_TRUE(list.lines.empty());
  EXPECT_TRUE(changes.events.empty());
}
