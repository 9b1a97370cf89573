/*
 * Tests name resolution on a temporary tree holding mixed-case Latin and Cyrillic names and two
 * entries that differ only in case, with drive D mapped to the tree's root and every other drive
 * unmapped.
 */
#include "platform/linux/name_resolver.h"

#include <gtest/gtest.h>

#include "testing/temp_dir.h"

class NameResolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("Music/Old Songs/Track.wav", "x");
    dir.Write("Музыка/Ёлка.wav", "x");  // UTF-8 on disk
    dir.Write("exact/a.wav", "x");
    dir.Write("exact/A.wav", "x");
  }
  TempDir dir;
  // Only D maps to a folder, so any C: path must resolve to none.
  NameResolver resolver{[this](char drive) -> std::optional<std::string> {
    if (drive == 'D') return dir.path();
    return std::nullopt;
  }};
};

TEST_F(NameResolverTest, LinuxPathsMatchWithoutRegardToCase) {
  EXPECT_EQ(resolver.Resolve(dir / "music/old songs/track.wav"), dir / "Music/Old Songs/Track.wav");
  EXPECT_EQ(resolver.Resolve(dir / "MUSIC/OLD SONGS/TRACK.WAV"), dir / "Music/Old Songs/Track.wav");
  EXPECT_EQ(resolver.Resolve(dir / "Music/Old Songs/Track.wav"), dir / "Music/Old Songs/Track.wav");
}

TEST_F(NameResolverTest, AnExactMatchWins) {
  // Both names exist as given, so each is returned by the exact-name check rather than by the
  // other's lowered form.
  EXPECT_EQ(resolver.Resolve(dir / "exact/A.wav"), dir / "exact/A.wav");
  EXPECT_EQ(resolver.Resolve(dir / "exact/a.wav"), dir / "exact/a.wav");
}

TEST_F(NameResolverTest, TheProgramsLowerCasedCopyOfAUtf8NameFindsIt) {
  // The program lower-cases a parameter byte by byte with its own table.
  std::string given = dir / "Музыка/Ёлка.wav";
  std::string lowered = given;
  for (char& ch : lowered) {
    auto b = static_cast<unsigned char>(ch);
    // Bytes of the UTF-8 name change too, so the copy need not be valid UTF-8; for a Linux path
    // the resolver lowers both the component and the listed names with cp1251's lowering and no
    // conversion, which is what lets them meet.
    if ((b >= 65 && b <= 90) || (b >= 192 && b <= 223)) ch = static_cast<char>(b + 32);
  }
  // Guards that the loop changed at least one byte; otherwise the exact name alone would find the
  // file.
  ASSERT_NE(lowered, given);
  EXPECT_EQ(resolver.Resolve(lowered), given);
}

TEST_F(NameResolverTest, MissingPartsAreKeptAsGiven) {
  // MUSIC resolves to Music, while the missing New.spz keeps its case as given.
  EXPECT_EQ(resolver.Resolve(dir / "MUSIC/New.spz"), dir / "Music/New.spz");
  EXPECT_EQ(resolver.Resolve(dir / "nothing/here"), dir / "nothing/here");
  EXPECT_FALSE(resolver.Resolve(""));
}

TEST_F(NameResolverTest, DrivePathsGoOnlyThroughTheirMapping) {
  // "D:\МУЗЫКА\ЁЛКА.WAV" in Windows-1251.
  EXPECT_EQ(resolver.Resolve("D:\\\xcc\xd3\xc7\xdb\xca\xc0\\\xa8\xcb\xca\xc0.WAV"),
            dir / "Музыка/Ёлка.wav");
  EXPECT_EQ(resolver.Resolve("d:\\music\\OLD SONGS\\track.wav"), dir / "Music/Old Songs/Track.wav");
  EXPECT_EQ(resolver.Resolve("D:Music\\Old Songs\\Track.wav"), dir / "Music/Old Songs/Track.wav");
  EXPECT_FALSE(resolver.Resolve("C:\\Music\\x.wav"));
  // "C:" has no separator, so it is read as a drive with an empty leaf; the unmapped drive gives
  // none.
  EXPECT_FALSE(resolver.Resolve("C:"));
}

TEST_F(NameResolverTest, AForgottenFolderIsListedAgain) {
  // NEW.wav does not exist yet, so it is kept as given.
  EXPECT_EQ(resolver.Resolve(dir / "music/NEW.wav"), dir / "Music/NEW.wav");
  dir.Write("Music/new.wav", "x");
  resolver.Forget(dir / "Music");
  // Without Forget the cached listing of Music would still lack new.wav and NEW.wav would stay as
  // given.
  EXPECT_EQ(resolver.Resolve(dir / "music/NEW.wav"), dir / "Music/new.wav");
}
