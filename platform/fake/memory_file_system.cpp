/*
 * Keeps files as nodes in a map under normalized path keys, with a second map from open handles to
 * the key and mode each holds. Opening checks the node's flags and the other open handles, and
 * Size, Read, WriteWhole and Close then act through the handle. Delete and Recycle record each
 * name asked for before trying it.
 */
#include "platform/fake/memory_file_system.h"

#include <algorithm>

#include "platform/cp1251.h"

std::string MemoryFileSystem::Key(const std::string& path) {
  // "C:/Music/" and "c:\music" both become "c:\music". Trailing separators are dropped unless the
  // separator is the whole key, so "\" stays.
  std::string key = cp1251::Lower(path);
  std::replace(key.begin(), key.end(), '/', '\\');
  while (key.size() > 1 && key.back() == '\\') key.pop_back();
  return key;
}

MemoryFileSystem::Node& MemoryFileSystem::AddFile(const std::string& path, const std::string& bytes,
                                                  uint32_t attributes) {
  // operator[] creates the node if needed, and assigning Node{} resets the flags and reported size
  // of an existing one.
  Node& node = nodes_[Key(path)];
  node = Node{};
  node.bytes = bytes;
  node.attributes = attributes;
  return node;
}

void MemoryFileSystem::AddDirectory(const std::string& path) {
  Node& node = nodes_[Key(path)];
  node = Node{};
  node.directory = true;
  node.attributes = kFileAttributeDirectory;
}

bool MemoryFileSystem::Exists(const std::string& path) const { return nodes_.count(Key(path)); }

std::string MemoryFileSystem::Contents(const std::string& path) const {
  auto it = nodes_.find(Key(path));
  return it == nodes_.end() ? std::string() : it->second.bytes;
}

void MemoryFileSystem::Remove(const std::string& path) { nodes_.erase(Key(path)); }

MemoryFileSystem::Node* MemoryFileSystem::Find(const std::string& path) {
  if (path.empty()) return nullptr;
  auto it = nodes_.find(Key(path));
  return it == nodes_.end() ? nullptr : &it->second;
}

bool MemoryFileSystem::ParentExists(const std::string& key) const {
  size_t slash = key.rfind('\\');
  if (slash == std::string::npos) return true;  // the current folder
  std::string parent = key.substr(0, slash);
  if (parent.size() == 2 && parent[1] == ':') return true;  // a drive's root
  auto it = nodes_.find(parent);
  return it != nodes_.end() && it->second.directory;
}

uint32_t MemoryFileSystem::GetAttributes(const std::string& path) {
  Node* node = Find(path);
  return node ? node->attributes : kInvalidFileAttributes;
}

FileHandle MemoryFileSystem::OpenShared(const std::string& path) {
  Node* node = Find(path);
  if (!node || node->directory || node->held_by_writer) return kInvalidFile;
  // A new reader fails while any handle opened for writing holds the same key; other readers do
  // not block it.
  for (auto& [handle, open] : open_)
    if (open.key == Key(path) && open.writer) return kInvalidFile;
  open_[next_handle_] = Open{Key(path), false};
  return next_handle_++;
}

FileHandle MemoryFileSystem::OpenExclusive(const std::string& path) {
  if (path.empty()) return kInvalidFile;
  std::string key = Key(path);
  Node* node = Find(path);
  if (node) {
    if (node->directory || (node->attributes & kFileAttributeReadOnly) || node->held_by_reader ||
        node->held_by_writer)
      return kInvalidFile;
    // Any open handle to the file, reader or writer, blocks a writer.
    for (auto& [handle, open] : open_)
      if (open.key == key) return kInvalidFile;
  } else {
    if (!ParentExists(key)) return kInvalidFile;
    // A new file's empty node exists from the open on, before any write, and it stays after Close.
    nodes_[key] = Node{};
  }
  open_[next_handle_] = Open{key, true};
  return next_handle_++;
}

std::optional<uint64_t> MemoryFileSystem::Size(FileHandle file) {
  auto it = open_.find(file);
  if (it == open_.end()) return std::nullopt;
  const Node& node = nodes_[it->second.key];
  return node.reported_size ? *node.reported_size : node.bytes.size();
}

int64_t MemoryFileSystem::Read(FileHandle file, char* buffer, uint64_t size) {
  auto it = open_.find(file);
  if (it == open_.end()) return -1;
  const std::string& bytes = nodes_[it->second.key].bytes;
  // Each read starts at the first byte, since no position is kept, so two reads of 4 from "abcdef"
  // both give "abcd".
  uint64_t n = std::min<uint64_t>(size, bytes.size());
  std::copy_n(bytes.data(), n, buffer);
  return static_cast<int64_t>(n);
}

bool MemoryFileSystem::WriteWhole(FileHandle file, std::string_view bytes) {
  auto it = open_.find(file);
  if (it == open_.end() || !it->second.writer || fail_writes) return false;
  nodes_[it->second.key].bytes.assign(bytes);
  return true;
}

void MemoryFileSystem::Close(FileHandle file) { open_.erase(file); }

bool MemoryFileSystem::Delete(const std::string& path) {
  deleted.push_back(path);
  Node* node = Find(path);
  if (!node || node->directory || (node->attributes & kFileAttributeReadOnly) ||
      node->held_by_reader || node->held_by_writer)
    return false;
  nodes_.erase(Key(path));
  return true;
}

bool MemoryFileSystem::Recycle(std::string_view names, const std::string&) {
  bool all = true;
  // names holds NUL-terminated names ending at an empty one: "a\0b\0\0" recycles a and b.
  for (size_t pos = 0; pos < names.size() && names[pos] != '\0';) {
    size_t end = names.find('\0', pos);
    std::string name(names.substr(pos, end - pos));
    recycled.push_back(name);
    Node* node = Find(name);
    // A missing, directory or read-only name makes the result false, but the remaining names are
    // still removed. The held flags do not block recycling.
    if (node && !node->directory && !(node->attributes & kFileAttributeReadOnly))
      nodes_.erase(Key(name));
    else
      all = false;
    pos = end + 1;
  }
  return all;
}
