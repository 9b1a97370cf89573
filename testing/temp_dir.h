// A temporary folder for tests with real files, removed with everything in it.
#ifndef TIMBRAL_TESTING_TEMP_DIR_H_
#define TIMBRAL_TESTING_TEMP_DIR_H_

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Creates a uniquely named folder under the system temporary directory on construction and deletes
// it with all its contents on destruction. Every helper builds its path through operator/, which
// joins the folder and a relative path with a slash. Copying is deleted, so a single object owns
// the folder and removes it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "timbral-XXXXXX").string();
    // mkdtemp fills in the XXXXXX suffix in place, which is why it is given the string's writable
    // buffer.
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    // Owner permissions are added back to the folder first so that remove_all can enter it after a
    // test changed them. Errors go to ignored instead of being thrown.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

  // Writes a file (and its folders) under the temporary folder.
  void Write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::path p = *this / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  void MakeDir(const std::string& relative) const {
    std::filesystem::create_directories(*this / relative);
  }
  bool Exists(const std::string& relative) const {
    // symlink_status does not follow links, so a dangling link still counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(*this / relative));
  }
  std::string Read(const std::string& relative) const { return ReadFile(*this / relative); }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::string path_;
};

#endif  // TIMBRAL_TESTING_TEMP_DIR_H_
