/*
 * Tests PosixFileSystem in a temporary folder with the drive lookup left to the environment:
 * attributes, whole-file writes through OpenExclusive and WriteWhole, flock sharing between
 * handles, refusal of special files, sizes past 32 bits, a write cut short by a file size limit,
 * deletion and moving to the desktop trash.
 */
#include "platform/linux/posix_file_system.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "testing/temp_dir.h"

class PosixFileSystemTest : public ::testing::Test {
 protected:
  TempDir dir;
  PosixFileSystem files;

  // Reads through a shared handle and cuts the buffer to the count Read returns; "<cannot open>"
  // makes a failed open show up in the comparison.
  std::string ReadAll(const std::string& name) {
    FileHandle h = files.OpenShared(name);
    if (h == kInvalidFile) return "<cannot open>";
    std::string bytes(*files.Size(h), '\0');
    bytes.resize(static_cast<size_t>(files.Read(h, bytes.data(), bytes.size())));
    files.Close(h);
    return bytes;
  }
  // Opens exclusively, writes the whole content and closes, the sequence a save goes through.
  bool Write(const std::string& name, const std::string& bytes) {
    FileHandle h = files.OpenExclusive(name);
    if (h == kInvalidFile) return false;
    bool ok = files.WriteWhole(h, bytes);
    files.Close(h);
    return ok;
  }
};

TEST_F(PosixFileSystemTest, Attributes) {
  dir.Write("file", "x");
  dir.Write(".hidden", "x");
  dir.Write("ro", "x");
  chmod((dir / "ro").c_str(), 0444);
  dir.MakeDir("folder");
  // "FILE" reaches "file" only through resolution without regard to case.
  EXPECT_EQ(files.GetAttributes(dir / "FILE"), kFileAttributeNormal);
  EXPECT_EQ(files.GetAttributes(dir / ".hidden"), kFileAttributeHidden);
  // 0444 has no write bit, so the file counts as read-only even when the tests run as root.
  EXPECT_EQ(files.GetAttributes(dir / "ro"), kFileAttributeReadOnly);
  EXPECT_EQ(files.GetAttributes(dir / "folder"), kFileAttributeDirectory);
  EXPECT_EQ(files.GetAttributes(dir / "none"), kInvalidFileAttributes);
  // An empty name resolves to none, so no stat is made.
  EXPECT_EQ(files.GetAttributes(""), kInvalidFileAttributes);
}

TEST_F(PosixFileSystemTest, WriteReplacesTheWholeContentAndKeepsPermissions) {
  dir.Write("list.spz", "a long old content\r\n");
  chmod((dir / "list.spz").c_str(), 0640);
  // The new content is shorter than the old, so a leftover tail of the old text would show in the
  // comparison below.
  ASSERT_TRUE(Write(dir / "LIST.SPZ", "new\r\n"));
  EXPECT_EQ(dir.Read("list.spz"), "new\r\n");
  struct stat st;
  stat((dir / "list.spz").c_str(), &st);
  // 0640 must survive because the temporary is given the old file's mode before the rename.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // A missing name takes the O_CREAT|O_EXCL path, and empty content still leaves an empty file.
  ASSERT_TRUE(Write(dir / "created.spz", ""));
  EXPECT_TRUE(dir.Exists("created.spz"));
  EXPECT_EQ(dir.Read("created.spz"), "");
}

