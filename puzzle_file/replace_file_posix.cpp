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
#include <sys/resource.h>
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
// is complete, and is removed if it never does. Unnamed (O_TMPFILE) where the file system
// allows, so that nothing is left behind even if the process is killed meanwhile; otherwise,
// or when asked, under a temporary name of its own.
class TNewFile {
 public:
  enum TKind { kUnnamedWherePossible, kNamed };

  TNewFile(int folder, TKind kind) : folder_(folder) {
    if (kind == kUnnamedWherePossible) {
      file_ = TScopedFd(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    }
    // File systems without unnamed files say so in several ways (EOPNOTSUPP, EISDIR,
    // EINVAL); one that refuses files altogether refuses the named one as well.
    if (file_.get() < 0) CreateNamed();
  }
  ~TNewFile() {
    if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
  }
  TNewFile(const TNewFile&) = delete;
  TNewFile& operator=(const TNewFile&) = delete;

  int fd() const { return file_.get(); }
  // An unnamed file that could not be given a name to rename, with everything else fine.
  bool unnameable() const { return unnameable_; }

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
  // in /proc stands for it, where /proc is mounted.
  bool Link() {
    const std::string self = "/proc/self/fd/" + std::to_string(file_.get());
    name_ = ClaimTemporaryName([&](const std::string& name) {
      return ::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    });
    unnameable_ = name_.empty();
    return !unnameable_;
  }

  int folder_;
  TScopedFd file_;
  std::string name_;  // while the file has a name of its own in the folder
  bool unnameable_ = false;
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

// Writing past the file size limit raises SIGXFSZ, which ends a process that does not
// ignore it, the window and its grid with it: contents the limit would cut short are
// refused before anything is written.
bool WithinFileSizeLimit(std::string::size_type size) {
  rlimit limit{};
  return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
         size <= limit.rlim_cur;
}

bool WriteAndReplace(const TSaveTarget& target, const std::string& contents, TNewFile& file) {
  return file.fd() >= 0 && WriteAll(file.fd(), contents) &&
         (!target.exists || ::fchmod(file.fd(), target.mode) == 0) && ::fsync(file.fd()) == 0 &&
         file.Replace(target.name);
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& contents) {
  const std::optional<TSaveTarget> target = FindSaveTarget(path);
  if (!target || !MayReplace(*target) || !WithinFileSizeLimit(contents.size())) return false;
  TNewFile unnamed(target->folder.get(), TNewFile::kUnnamedWherePossible);
  if (WriteAndReplace(*target, contents, unnamed)) return true;
  if (!unnamed.unnameable()) return false;
  TNewFile named(target->folder.get(), TNewFile::kNamed);
  return WriteAndReplace(*target, contents, named);
}

TSaveName LookUpSaveName(const std::string& path) {
  const std::optional<TSaveTarget> target = FindSaveTarget(path);
  if (!target) return TSaveName::kRefused;
  return target->exists || target->linked ? TSaveName::kTaken : TSaveName::kNew;
}

}  // namespace nonagrid
