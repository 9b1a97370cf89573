// Lower-casing, file-name parts, presence and deletion.
#include <gtest/gtest.h>

#include "elements/file_present.h"
#include "elements/hiFilePart.h"
#include "elements/hiFileTools.h"
#include "elements/hiStrCase.h"
#include "testing/probes.h"

class FileElementsTest : public FakeOsTest {};

// Across all 256 byte values, only A to Z and bytes 192 to 223 gain 32, and byte 168 becomes 184;
// every other byte is left unchanged.
TEST(LowerCaseText, MapsExactlyTheTableAndNothingElse) {
  for (int b = 0; b < 256; ++b) {
    std::string text(1, static_cast<char>(b));
    LowerCaseText(nullptr, text);
    int expected = (b >= 65 && b <= 90) || (b >= 192 && b <= 223) ? b + 32 : b == 168 ? 184 : b;
    EXPECT_EQ(static_cast<unsigned char>(text[0]), expected) << b;
  }
}

TEST_F(FileElementsTest, ConvertFiresTheLowerCasedCopy) {
  THIStrCase lower;
  // SetConversion installs the function that Convert applies to the incoming text.
  lower.SetConversion(LowerCaseText, &lower);
  Recorder result;
  lower.OnResult = result.Link();
  // "C:\МУЗЫКА\Ёлка7.WAV" and two other capitals of the code page (165, 178).
  TData d = Text(
      "C:\\\xcc\xd3\xc7\xdb\xca\xc0\\\xa8\xeb\xea\xe0"
      "7.WAV\xa5\xb2");
  TData original = d;
  Fire(MakeLink<&THIStrCase::Convert>(0, &lower), d);
  Fire(MakeLink<&THIStrCase::Convert>(0, &lower), d);  // consumed: now null, converts ""
  ASSERT_EQ(result.events.size(), 2u);
  EXPECT_EQ(result.events[0].value.text,
            "c:\\\xec\xf3\xe7\xfb\xea\xe0\\\xb8\xeb\xea\xe0"
            "7.wav\xa5\xb2");
  // The second result, converted from the consumed null value, is an empty string rather than
  // null.
  EXPECT_EQ(result.events[1].value.kind, kDataStr);
  EXPECT_EQ(result.events[1].value.text, "");
}

// The path ends at the last colon or backslash, and forward slashes do not split. The extension
// starts at the last dot anywhere in the text, so "C:\my.dir\readme" gets ".dir\readme" while its
// bare name stays "readme".
TEST(SplitFileName, ColonAndBackslashSeparateAndTheDotIsSoughtInTheWholeText) {
  const struct {
    const char* name;
    const char* path;
    const char* full_name;
    const char* bare_name;
    const char* extension;
  } cases[] = {
      {"C:\\Music\\a.b.wav", "C:\\Music\\", "a.b.wav", "a.b", ".wav"},
      {"D:file.spz", "D:", "file.spz", "file", ".spz"},
      {"C:\\my.dir\\readme", "C:\\my.dir\\", "readme", "readme", ".dir\\readme"},
      {"C:\\dir\\", "C:\\dir\\", "", "", ""},
      {".wav", "", ".wav", "", ".wav"},
      {"sound.", "", "sound.", "sound", "."},
      {"a/b.wav", "", "a/b.wav", "a/b", ".wav"},
      {"C:\\a\\b.WAV", "C:\\a\\", "b.WAV", "b", ".WAV"},
  };
  for (const auto& c : cases) {
    FileNameParts parts = SplitFileName(c.name);
    EXPECT_EQ(parts.path, c.path) << c.name;
    EXPECT_EQ(parts.name, c.full_name) << c.name;
    EXPECT_EQ(parts.bare_name, c.bare_name) << c.name;
    EXPECT_EQ(parts.extension, c.extension) << c.name;
  }
}