TEST_F(PosixFileSystemTest, WriteThroughASymbolicLinkReplacesItsTarget) {
  dir.Write("real.spz", "old");
  ASSERT_EQ(symlink((dir / "real.spz").c_str(), (dir / "link.spz").c_str()), 0);
  ASSERT_TRUE(Write(dir / "link.spz", "new"));
  EXPECT_EQ(dir.Read("real.spz"), "new");
  struct stat st;
  lstat((dir / "link.spz").c_str(), &st);
  // The rename replaced the link's target, so the link itself stays a link.
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(PosixFileSystemTest, WhatCannotBeOpenedForWriting) {
  dir.Write("ro.spz", "old");
  chmod((dir / "ro.spz").c_str(), 0444);
  dir.MakeDir("folder.spz");
  EXPECT_FALSE(Write(dir / "ro.spz", "new"));
  EXPECT_FALSE(Write(dir / "folder.spz", "new"));
  // The folder does not exist, so the exclusive create fails.
  EXPECT_FALSE(Write(dir / "missing/x.spz", "new"));
  EXPECT_FALSE(Write("", "new"));
  EXPECT_EQ(dir.Read("ro.spz"), "old");
}

TEST_F(PosixFileSystemTest, SharingModesHoldBetweenOpeners) {
  dir.Write("p.spz", "x");
  FileHandle reader = files.OpenShared(dir / "p.spz");
  ASSERT_NE(reader, kInvalidFile);
  FileHandle second_reader = files.OpenShared(dir / "p.spz");
  EXPECT_NE(second_reader, kInvalidFile);
  // Each OpenShared opens the file anew, so even within one process the exclusive lock conflicts
  // with the two shared ones.
  EXPECT_EQ(files.OpenExclusive(dir / "p.spz"), kInvalidFile);
  files.Close(reader);
  files.Close(second_reader);
  FileHandle writer = files.OpenExclusive(dir / "p.spz");
  ASSERT_NE(writer, kInvalidFile);
  // A held exclusive lock also keeps readers out.
  EXPECT_EQ(files.OpenShared(dir / "p.spz"), kInvalidFile);
  EXPECT_EQ(files.OpenExclusive(dir / "p.spz"), kInvalidFile);
  files.Close(writer);
}

TEST_F(PosixFileSystemTest, SpecialFilesAreNeverOpened) {
  // Opening this FIFO for reading would block with no writer, unless the file system refuses it
  // before open.
  ASSERT_EQ(mkfifo((dir / "fifo.spz").c_str(), 0644), 0);
  int s = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string socket_path = dir / "sock.spz";
  socket_path.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // /dev/zero is a character device whose reads never reach an end.
  for (std::string name : {dir / "fifo.spz", socket_path, std::string("/dev/zero")}) {
    EXPECT_EQ(files.OpenShared(name), kInvalidFile) << name;
    EXPECT_EQ(files.OpenExclusive(name), kInvalidFile) << name;
  }
  close(s);
}

TEST_F(PosixFileSystemTest, SizeIsTheFullSize) {
  std::string path = dir / "big.spz";
  dir.Write("big.spz", "");
  // (5 << 30) + 7 is 5368709127 bytes, past 2^32 = 4294967296, so a size kept in 32 bits would
  // come out wrong; truncate makes the file sparse.
  ASSERT_EQ(truncate(path.c_str(), (int64_t{5} << 30) + 7), 0);
  FileHandle h = files.OpenShared(path);
  ASSERT_NE(h, kInvalidFile);
  EXPECT_EQ(*files.Size(h), (uint64_t{5} << 30) + 7);
  files.Close(h);
}

TEST_F(PosixFileSystemTest, AWriteThatFailsPartWayLeavesTheOldFileComplete) {
  const std::string old(4096, 'o');
  dir.Write("list.spz", old);
  // Forking keeps the file size limit to the child process.
  pid_t child = fork();
  if (child == 0) {
    // The file size limit makes the write of the new text fail half-way.
    signal(SIGXFSZ, SIG_IGN);
    // 1000 bytes: the old 4096-byte file is only opened, never written, while the 5000-byte
    // temporary stops at 1000.
    rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    PosixFileSystem child_files;
    FileHandle h = child_files.OpenExclusive(dir / "list.spz");
    bool wrote = h != kInvalidFile && child_files.WriteWhole(h, std::string(5000, 'n'));
    // 0 means the write failed as expected, 1 that it succeeded, 2 that the open failed; _exit
    // skips the exit handlers the child inherited.
    _exit(h == kInvalidFile ? 2 : wrote ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have failed";
  EXPECT_EQ(dir.Read("list.spz"), old);
  // A temporary left behind would show up as a second entry.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename(), "list.spz") << "no temporary file is left";
}

TEST_F(PosixFileSystemTest, DeleteRemovesFilesButNotReadOnlyFilesOrFolders) {
  dir.Write("a", "x");
  dir.Write("ro", "x");
  chmod((dir / "ro").c_str(), 0444);
  dir.MakeDir("folder");
  // "A" finds "a" through resolution without regard to case.
  EXPECT_TRUE(files.Delete(dir / "A"));
  EXPECT_FALSE(dir.Exists("a"));
  EXPECT_FALSE(files.Delete(dir / "ro"));
  EXPECT_FALSE(files.Delete(dir / "folder"));
  EXPECT_TRUE(dir.Exists("ro"));
  EXPECT_TRUE(dir.Exists("folder"));
}

TEST_F(PosixFileSystemTest, RecycleMovesFilesToTheDesktopTrash) {
  TempDir data_home;
  // XDG_DATA_HOME sends the trash into a temporary folder; the variable is removed again after the
  // call.
  setenv("XDG_DATA_HOME", data_home.path().c_str(), 1);
  dir.Write("one.wav", "1");
  dir.Write("two.wav", "2");
  std::string list = dir / "one.wav";
  list += '\0';
  list += dir / "TWO.wav";
  list += '\0';
  // The extra NUL makes an empty name, which ends the list.
  list += '\0';
  EXPECT_TRUE(files.Recycle(list, "Delete ... to Recycle bin"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_FALSE(dir.Exists("one.wav"));
  EXPECT_FALSE(dir.Exists("two.wav"));
  // The trash keeps each file under files/ and a matching .trashinfo record under info/.
  EXPECT_EQ(data_home.Read("Trash/files/one.wav"), "1");
  EXPECT_EQ(data_home.Read("Trash/files/two.wav"), "2");
  EXPECT_TRUE(data_home.Exists("Trash/info/one.wav.trashinfo"));
}
