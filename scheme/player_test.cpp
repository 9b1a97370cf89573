// Whole runs of the program over the fake platform, with real files in a
// temporary folder that stands for drive C:.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include "platform/fake/fake_platform.h"
#include "platform/linux/posix_file_system.h"
#include "resources/embedded.h"
#include "runtime/host.h"
#include "scheme/TClassService_8B12498.h"
#include "scheme/texts.h"
#include "testing/temp_dir.h"

namespace {

using Names = std::vector<std::string>;
// This path is relative to the temporary folder that stands for C:. It uses '/' because the POSIX
// file system beneath it does.
const char kLegacy[] = "WINDOWS/system/П-з";  // the legacy file, under drive C:
const std::string kWav = "RIFF wave bytes";

// One scripted run. Every field after params has a default, so short rows list only files and
// parameters. played is the expected order of played files, dialogs is the number of save dialogs,
// and setup runs after the answers are queued.
struct RunCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>>
      files;  // under C:; a name ending in "/" is a folder
  Names params = {};
  std::vector<FakePlatform::DialogAnswer> answers = {};
  Names played = {};
  int dialogs = 0;
  std::vector<std::pair<std::string, std::string>> written = {};  // file under C: and its bytes
  Names absent = {};  // files under C: that must not exist
  std::function<void(TempDir&, FakePlatform&)> setup = nullptr;
};

// A program run over the fake platform, drive C: mapped to a temporary folder.
struct Session {
  // Member order matters: c is built before files, whose resolver captures this and reads c, and
  // files is built before os, which is given files.
  TempDir c;
  // Only drive C resolves; any other drive letter yields nullopt.
  PosixFileSystem files{[this](char drive) -> std::optional<std::string> {
    if (drive == 'C') return c.path();
    return std::nullopt;
  }};
  FakePlatform os{files};

  // The fake OS is installed only for the length of the host run and cleared afterwards, so one
  // session's platform never leaks into the next. The result is the host's exit code.
  int Start(const Names& params) {
    os.params = params;
    SetOs(&os);
    int code = RunHost<TClassService_8B12498>();
    SetOs(nullptr);
    return code;
  }
};

