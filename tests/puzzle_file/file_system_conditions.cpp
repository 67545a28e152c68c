/*
 * Puts test code under a chosen condition and brings its verdict back as text. Changes that cannot
 * be undone, such as a seccomp filter or giving up root for good, are made in a forked child,
 * which sends its text through a pipe and ends. The Scoped classes instead change this process or
 * a kernel setting and restore it in their destructors, aborting if that fails, since later tests
 * would run under the wrong condition. RunUnderCondition does the set-up and the check in one
 * child and sorts the reply into a set-up problem or a check result.
 */
#include "file_system_conditions.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <grp.h>
#include <iterator>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace nonagrid::test {
namespace {

// Reads errno, so it has to come right after the call that failed, before another call can
// overwrite it.
std::string ErrorText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    // A write may take only part of the text; the next one goes on from done.
    done += static_cast<std::size_t>(count);
  }
  return true;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    // Zero means that every write end is closed. An error ends the reading too, and the caller
    // gets what had come so far.
    if (count <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(count));
  }
}

bool WriteProcFile(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, text);
  ::close(fd);
  return written;
}

// Root may make a mount namespace outright; anyone else needs a user namespace in which
// they are root.
std::string EnterPrivateMountNamespace() {
  if (::unshare(CLONE_NEWNS) == 0) return {};
  const std::string as_root = ErrorText("unshare(CLONE_NEWNS)");
  // Taken before unshare: in a new user namespace without a mapping these calls would give the
  // overflow id instead.
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
    return as_root + "; " + ErrorText("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
  }
  // The kernel refuses gid_map to an unprivileged process until setgroups is denied, so that write
  // comes first. For user 1000 the uid map is "0 1000 1": id 0 inside is 1000 outside, for one id.
  if (!WriteProcFile("/proc/self/setgroups", "deny") ||
      !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
      !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
    return ErrorText("mapping ids in a user namespace");
  }
  return {};
}

std::string MountPrivateTmpfs(const std::string& mount_point, std::size_t size_bytes) {
  std::string problem = EnterPrivateMountNamespace();
  if (!problem.empty()) return problem;
  // Without this, a mount below a shared mount would show in the parent's namespace too.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return ErrorText("making mounts private");
  }
  const std::string options = "size=" + std::to_string(size_bytes);
  if (::mount("nonagrid-test", mount_point.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
              options.c_str()) != 0) {
    return ErrorText("mounting a tmpfs");
  }
  return {};
}

// The child's report: 'S' and the check's failure text, or 'N' and the setup problem.
std::string RunChild(const std::function<std::string()>& set_up,
                     const std::function<std::string()>& check) {
  const std::string problem = set_up();
  if (!problem.empty()) return "N" + problem;
  try {
    return "S" + check();
  } catch (const std::exception& error) {
    return std::string("S") + "exception: " + error.what();
  }
}

ConditionOutcome RunUnderCondition(const std::function<std::string()>& set_up,
                                   const std::function<std::string()>& check) {
  const std::optional<std::string> report =
      RunInChildProcess([&] { return RunChild(set_up, check); });
  // Counts as set up with a failure, so that a crashed check is not taken for a condition this
  // system lacks. A passing check sends "S" alone, so its report is never empty.
  if (!report || report->empty()) return {true, {}, "the child process ended abnormally"};
  if (report->front() == 'N') return {false, report->substr(1), {}};
  return {true, {}, report->substr(1)};
}

// For good: the real, effective and saved ids all change, so no right of root is left.
bool BecomeUser(uid_t uid) {
  const gid_t gid = static_cast<gid_t>(uid);
  // The user goes last: once setuid has given up root, the groups could no longer be changed.
  return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
}

constexpr char kProtectedSymlinks[] = "/proc/sys/fs/protected_symlinks";

#if defined(__x86_64__)
constexpr std::uint32_t kAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kAuditArch = AUDIT_ARCH_AARCH64;
#else
constexpr std::uint32_t kAuditArch = 0;
#endif

}  // namespace

// openat with O_TMPFILE's own bit in its flags fails with EOPNOTSUPP; all else passes.
std::string ForbidUnnamedFiles() {
  if (kAuditArch == 0) return "no seccomp filter for this processor";
  // The flags are openat's third argument, and each argument takes 8 bytes: 16 + 2 * 8 = 32.
  constexpr std::uint32_t kFlagsOffset = offsetof(seccomp_data, args) + 2 * sizeof(std::uint64_t);
  // Jumps count from the next instruction. A foreign processor skips 4 and another system call
  // skips 2, both landing on the ALLOW line; a set bit skips 1, over ALLOW to the error.
  // O_DIRECTORY is masked out because JSET matches any shared bit, and opening a plain folder
  // would fail too.
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 0, 4),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 2),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kFlagsOffset),  // the low half, on little-endian
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, __O_TMPFILE & ~O_DIRECTORY, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
  };
  const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  // Without no_new_privs the kernel takes a filter only from a process with CAP_SYS_ADMIN.
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    return ErrorText("setting a seccomp filter");
  }
  return {};
}

