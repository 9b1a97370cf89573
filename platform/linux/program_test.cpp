// The built Linux program run as a process: what it plays and how it meets
// strange input. Sounds go to ALSA's file device, so what reaches the output
// can be compared with libsndfile's own decoding.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sndfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <random>
#include <thread>

#include "testing/temp_dir.h"
#include "testing/waves.h"

namespace {

// What one run of the program left: how it ended and everything it wrote to standard error.
struct Outcome {
  int exit_code = -1;  // -1: killed at the deadline or by a signal
  std::string err;
};

// Runs the program in folder with the given parameters; no display.
Outcome RunProgram(const std::string& folder, const std::vector<std::string>& params,
                   const std::string& device, int deadline_seconds = 20) {
  // Standard error goes to a file in the run's folder so it can be read after the child ends.
  std::string err_path = folder + "/.stderr";
  pid_t child = fork();
  if (child == 0) {
    // The working directory lets relative parameters such as "LIST.spz" resolve in the test
    // folder; 127 marks a child that failed before running the program.
    if (chdir(folder.c_str()) != 0) _exit(127);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(err, 2);
    int null = open("/dev/null", O_RDWR);
    dup2(null, 1);
    // Without DISPLAY and WAYLAND_DISPLAY the program has no display, so dialogs cannot wait for a
    // user.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("TIMBRAL_AUDIO_DEVICE", device.c_str(), 1);
    // The first argument is the program's own path from TIMBRAL_PROGRAM, followed by the
    // parameters and the terminating null.
    std::vector<char*> argv{const_cast<char*>(TIMBRAL_PROGRAM)};
    for (const std::string& p : params) argv.push_back(const_cast<char*>(p.c_str()));
    argv.push_back(nullptr);
    execv(TIMBRAL_PROGRAM, argv.data());
    _exit(127);
  }
  Outcome outcome;
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(deadline_seconds);
  int status = 0;
  // WNOHANG polling every 5 ms lets the deadline, 20 seconds by default, be enforced.
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      // SIGKILL then a blocking wait reaps the child; exit_code stays -1 and the marker follows
      // whatever it wrote.
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      outcome.err = TempDir::ReadFile(err_path) + "[killed at the deadline]";
      return outcome;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A child ended by a signal is not WIFEXITED, so exit_code keeps -1.
  if (WIFEXITED(status)) outcome.exit_code = WEXITSTATUS(status);
  outcome.err = TempDir::ReadFile(err_path);
  return outcome;
}

class ProgramTest : public ::testing::Test {
 protected:
  // ALSA's file device writes the raw samples to out.raw; the path is quoted inside the device
  // string.
  std::string Device() const { return "file:'" + (dir / "out.raw") + "',raw"; }
  TempDir dir;
};

}  // namespace

TEST_F(ProgramTest, OneWaveFileReachesTheOutput) {
  ASSERT_TRUE(WriteWave(dir / "Song.wav", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 2, 22050, 4000, 440));
  Outcome o = RunProgram(dir.path(), {dir / "Song.wav"}, Device());
  EXPECT_EQ(o.exit_code, 0) << o.err;
  // Captured reads the samples that reached out.raw and Decode the wave's own samples, so both are
  // compared sample by sample.
  EXPECT_EQ(Captured(dir / "out.raw"), Decode(dir / "Song.wav"));
}