const RunCase kRuns[] = {
    {"one wave file is played", {{"a.wav", kWav}}, {"C:\\a.wav"}, {}, {"C:\\a.wav"}},
    {"two wave files saved under the chosen name",
     {{"a.wav", kWav}, {"Music/b.wav", kWav}},
     {"C:\\a.wav", "C:\\MUSIC\\b.wav"},
     {{"C:\\list.spz", 1, nullptr}},
     {},
     1,
     {{"list.spz", "C:\\a.wav\r\nC:\\MUSIC\\b.wav\r\n"}}},
    {"two wave files and a cancel write nothing",
     {{"a.wav", kWav}, {"b.wav", kWav}},
     {"C:\\a.wav", "C:\\b.wav"},
     {{std::nullopt, 1, nullptr}},
     {},
     1,
     {},
     {"list.spz"}},
    {"the same wave file twice counts as two",
     {{"a.wav", kWav}},
     {"C:\\a.wav", "C:\\a.wav"},
     {{"C:\\twice.spz", 1, nullptr}},
     {},
     1,
     {{"twice.spz", "C:\\a.wav\r\nC:\\a.wav\r\n"}}},
    {"capitals in the extension are dropped",
     {{"Song.WAV", kWav}, {"b.Wav", kWav}, {"p.SPZ", "C:\\Song.WAV\r\n"}},
     {"C:\\Song.WAV", "C:\\b.Wav", "C:\\p.SPZ"}},
    {"a missing file, a folder and other extensions are dropped",
     {{"x.wav/", ""}, {"song", kWav}, {"my.dir/song", kWav}, {"/I", kWav}},
     {"C:\\none.wav", "C:\\x.wav", "C:\\song", "C:\\my.dir\\song", "/I"}},
    {"song.wav.spz is a playlist",
     {{"a.wav", kWav}, {"song.wav.spz", "C:\\a.wav\r\n"}},
     {"C:\\song.wav.spz"},
     {},
     {"C:\\a.wav"}},
    {"wave files first, then the playlists",
     {{"a.wav", kWav}, {"b.wav", kWav}, {"c.wav", kWav}, {"p.spz", "C:\\c.wav\r\nC:\\a.wav"}},
     {"C:\\a.wav", "C:\\p.spz", "C:\\b.wav"},
     {{"C:\\new.spz", 1, nullptr}},
     {"C:\\c.wav", "C:\\a.wav"},
     1,
     {{"new.spz", "C:\\a.wav\r\nC:\\b.wav\r\n"}}},
    {"a playlist with a missing line and an empty line",
     {{"a.wav", kWav},
      {"b.wav", kWav},
      {"p.spz", "C:\\a.wav\r\nC:\\missing.wav\r\n\r\nC:\\b.wav\r\n"}},
     {"C:\\p.spz"},
     {},
     {"C:\\a.wav", "C:\\b.wav"}},
    {"two playlists in order",
     {{"a.wav", kWav},
      {"b.wav", kWav},
      {"1.spz", "C:\\b.wav\r\n"},
      {"2.spz", "C:\\a.wav\rC:\\b.wav"}},
     {"C:\\1.spz", "C:\\2.spz"},
     {},
     {"C:\\b.wav", "C:\\a.wav", "C:\\b.wav"}},
    {"a one-wave playlist line given with other capitals is played as written",
     {{"Music/A.wav", kWav}, {"p.spz", "C:\\MUSIC\\a.WAV\r\n"}},
     {"C:\\p.spz"},
     {},
     {"C:\\MUSIC\\a.WAV"}},
    {"the first playlist deleted while the dialog is open",
     {{"a.wav", kWav}, {"b.wav", kWav}, {"1.spz", "C:\\a.wav\r\n"}, {"2.spz", "C:\\b.wav\r\n"}},
     {"C:\\a.wav", "C:\\b.wav", "C:\\1.spz", "C:\\2.spz"},
     {},
     {"C:\\b.wav"},
     1,
     {},
     {},
     [](TempDir& c, FakePlatform& os) {
       // The callback runs while the dialog is open and removes 1.spz before the playlists are
       // read, so only b.wav from 2.spz is played.
       os.dialog_answers.push_back({std::nullopt, 1, [&c] { std::remove((c / "1.spz").c_str()); }});
     }},
    {"the second playlist deleted while the first plays",
     {{"a.wav", kWav},
      {"b.wav", kWav},
      {"1.spz", "C:\\a.wav\r\nC:\\b.wav"},
      {"2.spz", "C:\\b.wav"}},
     {"C:\\1.spz", "C:\\2.spz"},
     {},
     {"C:\\a.wav", "C:\\b.wav", "C:\\a.wav", "C:\\b.wav"},
     0,
     {},
     {},
     [](TempDir& c, FakePlatform& os) {
       // This runs on each play and removes 2.spz during the first playlist's sounds, before the
       // second playlist is loaded.
       os.while_playing = [&c](const std::string&) { std::remove((c / "2.spz").c_str()); };
     }},
    {"the save dialog's folder deleted while it is open",
     {{"a.wav", kWav}, {"b.wav", kWav}, {"out/", ""}},
     {"C:\\a.wav", "C:\\b.wav"},
     {},
     {},
     1,
     {},
     {"out/list.spz", "out"},
     [](TempDir& c, FakePlatform& os) {
       // The chosen folder is removed before the answer returns, so the run must write neither the
       // list nor the folder, as the absent names require.
       os.dialog_answers.push_back(
           {"C:\\out\\list.spz", 1, [&c] { std::filesystem::remove_all(c / "out"); }});
     }},
    {"a playlist written in this run under a given playlist's name is read back",
     {{"a.wav", kWav}, {"b.wav", kWav}, {"p.spz", "C:\\missing.wav\r\n"}},
     {"C:\\a.wav", "C:\\b.wav", "C:\\p.spz"},
     {{"C:\\p.spz", 1, nullptr}},
     {"C:\\a.wav", "C:\\b.wav"},
     1,
     {{"p.spz", "C:\\a.wav\r\nC:\\b.wav\r\n"}}},
};

}  // namespace

// Each case gets a fresh session and temporary folder, so files and queued answers never carry
// over between cases.
TEST(PlayerRun, Runs) {
  for (const RunCase& run : kRuns) {
    SCOPED_TRACE(run.what);
    Session session;
    TempDir& c = session.c;
    FakePlatform& os = session.os;
    for (const auto& [name, bytes] : run.files) {
      // A trailing '/' marks a folder to create, such as "x.wav/", which tests that a folder is
      // dropped even when its name has a wave extension.
      if (name.back() == '/')
        c.MakeDir(name);
      else
        c.Write(name, bytes);
    }
    for (const auto& answer : run.answers) os.dialog_answers.push_back(answer);
    if (run.setup) run.setup(c, os);
    EXPECT_EQ(session.Start(run.params), 0);
    EXPECT_EQ(os.played, run.played);
    // The dialog count is compared exactly, so an extra or missing save dialog fails the case even
    // when the written files match.
    EXPECT_EQ(static_cast<int>(os.dialogs.size()), run.dialogs);
    EXPECT_TRUE(os.boxes.empty());
    for (const auto& [name, bytes] : run.written) EXPECT_EQ(c.Read(name), bytes) << name;
    for (const auto& name : run.absent) EXPECT_FALSE(c.Exists(name)) << name;
    EXPECT_EQ(os.calls.back(), "GetMessage -> timer");  // stopped through the timer
    // Exactly one timer in every case, started on the way to stopping.
    EXPECT_EQ(os.timers_started, 1);
  }
}