ScopedOrdinaryUser::ScopedOrdinaryUser() : was_root_(::geteuid() == 0) {
  // Group before user, while the right to change it is still there. Only the effective ids change,
  // which lets the destructor return to root.
  ok_ = !was_root_ || (::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0);
}

ScopedOrdinaryUser::~ScopedOrdinaryUser() {
  // The user comes back first, as that restores the right to set the group.
  if (was_root_ && (::seteuid(0) != 0 || ::setegid(0) != 0)) std::abort();
}

ScopedFileSizeLimit::ScopedFileSizeLimit(rlim_t limit) {
  if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) std::abort();
  // Ignored before the limit falls, and restored only after it is lifted: by default this signal
  // kills the process.
  saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved_;
  // Only the soft limit moves; the untouched hard limit lets a process without root raise it
  // again.
  limited.rlim_cur = limit;
  if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) std::abort();
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
  if (::setrlimit(RLIMIT_FSIZE, &saved_) != 0) std::abort();
  std::signal(SIGXFSZ, saved_handler_);
}

std::optional<std::string> RunInChildProcess(const std::function<std::string()>& work) {
  int channel[2];
  if (::pipe2(channel, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(channel[0]);
    ::close(channel[1]);
    return std::nullopt;
  }
  if (child == 0) {
    ::close(channel[0]);
    std::string report;
    try {
      report = work();
    } catch (const std::exception& error) {
      report = std::string("exception: ") + error.what();
    }
    ::_exit(WriteAll(channel[1], report) ? 0 : 1);
  }
  ::close(channel[1]);
  // Read before waiting: a report larger than the pipe holds would block the child's write, and
  // waitpid would never return. The parent's own write end is closed by now, or the reading would
  // never meet its end.
  std::string report = ReadAll(channel[0]);
  ::close(channel[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return report;
}

std::string RunAsUser(uid_t uid, const std::function<std::string()>& work) {
  const std::optional<std::string> report = RunInChildProcess([&] {
    if (!BecomeUser(uid)) return ErrorText("becoming another user");
    return work();
  });
  return report ? *report : "the child process ended abnormally";
}

TBackgroundLoop::TBackgroundLoop(uid_t uid, const std::function<void()>& step) {
  const pid_t parent = ::getpid();
  child_ = ::fork();
  // The parent returns here, also when fork failed; child_ is then -1 and ok() is false.
  if (child_ != 0) return;
  // Goes with the test even if the test dies before it can end it.
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent || !BecomeUser(uid)) {
    ::_exit(1);
  }
  // The child never leaves the constructor, so it runs none of the test's code after it.
  for (;;) step();
}

TBackgroundLoop::~TBackgroundLoop() {
  // Needed for a failed fork: kill with -1 would signal every process this one may signal.
  if (child_ <= 0) return;
  ::kill(child_, SIGKILL);
  while (::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
  }
}

ScopedProtectedSymlinks::ScopedProtectedSymlinks(int value) {
  const int fd = ::open(kProtectedSymlinks, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  saved_ = ReadAll(fd);
  ::close(fd);
  if (saved_.empty()) return;
  // stoi stops at the line end the kernel adds, so "1\n" equals 1. Nothing is written then, and no
  // root is needed.
  changed_ = std::stoi(saved_) != value;
  ok_ = !changed_ || WriteProcFile(kProtectedSymlinks, std::to_string(value));
  // A failed write changed nothing, so the destructor has nothing to put back.
  changed_ = changed_ && ok_;
}

ScopedProtectedSymlinks::~ScopedProtectedSymlinks() {
  if (changed_ && !WriteProcFile(kProtectedSymlinks, saved_)) std::abort();
}

ConditionOutcome RunOnPrivateTmpfs(const std::string& mount_point, std::size_t size_bytes,
                                   const std::function<std::string()>& check) {
  return RunUnderCondition([&] { return MountPrivateTmpfs(mount_point, size_bytes); }, check);
}

ConditionOutcome RunWithoutUnnamedFiles(const std::function<std::string()>& check) {
  return RunUnderCondition(ForbidUnnamedFiles, check);
}

}  // namespace nonagrid::test
