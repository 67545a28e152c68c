#include "link_swap_race.h"

#include <chrono>
#include <sched.h>
#include <sstream>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "file_system_conditions.h"
#include "tests/support/scratch_folder.h"

namespace nonagrid::test {
namespace {

constexpr uid_t kUser = 23456;
constexpr long kLinkPresentNs = 50'000;
constexpr long kLinkAbsentNs = 5'000;
constexpr char kSecret[] = "the user's private notes\n";

void Pause(long nanoseconds) {
  const timespec pause{0, nanoseconds};
  ::nanosleep(&pause, nullptr);
}

// A sleep this short would last as long as the scheduler takes to wake the process.
void Spin(long nanoseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::nanoseconds(nanoseconds);
  while (std::chrono::steady_clock::now() < end) {
  }
}

// The two sides on different processors where there are two, so that each runs while the
// other does: the nth of those this process may use, counting round.
void RunOn(int n) {
  cpu_set_t allowed;
  if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2) return;
  int skip = n % CPU_COUNT(&allowed);
  for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
    if (!CPU_ISSET(processor, &allowed) || skip-- > 0) continue;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    ::sched_setaffinity(0, sizeof one, &one);
    return;
  }
}

// The other user's side: the link is there most of the time, and gone for a moment.
void SwapLink(const std::string& secret, const std::string& name) {
  ::symlink(secret.c_str(), name.c_str());
  Pause(kLinkPresentNs);
  ::unlink(name.c_str());
  Spin(kLinkAbsentNs);
}

bool HasModeZero(const struct stat& status) { return (status.st_mode & 07777) == 0; }

// The user's side, counting as it goes; the private file is put back whenever a save
// reached it. Reports "saved written_through left_mode_zero".
std::string SaveRepeatedly(const std::string& secret, const std::string& name, int saves,
                           const std::function<bool(const std::string&)>& save) {
  int saved = 0;
  int written_through = 0;
  int left_mode_zero = 0;
  for (int i = 0; i < saves; ++i) {
    if (save(name)) ++saved;
    struct stat status {};
    bool mode_zero = false;
    if (::stat(secret.c_str(), &status) == 0 && HasModeZero(status)) {
      mode_zero = true;
      ::chmod(secret.c_str(), 0600);
    }
    if (ReadBytes(secret) != kSecret) {
      ++written_through;
      WriteBytes(secret, kSecret);
    }
    if (::lstat(name.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_uid == ::getuid()) {
      mode_zero = mode_zero || HasModeZero(status);
      ::unlink(name.c_str());
    }
    if (mode_zero) ++left_mode_zero;
  }
  std::ostringstream report;
  report << saved << ' ' << written_through << ' ' << left_mode_zero;
  return report.str();
}

// The user's folder, readable by that user only, with the private file in it.
bool MakePrivateFile(const std::string& home, const std::string& secret) {
  if (::mkdir(home.c_str(), 0700) != 0) return false;
  WriteBytes(secret, kSecret);
  return ::chown(home.c_str(), kUser, kUser) == 0 && ::chown(secret.c_str(), kUser, kUser) == 0 &&
         ::chmod(secret.c_str(), 0600) == 0;
}

bool MakeSharedFolder(const std::string& shared) {
  return ::mkdir(shared.c_str(), 0700) == 0 && ::chmod(shared.c_str(), 01777) == 0;
}

}  // namespace

TLinkSwapOutcome RunLinkSwapRace(const std::string& folder, int saves,
                                 const std::function<bool(const std::string&)>& save) {
  TLinkSwapOutcome outcome;
  outcome.saves = saves;
  const std::string home = folder + "/home";
  const std::string secret = home + "/private.txt";
  const std::string shared = folder + "/shared";
  const std::string name = shared + "/puzzle.txt";
  if (::geteuid() != 0) {
    outcome.problem = "needs root to act as two other users";
    return outcome;
  }
  if (!MakePrivateFile(home, secret) || !MakeSharedFolder(shared)) {
    outcome.problem = "cannot set up the folders";
    return outcome;
  }
  const TBackgroundLoop swapper(kNobody, [&, pinned = false]() mutable {
    if (!pinned) RunOn(0);
    pinned = true;
    SwapLink(secret, name);
  });
  if (!swapper.ok()) {
    outcome.problem = "cannot start the other user's process";
    return outcome;
  }
  const std::string report = RunAsUser(kUser, [&] {
    RunOn(1);
    return SaveRepeatedly(secret, name, saves, save);
  });
  std::istringstream counts(report);
  if (!(counts >> outcome.saved >> outcome.written_through >> outcome.left_mode_zero)) {
    outcome.problem = report;
  }
  return outcome;
}

}  // namespace nonagrid::test