TEST_F(FileElementsTest, SplitFiresPathNameExtensionInOrder) {
  THIFilePart part;
  std::vector<std::string> journal;
  Recorder path = Recorder::Into(journal, "path"), name = Recorder::Into(journal, "name"),
           ext = Recorder::Into(journal, "ext");
  part.OnPath = path.Link();
  part.OnName = name.Link();
  part.OnExt = ext.Link();
  auto split = [&](const char* file, uint8_t ext_form, uint8_t name_form) {
    journal.clear();
    part.ExtForm = ext_form;
    part.NameForm = name_form;
    FireText(MakeLink<&THIFilePart::Split>(0, &part), file);
    return journal;
  };
  using J = std::vector<std::string>;
  // ExtForm 1 drops the dot from the extension, and NameForm 1 keeps the extension on the name.
  EXPECT_EQ(split("C:\\a\\b.WAV", 1, 0), (J{"path:C:\\a\\", "name:b", "ext:WAV"}));
  EXPECT_EQ(split("C:\\a\\b.WAV", 1, 1), (J{"path:C:\\a\\", "name:b.WAV", "ext:WAV"}));
  EXPECT_EQ(split("C:\\a\\b.WAV", 0, 1), (J{"path:C:\\a\\", "name:b.WAV", "ext:.WAV"}));
  EXPECT_EQ(split("sound.", 1, 0), (J{"path:", "name:sound", "ext:"}));
  // An empty name fires none of the three outputs.
  EXPECT_EQ(split("", 1, 0), J{});
  // The extension fired for "sound." is an empty string, not null.
  EXPECT_EQ(ext.events.back().value.kind, kDataStr);
}

// Hidden and read-only files count as present, and "RO" finds "ro"; a directory, an empty name and
// a missing name all give "0".
TEST_F(FileElementsTest, PresenceOfFilesDirectoriesAndMissingNames) {
  files.AddFile("C:\\hidden.wav", "", kFileAttributeHidden);
  files.AddFile("C:\\ro.wav", "", kFileAttributeReadOnly);
  files.AddDirectory("C:\\x.wav");
  THIFileTools tools;
  Recorder result;
  tools.OnResult = result.Link();
  for (const char* name : {"C:\\hidden.wav", "C:\\RO.wav", "C:\\x.wav", "", "C:\\none.wav"})
    FireText(MakeLink<&THIFileTools::Exists>(3, &tools), name);
  EXPECT_EQ(result.Texts(), (std::vector<std::string>{"1", "1", "0", "0", "0"}));
}

TEST_F(FileElementsTest, PermanentDeletion) {
  files.AddFile("C:\\a;b", "");
  files.AddFile("C:\\ro", "", kFileAttributeReadOnly);
  THIFileTools tools;
  // Erase 1 deletes files permanently, so nothing reaches the recycle list.
  tools.Erase = 1;
  Recorder result;
  tools.OnResult = result.Link();
  auto remove = [&](const char* name) {
    result.events.clear();
    FireText(MakeLink<&THIFileTools::Delete>(2, &tools), name);
    return result.events.size();
  };
  EXPECT_EQ(remove("C:\\a;b"), 1u);  // a semicolon is part of the name
  EXPECT_EQ(result.events[0].value.kind, kDataNull);
  EXPECT_FALSE(files.Exists("C:\\a;b"));
  // A name that never existed still fires OnResult with null.
  EXPECT_EQ(remove("C:\\never"), 1u);
  EXPECT_EQ(remove("C:\\ro"), 0u);  // still present: nothing fires
  EXPECT_TRUE(files.recycled.empty());
}

TEST_F(FileElementsTest, DeletionToTheRecycleBinTakesSeveralNames) {
  files.AddFile("C:\\one.wav");
  files.AddFile("C:\\two.wav");
  THIFileTools tools;
  Recorder result;
  tools.OnResult = result.Link();
  // When recycling, the text is split at semicolons, unlike in permanent deletion, where the
  // semicolon stays part of the name.
  FireText(MakeLink<&THIFileTools::Delete>(2, &tools), "C:\\one.wav;C:\\two.wav");
  EXPECT_EQ(files.recycled, (std::vector<std::string>{"C:\\one.wav", "C:\\two.wav"}));
  EXPECT_FALSE(files.Exists("C:\\one.wav"));
  EXPECT_FALSE(files.Exists("C:\\two.wav"));
  EXPECT_TRUE(files.deleted.empty());
  EXPECT_EQ(result.events.size(), 1u);  // the joined text names nothing present
  // RecycleNameList turns each ';' into a NUL and ends the list with a second NUL; 5 bytes are
  // compared because the text contains NULs.
  EXPECT_EQ(RecycleNameList("a;b"), std::string("a\0b\0\0", 5));
}
