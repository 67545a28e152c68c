/*
 * Gives tests a temporary folder that is deleted with its object, ways to write and read a file's
 * exact bytes, and a textual picture of a folder tree. Snapshot walks the tree and has Describe
 * turn each entry into one string holding its type and, where they apply, its permissions,
 * contents or link target. A test can take one snapshot before an action and one after, and
 * compare the two maps with ==.
 */
#include "scratch_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

namespace nonagrid::test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  std::string pattern = ::testing::TempDir() + "nonagrid-puzzle-file-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  // mkdtemp writes the chosen name over the X's, so it needs a writable copy that ends in a NUL.
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = buffer.data();
  ::chmod(path_.c_str(), 0755);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // Gives the owner write access back everywhere, so that removal works for a non-root user.
  for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
    if (entry.is_directory(ignored)) {
      // The walk enters a folder only on its next step, so the rights added here already let it go
      // in.
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  fs::remove_all(path_, ignored);
}

std::string ScratchFolder::Path(std::string_view name) const {
  return path_ + "/" + std::string(name);
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings out a write error that the stream's destructor would swallow.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

std::string ModeText(fs::perms permissions) {
  // The text is decimal, so 0644 appears as 420, and the mask drops the set-id and sticky bits.
  return std::to_string(static_cast<unsigned>(permissions) & 0777u);
}

std::string Describe(const fs::directory_entry& entry) {
  // symlink_status looks at the entry itself, so a link is described by its target path and not by
  // the file behind it.
  const fs::file_status status = entry.symlink_status();
  switch (status.type()) {
    case fs::file_type::regular:
      return "file mode " + ModeText(status.permissions()) + ": " +
             ReadBytes(entry.path().string());
    case fs::file_type::directory:
      return "folder mode " + ModeText(status.permissions());
    case fs::file_type::symlink:
      return "link to " + fs::read_symlink(entry.path()).string();
    case fs::file_type::fifo:
      return "fifo";
    default:
      return "other";
  }
}

}  // namespace

std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    entries[fs::relative(entry.path(), folder).string()] = Describe(entry);
  }
  return entries;
}

}  // namespace nonagrid::test
