// Following a chain of symbolic links link by link, checking each the way the kernel's
// protected_symlinks rule does.
#include <climits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "puzzle_file/save_target.h"

namespace nonagrid {
namespace {

// The kernel gives up on a name after as many links.
constexpr int kMaxLinks = 40;

std::string FolderOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// protected_symlinks: in a sticky folder that others may write to, only links owned by the
// follower or by the folder's owner are followed.
bool MayFollow(const struct stat& link, const std::string& folder) {
  struct stat dir {};
  if (::stat(folder.c_str(), &dir) != 0) return false;
  const bool shared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
  return !shared || link.st_uid == ::geteuid() || link.st_uid == dir.st_uid;
}

std::optional<std::string> ReadLink(const std::string& path) {
  char target[PATH_MAX];
  const ssize_t size = ::readlink(path.c_str(), target, sizeof target);
  if (size < 0 || static_cast<size_t>(size) == sizeof target) return std::nullopt;
  return std::string(target, static_cast<size_t>(size));
}

}  // namespace

std::optional<std::string> SaveTarget(const std::string& path) {
  std::string current = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    const std::string folder = FolderOf(current);
    if (!MayFollow(status, folder)) return std::nullopt;
    const std::optional<std::string> target = ReadLink(current);
    if (!target || target->empty()) return std::nullopt;
    current = target->front() == '/' ? *target : folder + '/' + *target;
  }
  return std::nullopt;
}

}  // namespace nonagrid
