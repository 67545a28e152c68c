// QSaveFile is not used here: it takes only a path and follows links itself, in user space,
// where the kernel's link checks never apply and a link swapped in meanwhile redirects it.
//
// The name is resolved once into a held folder (save_target.h); the new contents are written
// into a new file of that folder, synced, and renamed over the name there, all relative to
// the held folder, so the folder checked is the folder written.
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "puzzle_file/replace_file.h"
#include "puzzle_file/save_target.h"
#include "puzzle_file/scoped_fd.h"

namespace nonagrid {
namespace {

constexpr int kNameAttempts = 100;

std::string RandomTemporaryName() {
  std::random_device random;
  const std::uint64_t number = (std::uint64_t{random()} << 32) ^ random();
  std::array<char, 16> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number, 16).ptr;
  return ".nonagrid-save-" + std::string(digits.data(), end);
}

// Tries fresh temporary names until claim takes one (false with errno EEXIST: taken
// already); the name claimed, or empty.
std::string ClaimTemporaryName(const std::function<bool(const std::string&)>& claim) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = RandomTemporaryName();
    if (claim(name)) return name;
    if (errno != EEXIST) break;
  }
  return {};
}

// The new contents, in a file of the held folder that takes the target's name only once it
// is complete, and is removed if it never does. It is unnamed (O_TMPFILE) where the file
// system allows, so that nothing is left behind even if the process is killed meanwhile.
class TNewFile {
 public:
  explicit TNewFile(int folder)
      : folder_(folder), file_(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)) {
    if (file_.get() < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) CreateNamed();
  }
  ~TNewFile() {
    if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
  }
  TNewFile(const TNewFile&) = delete;
  TNewFile& operator=(const TNewFile&) = delete;

  int fd() const { return file_.get(); }

  // Renames the file over target, whatever is there now: a link swapped in is replaced,
  // not followed.
  bool Replace(const std::string& target) {
    if (name_.empty() && !Link()) return false;
    if (::renameat(folder_, name_.c_str(), folder_, target.c_str()) != 0) return false;
    name_.clear();
    return true;
  }

 private:
  void CreateNamed() {
    name_ = ClaimTemporaryName([this](const std::string& name) {
      file_ = TScopedFd(::openat(folder_, name.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
      return file_.get() >= 0;
    });
  }

  // linkat takes an unnamed file's own descriptor only with CAP_DAC_READ_SEARCH; its entry
  // in /proc stands for it.
  bool Link() {
    const std::string self = "/proc/self/fd/" + std::to_string(file_.get());
    name_ = ClaimTemporaryName([&](const std::string& name) {
      return ::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    });
    return !name_.empty();
  }

  int folder_;
  TScopedFd file_;
  std::string name_;  // while the file has a name of its own in the folder
};

bool WriteAll(int fd, const std::string& contents) {
  std::string::size_type done = 0;
  while (done < contents.size()) {
    const ssize_t count = ::write(fd, contents.data() + done, contents.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    done += static_cast<std::string::size_type>(count);
  }
  return true;
}

// As QSaveFile does: a file this user may not write is not replaced, though the folder
// would allow it.
bool MayReplace(const TSaveTarget& target) {
  return !target.exists || ::faccessat(target.folder.get(), target.name.c_str(), W_OK,
                                       AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& contents) {
  const std::optional<TSaveTarget> target = FindSaveTarget(path);
  if (!target || !MayReplace(*target)) return false;
  TNewFile file(target->folder.get());
  return file.fd() >= 0 && WriteAll(file.fd(), contents) &&
         (!target->exists || ::fchmod(file.fd(), target->mode) == 0) && ::fsync(file.fd()) == 0 &&
         file.Replace(target->name);
}

}  // namespace nonagrid
