/*
 * Gives a test a folder that lives as long as its object, and reads or writes files as raw bytes.
 * The constructor makes the folder under a random name and the destructor opens up its subfolders
 * before removing them. Snapshot walks a tree and turns each entry into text, so that two states
 * of a folder can be compared as maps.
 */
#include "tests/support/scratch_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include <gtest/gtest.h>

namespace nonagrid::test {

namespace fs = std::filesystem;

namespace {

// A random name; create_directory refuses one that is already taken, by another test or
// another process, and then the next is tried.
fs::path NewFolderPath() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path path = fs::path(::testing::TempDir()) /
                          ("nonagrid-test-" + std::to_string(random()) + std::to_string(random()));
    // False means the name is taken and another is tried; other failures, such as a missing parent
    // folder, throw at once.
    if (fs::create_directory(path)) return path;
  }
  throw std::runtime_error("cannot create a scratch folder");
}

}  // namespace

TScratchFolder::TScratchFolder() : path_(NewFolderPath().string()) {
  // Replaces the mode that the umask left: under umask 077 the new folder would be 0700 and closed
  // to other users.
  fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
}

TScratchFolder::~TScratchFolder() {
  std::error_code ignored;
  // Gives the owner write access back everywhere, so that removal works for a non-root user.
  for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
    if (entry.is_directory(ignored)) {
      // The iterator yields a folder before it descends into it, so the rights must be added here,
      // inside the loop. Files need no such step, since removing one takes write access to its
      // folder.
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  fs::remove_all(path_, ignored);
}

std::string TScratchFolder::Path(std::string_view name) const {
  return path_ + "/" + std::string(name);
}

// A folder named within name must already exist, as opening the file creates none; the failure
// then comes as the exception of WriteBytes.
std::string TScratchFolder::Write(std::string_view name, std::string_view bytes) const {
  std::string path = Path(name);
  WriteBytes(path, bytes);
  return path;
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed write may show only once the buffer is flushed. A failed open is caught here too,
  // because the stream keeps its error state.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Stream buffer iterators skip no white space. An unopened file yields nothing, so a missing
  // file and an empty one read alike.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

std::string ModeText(fs::perms permissions) {
  // The number is decimal, which is enough for comparing: 0755 gives "493" and 0644 gives "420".
  // Bits above 0777, such as setuid, are left out.
  return std::to_string(static_cast<unsigned>(permissions) & 0777u);
}

std::string Describe(const fs::directory_entry& entry) {
  // Looks at the link itself, so a link that leads nowhere is still described by its target.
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
    // fs::relative would follow a link, and key it by what it leads to.
    entries[entry.path().lexically_relative(folder).string()] = Describe(entry);
  }
  return entries;
}

}  // namespace nonagrid::test