TEST(PlayerRun, TheSaveDialogsRequest) {
  Session session;
  session.c.Write("a.wav", kWav);
  session.Start({"C:\\a.wav", "C:\\a.wav"});
  ASSERT_EQ(session.os.dialogs.size(), 1u);
  const SaveFileRequest& r = session.os.dialogs[0];
  EXPECT_EQ(*r.title, std::string_view(texts::kSaveTitle));
  // The filter string ends with '|', and FilterPairs splits it into one display/pattern pair.
  EXPECT_EQ(FilterPairs(*r.filter),
            (std::vector<std::pair<std::string, std::string>>{
                {"\xd4\xe0\xe9\xeb\xfb \xf2\xe8\xec\xe1\xf0\xe0\xeb\xe0(*.spz) ", "*.spz"}}));
  EXPECT_EQ(r.file_name, "");
  // Because InitialFolder is set empty, the request carries no initial folder at all.
  EXPECT_FALSE(r.initial_folder);
  EXPECT_EQ(r.filter_index, 0);
  EXPECT_EQ(r.flags, 0x00A81806u);
}

// With no parameters the count check sends the run to the help box. After OK the service stops,
// and the stop path removes the legacy file. The call log must be exactly the box, the timer and
// its message.
TEST(PlayerRun, NoParametersShowTheHelpThenStopAndCleanUp) {
  {
    Session session;
    session.c.Write(kLegacy, "old data");
    EXPECT_EQ(session.Start({}), 0);
    ASSERT_EQ(session.os.boxes.size(), 1u);
    const auto& box = session.os.boxes[0];
    std::string_view help = *FindEmbeddedResource("STR1");
    // The box text is the resource without its trailing NUL.
    EXPECT_EQ(box.text, help.substr(0, help.size() - 1));
    EXPECT_EQ(box.caption, std::string_view(texts::kHelpCaption));
    EXPECT_EQ(box.style, 0u);
    EXPECT_FALSE(session.c.Exists(kLegacy));
    EXPECT_EQ(session.os.calls, (Names{"MessageBox " + std::string(texts::kHelpCaption),
                                       "SetTimer 1", "GetMessage -> timer"}));
  }
}

// A leading "/i" yields a box with its own caption, with nothing played and the legacy file left
// in place.
TEST(PlayerRun, TheNoteSwitchBuildsNoScheme) {
  Session session;
  session.c.Write(kLegacy, "old data");
  session.c.Write("a.wav", kWav);
  EXPECT_EQ(session.Start({"/i", "C:\\a.wav"}), 0);
  ASSERT_EQ(session.os.boxes.size(), 1u);
  EXPECT_EQ(session.os.boxes[0].caption, "VaDar Info");
  EXPECT_TRUE(session.os.played.empty());
  EXPECT_TRUE(session.c.Exists(kLegacy));
}

// The legacy file is removed only when it is an ordinary writable file. A read-only file and a
// folder with that name both remain, and no box is shown in any case.
TEST(PlayerRun, LegacyCleanUp) {
  const struct {
    const char* what;
    std::function<void(TempDir&)> make;
    bool remains;
  } cases[] = {
      {"absent", [](TempDir&) {}, false},
      {"present", [](TempDir& c) { c.Write(kLegacy, "x"); }, false},
      {"read-only",
       [](TempDir& c) {
         c.Write(kLegacy, "x");
         // Mode 0444 removes write permission, which is why this case expects the file to remain.
         chmod((c / kLegacy).c_str(), 0444);
       },
       true},
      {"a folder", [](TempDir& c) { c.MakeDir(kLegacy); }, true},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.what);
    Session session;
    cs.make(session.c);
    // The parameter names a missing file, so nothing plays and the run reaches the stop path with
    // no dialog.
    EXPECT_EQ(session.Start({"C:\\nothing.wav"}), 0);
    EXPECT_EQ(session.c.Exists(kLegacy), cs.remains);
    EXPECT_TRUE(session.os.boxes.empty());
  }
}
