// Hostile file system conditions for the failure tests, set up without special hardware.
#pragma once

#include <csignal>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>

namespace nonagrid::test {

// The user nobody, whom root becomes to meet a file as another user would.
inline constexpr uid_t kNobody = 65534;

// While alive, file permission bits bind this process even when it runs as root, which
// they otherwise do not: root takes the effective user and group of nobody. Everything the
// test touches meanwhile must be open to others (TScratchFolder is).
class ScopedOrdinaryUser {
 public:
  ScopedOrdinaryUser();
  ~ScopedOrdinaryUser();
  ScopedOrdinaryUser(const ScopedOrdinaryUser&) = delete;
  ScopedOrdinaryUser& operator=(const ScopedOrdinaryUser&) = delete;

  // False if root could not give up its rights.
  bool ok() const { return ok_; }

 private:
  bool was_root_ = false;
  bool ok_ = false;
};

// While alive, writing a regular file beyond limit bytes fails with EFBIG, the way writing
// onto a full disk fails part-way; the SIGXFSZ that comes with it is ignored.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t limit);
  ~ScopedFileSizeLimit();
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*saved_handler_)(int) = nullptr;
};

// What a check run in a child process under a condition found.
struct ConditionOutcome {
  bool set_up = false;        // the condition could be set up
  std::string setup_problem;  // why not
  std::string failure;        // what check reported; empty if all was well
};

// Runs work in a forked child process and gives back the text it returned; nothing if the
// child ended abnormally. work must not use the test framework's checks.
std::optional<std::string> RunInChildProcess(const std::function<std::string()>& work);

// Runs work in a child process that has become the user uid (its group the same number):
// a real second user, without root's rights. Gives back what work returned, or what went
// wrong starting it.
std::string RunAsUser(uid_t uid, const std::function<std::string()>& work);

// A child process, running as the user uid, that repeats step until the object goes.
class TBackgroundLoop {
 public:
  TBackgroundLoop(uid_t uid, const std::function<void()>& step);
  ~TBackgroundLoop();
  TBackgroundLoop(const TBackgroundLoop&) = delete;
  TBackgroundLoop& operator=(const TBackgroundLoop&) = delete;

  bool ok() const { return child_ > 0; }

 private:
  pid_t child_ = -1;
};

// While alive, the kernel's fs.protected_symlinks setting is value; the setting it had is
// put back after. Not ok where it is not value already and cannot be changed (not root, or
// read-only in a container).
class ScopedProtectedSymlinks {
 public:
  explicit ScopedProtectedSymlinks(int value);
  ~ScopedProtectedSymlinks();
  ScopedProtectedSymlinks(const ScopedProtectedSymlinks&) = delete;
  ScopedProtectedSymlinks& operator=(const ScopedProtectedSymlinks&) = delete;

  bool ok() const { return ok_; }

 private:
  std::string saved_;
  bool changed_ = false;
  bool ok_ = false;
};

// Runs check in a child process that has its own mount namespace with a tmpfs of
// size_bytes on mount_point (an existing, empty folder). Only the child sees that tmpfs and
// it goes with the child. check returns what went wrong, or an empty text. Needs root or
// unprivileged user namespaces; otherwise the outcome is not set up.
ConditionOutcome RunOnPrivateTmpfs(const std::string& mount_point, std::size_t size_bytes,
                                   const std::function<std::string()>& check);

// From now on in this process, creating an unnamed file (open with O_TMPFILE) fails as on a
// file system that has none (EOPNOTSUPP), through a seccomp filter. Returns what went wrong
// setting it up, or an empty text. Only for a child process such as a check's.
std::string ForbidUnnamedFiles();

// Runs check in a child process in which creating an unnamed file (open with O_TMPFILE)
// fails as on a file system that has none (EOPNOTSUPP), through a seccomp filter. check
// returns what went wrong, or an empty text. Not set up on a system without seccomp.
ConditionOutcome RunWithoutUnnamedFiles(const std::function<std::string()>& check);

}  // namespace nonagrid::test
