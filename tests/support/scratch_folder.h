// A private folder for one test, and small helpers to look at files byte for byte.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace nonagrid::test {

// A fresh folder of its own under the test temporary directory, safe when tests run in
// parallel, removed with all it holds when the object goes. Its mode is 0755, so that a
// test may look into it as an ordinary user.
class TScratchFolder {
 public:
  TScratchFolder();
  ~TScratchFolder();
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  // The path of name inside the folder; name may contain slashes.
  std::string Path(std::string_view name) const;
  // Creates the file name inside the folder with exactly these bytes; returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const;

 private:
  std::string path_;
};

// Creates or replaces the file at path with exactly these bytes.
void WriteBytes(const std::string& path, std::string_view bytes);
// The whole file at path; empty if it cannot be read.
std::string ReadBytes(const std::string& path);

// Every entry below folder, keyed by its path relative to folder, with a description that
// changes whenever the entry does: its type, and the bytes of a regular file or the target
// of a symbolic link. Two equal snapshots mean nothing was added, removed or changed.
std::map<std::string, std::string> Snapshot(const std::string& folder);

}  // namespace nonagrid::test