TEST_F(ProgramTest, ThePlaylistsSoundsReachTheOutputInOrder) {
  dir.MakeDir("Music");
  ASSERT_TRUE(
      WriteWave(dir / "Music/a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, 3000, 440));
  ASSERT_TRUE(WriteWave(dir / "Music/b.wav", SF_FORMAT_WAV | SF_FORMAT_ULAW, 1, 44100, 2000, 880));
  // Lines end in CRLF; the missing file and the empty line add nothing, so b's samples are
  // followed directly by a's.
  dir.Write("list.spz",
            dir / "Music/b.wav\r\n" + dir / "Music/missing.wav\r\n\r\n" + dir / "Music/a.wav\r\n");
  // "LIST.spz" differs in case from list.spz and is relative to the working directory RunProgram
  // sets.
  Outcome o = RunProgram(dir.path(), {"LIST.spz"}, Device());
  EXPECT_EQ(o.exit_code, 0) << o.err;
  std::vector<float> expected = Decode(dir / "Music/b.wav");
  std::vector<float> a = Decode(dir / "Music/a.wav");
  expected.insert(expected.end(), a.begin(), a.end());
  EXPECT_EQ(Captured(dir / "out.raw"), expected);
}

TEST_F(ProgramTest, StrangeInputEndsNormally) {
  ASSERT_TRUE(WriteWave(dir / "good.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 800, 440));
  std::string good = dir.Read("good.wav");
  // The fixed seed 7 makes the noise the same on every run.
  std::mt19937 random(7);
  std::string noise(3000, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  // Each variant is good.wav with only the replaced bytes changed, so all its other bytes, samples
  // included, stay as in good.wav.
  std::string zero_channels = good;
  zero_channels.replace(22, 2, std::string(2, '\0'));
  std::string past_end = good;
  past_end.replace(40, 4, "\xff\xff\xff\x7f");  // a data size far past the end
  std::string zero_rate = good;
  zero_rate.replace(24, 4, std::string(4, '\0'));
  std::string giga_rate = good;
  // The explicit length keeps every byte even though one of them is NUL.
  giga_rate.replace(24, 4, std::string("\x00\xca\x9a\x3b", 4));
  const std::pair<const char*, std::string> waves[] = {
      {"noise.wav", noise},
      {"truncated.wav", good.substr(0, 30)},
      {"zero-channels.wav", zero_channels},
      {"past-end.wav", past_end},
      {"zero-rate.wav", zero_rate},
      {"giga-rate.wav", giga_rate},
      {"text.wav", "hello\n"},
  };
  std::string playlist;
  for (const auto& [name, bytes] : waves) {
    dir.Write(name, bytes);
    playlist += dir / name + "\r\n";
  }
  // A FIFO and a socket next to the regular files must be skipped, not opened.
  ASSERT_EQ(mkfifo((dir / "fifo.wav").c_str(), 0644), 0);
  int s = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  (dir / "socket.wav").copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  playlist += dir / "fifo.wav\r\n/dev/zero\r\n" + dir / "socket.wav\r\n";
  // 10 << 20 is 10485760 bytes on a single line.
  playlist += std::string(10 << 20, 'x') + "\r\n";  // a 10 MB line
  playlist += std::string("\xff\xfe\x80 not UTF-8\nlone LF\rlone CR\r\n", 30);
  playlist += dir / "good.wav\r\n";
  // The length 14 is needed because the literal starts with NUL: 1 + 11 bytes of text + 2 for
  // CRLF.
  playlist += std::string("\0after a NUL\r\n", 14);
  dir.Write("strange.spz", playlist);
  // fifo.spz and the sparse 5 GiB huge.spz are given as playlists themselves.
  ASSERT_EQ(mkfifo((dir / "fifo.spz").c_str(), 0644), 0);
  dir.Write("huge.spz", "");
  ASSERT_EQ(truncate((dir / "huge.spz").c_str(), int64_t{5} << 30), 0);  // sparse

  Outcome o = RunProgram(dir.path(), {"strange.spz", "fifo.spz", "huge.spz", "x.wav"}, Device());
  // The socket is closed only after the program has finished with the folder.
  close(s);
  EXPECT_EQ(o.exit_code, 0) << o.err;
  // What can be played is: the wave whose data size runs past the end plays
  // the samples it has, then the good one. The two playlists that cannot be
  // read leave the list as it was, so it is played three times in all.
  std::vector<float> one = Decode(dir / "good.wav");
  std::vector<float> expected;
  // Each pass gives good.wav's samples twice, once from past-end.wav and once from good.wav, so 2
  // × 3 = 6 copies.
  for (int i = 0; i < 6; ++i) expected.insert(expected.end(), one.begin(), one.end());
  EXPECT_EQ(Captured(dir / "out.raw"), expected);
  // The program names the unreadable wave on standard error.
  EXPECT_NE(o.err.find("noise.wav"), std::string::npos) << o.err;
}

TEST_F(ProgramTest, NoAudioDeviceGivesOneLineAndANormalEnd) {
  ASSERT_TRUE(WriteWave(dir / "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 800, 440));
  dir.Write("p.spz", dir / "a.wav\r\n" + dir / "a.wav\r\n");
  // "no_such_device" is given as the audio device, so the two sounds find no output.
  Outcome o = RunProgram(dir.path(), {"p.spz"}, "no_such_device");
  EXPECT_EQ(o.exit_code, 0);
  // Exactly one newline: one report for the run, not one per sound of the two in the list.
  EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
}
