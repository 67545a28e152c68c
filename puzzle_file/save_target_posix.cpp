// Resolving a name to save to one folder at a time, through descriptors: every step is a
// lookup in a folder held open, so the path is read from the file system exactly once, and
// every link is checked before it is followed. O_PATH opens nothing for reading or
// writing, so a device or a FIFO on the way is only looked at.
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "puzzle_file/save_target.h"

namespace nonagrid {
namespace {

// The kernel gives up on a name after as many links.
constexpr int kMaxLinks = 40;

TScopedFd OpenPath(int folder, const char* name, int flags = 0) {
  return TScopedFd(::openat(folder, name, O_PATH | O_CLOEXEC | flags));
}

TScopedFd OpenStart(const std::string& path) {
  return OpenPath(AT_FDCWD, path.front() == '/' ? "/" : ".", O_DIRECTORY);
}

// The names of path still to be looked up, the next one last; "a/b/" gives "", "b", "a".
void PushNames(const std::string& path, std::vector<std::string>& names) {
  std::string::size_type end = path.size();
  for (;;) {
    const std::string::size_type slash = path.rfind('/', end == 0 ? 0 : end - 1);
    if (end == 0 || slash == std::string::npos) {
      names.push_back(path.substr(0, end));
      return;
    }
    names.push_back(path.substr(slash + 1, end - slash - 1));
    end = slash;
  }
}

// protected_symlinks: in a sticky folder that others may write to, only links owned by the
// follower or by the folder's owner are followed.
bool MayFollow(const struct stat& link, int folder) {
  struct stat dir {};
  if (::fstat(folder, &dir) != 0) return false;
  const bool shared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
  return !shared || link.st_uid == ::geteuid() || link.st_uid == dir.st_uid;
}

// The target of the link held by fd: the link that was checked, even if its name has been
// swapped since. Empty for an empty target or one too long to be a path.
std::string ReadLink(int fd) {
  char target[PATH_MAX];
  const ssize_t size = ::readlinkat(fd, "", target, sizeof target);
  if (size <= 0 || static_cast<size_t>(size) == sizeof target) return {};
  return std::string(target, static_cast<size_t>(size));
}

class TWalk {
 public:
  explicit TWalk(const std::string& path) : folder_(OpenStart(path)) { PushNames(path, names_); }

  std::optional<TSaveTarget> Run() {
    while (folder_.get() >= 0) {
      std::string name = std::move(names_.back());
      names_.pop_back();
      const bool last = names_.empty();
      if (name.empty() || name == "." || name == "..") {
        if (last) return std::nullopt;  // names a folder
        if (name == "..") folder_ = OpenPath(folder_.get(), "..", O_DIRECTORY);
        continue;
      }
      TScopedFd entry = OpenPath(folder_.get(), name.c_str(), O_NOFOLLOW);
      struct stat status {};
      if (entry.get() < 0) {
        if (last && errno == ENOENT) {
          return TSaveTarget{std::move(folder_), name, false, 0, linked_};
        }
        return std::nullopt;
      }
      if (::fstat(entry.get(), &status) != 0) return std::nullopt;
      if (S_ISLNK(status.st_mode)) {
        linked_ = linked_ || last;
        if (!Follow(entry.get(), status)) return std::nullopt;
      } else if (last) {
        if (!S_ISREG(status.st_mode)) return std::nullopt;
        return TSaveTarget{std::move(folder_), name, true, status.st_mode & 0777, linked_};
      } else if (S_ISDIR(status.st_mode)) {
        folder_ = std::move(entry);
      } else {
        return std::nullopt;  // a file where a folder should be
      }
    }
    return std::nullopt;
  }

 private:
  // Puts the link's target in place of its name; an absolute one starts again from "/".
  bool Follow(int link, const struct stat& status) {
    if (++links_ > kMaxLinks || !MayFollow(status, folder_.get())) return false;
    const std::string target = ReadLink(link);
    if (target.empty()) return false;
    if (target.front() == '/') folder_ = OpenStart(target);
    PushNames(target, names_);
    return true;
  }

  TScopedFd folder_;
  std::vector<std::string> names_;
  int links_ = 0;
  bool linked_ = false;
};

}  // namespace

std::optional<TSaveTarget> FindSaveTarget(const std::string& path) {
  if (path.empty()) return std::nullopt;
  return TWalk(path).Run();
}

}  // namespace nonagrid
