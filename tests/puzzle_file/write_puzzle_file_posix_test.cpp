// Saving on POSIX systems: permissions and links kept, FIFOs, read-only folders, and the old
// file surviving a write cut short or a full disk.
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

#include <gtest/gtest.h>

#include "file_system_conditions.h"
#include "link_swap_race.h"
#include "puzzle_file/replace_file.h"
#include "puzzle_file/write_puzzle_file.h"
#include "puzzle_grids.h"
#include "tests/support/scratch_folder.h"

namespace nonagrid::test {
namespace {

namespace fs = std::filesystem;

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

TEST(WritePuzzleFileTest, ReplacesAnOldFileKeepingItsPermissions) {
  const TScratchFolder folder;
  const std::string path = folder.Path("puzzle.txt");
  WriteBytes(path, kPuzzleFile + "a longer old file\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WritePuzzleFile(path, TextsFromRows(kOtherRows)).ok());
  EXPECT_EQ(ReadBytes(path), kOtherFile);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
  EXPECT_EQ(Snapshot(folder.path()).size(), 1u) << "a temporary file was left behind";
}

// Where no unnamed file can be made (some network and removable-disk file systems), the new
// file is written under a temporary name of its own, which goes again whether the save
// succeeds or fails.
TEST(WritePuzzleFileTest, WithoutUnnamedFilesLeavesNoTemporaryFile) {
  const TScratchFolder folder;
  const std::string path = folder.Path("puzzle.txt");
  WriteBytes(path, kPuzzleFile);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  const ConditionOutcome outcome = RunWithoutUnnamedFiles([&] {
    if (::open(folder.path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600) >= 0 ||
        errno != EOPNOTSUPP) {
      return std::string("unnamed files can still be made");
    }
    if (!WritePuzzleFile(path, TextsFromRows(kOtherRows)).ok()) return std::string("not saved");
    const ScopedFileSizeLimit limit(50);
    if (WritePuzzleFile(path, TextsFromRows(kPuzzleRows)).ok()) {
      return std::string("a save cut short succeeded");
    }
    return std::string();
  });
  if (!outcome.set_up) GTEST_SKIP() << "cannot forbid unnamed files: " << outcome.setup_problem;
  EXPECT_EQ(outcome.failure, "");
  EXPECT_EQ(ReadBytes(path), kOtherFile);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
  EXPECT_EQ(Snapshot(folder.path()).size(), 1u) << "a temporary file was left behind";
}

TEST(WritePuzzleFileTest, WritesThroughASymbolicLink) {
  const TScratchFolder folder;
  WriteBytes(folder.Path("puzzle.txt"), kPuzzleFile);
  fs::create_symlink("puzzle.txt", folder.Path("link.txt"));
  ASSERT_TRUE(WritePuzzleFile(folder.Path("link.txt"), TextsFromRows(kOtherRows)).ok());
  EXPECT_TRUE(fs::is_symlink(folder.Path("link.txt")));
  EXPECT_EQ(ReadBytes(folder.Path("puzzle.txt")), kOtherFile);
}

// A name to save to, and the file the kernel would write for it.
struct WalkCase {
  std::string name;
  // Makes the folder's contents and gives the path to save to.
  std::function<std::string(const TScratchFolder&)> prepare;
  std::string written;  // in the folder
};

void PrintTo(const WalkCase& param, std::ostream* out) { *out << param.name; }

class SaveWalkTest : public ::testing::TestWithParam<WalkCase> {};

// The name is followed part by part as the kernel follows it: "." and "..", repeated
// slashes, links to folders on the way, ".." after such a link (the folder above the
// link's target), and chains of links relative to where each link lies.
TEST_P(SaveWalkTest, WritesWhereTheKernelWould) {
  const TScratchFolder folder;
  for (const char* name : {"a", "a/deep", "b"}) fs::create_directory(folder.Path(name));
  const std::string path = GetParam().prepare(folder);
  ASSERT_TRUE(WritePuzzleFile(path, TextsFromRows(kOtherRows)).ok());
  EXPECT_EQ(ReadBytes(folder.Path(GetParam().written)), kOtherFile);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SaveWalkTest,
    ::testing::Values(
        WalkCase{"DotAndDotDot",
                 [](const TScratchFolder& f) { return f.Path("a/./deep/../../b/puzzle.txt"); },
                 "b/puzzle.txt"},
        WalkCase{"RepeatedSlashes",
                 [](const TScratchFolder& f) { return f.path() + "//b///puzzle.txt"; },
                 "b/puzzle.txt"},
        WalkCase{"LinkToAFolderOnTheWay",
                 [](const TScratchFolder& f) {
                   fs::create_symlink("b", f.Path("link"));
                   return f.Path("link/puzzle.txt");
                 },
                 "b/puzzle.txt"},
        WalkCase{"AbsoluteLinkToAFolderOnTheWay",
                 [](const TScratchFolder& f) {
                   fs::create_symlink(f.Path("b"), f.Path("link"));
                   return f.Path("link/puzzle.txt");
                 },
                 "b/puzzle.txt"},
        WalkCase{"DotDotAfterALink",
                 [](const TScratchFolder& f) {
                   fs::create_symlink("a/deep", f.Path("link"));
                   return f.Path("link/../puzzle.txt");
                 },
                 "a/puzzle.txt"},
        WalkCase{"ChainOfRelativeLinks",
                 [](const TScratchFolder& f) {
                   fs::create_symlink("../a/deep", f.Path("b/down"));
                   fs::create_symlink("b/down/../up.txt", f.Path("start.txt"));
                   fs::create_symlink("../end.txt", f.Path("a/up.txt"));
                   return f.Path("start.txt");
                 },
                 "end.txt"}),
    CaseName<WalkCase>);

// A link another user may have planted in a shared folder such as /tmp, leading to a file of
// the user's (or to where one would be created), and who follows it.
struct LinkCase {
  std::string name;
  bool sticky;        // the shared folder: sticky (as /tmp is) or merely world-writable
  uid_t folderOwner;  // of the shared folder
  uid_t linkOwner;
  uid_t follower;  // root, or nobody (through ScopedOrdinaryUser)
  bool dangling;   // the link leads to a file that does not exist yet
  bool followed;   // saving writes the link's target; otherwise it is refused
  // The link leads to the user's folder and is on the way to the name, not the name itself.
  bool toFolder = false;
};

constexpr uid_t kRoot = 0;
constexpr uid_t kNobody = 65534;
constexpr uid_t kAnotherUser = 12345;

void PrintTo(const LinkCase& param, std::ostream* out) { *out << param.name; }

// A link case, and the kernel's own fs.protected_symlinks setting meanwhile.
using LinkCaseUnderKernel = std::tuple<LinkCase, int>;

std::string KernelRuleName(const ::testing::TestParamInfo<int>& info) {
  return info.param != 0 ? "KernelRuleOn" : "KernelRuleOff";
}

std::string LinkCaseUnderKernelName(const ::testing::TestParamInfo<LinkCaseUnderKernel>& info) {
  const auto& [link, kernel_rule] = info.param;
  return link.name + "_" + KernelRuleName({kernel_rule, info.index});
}

class WriteThroughLinkTest : public ::testing::TestWithParam<LinkCaseUnderKernel> {};

// The rule of the kernel's protected_symlinks, whatever the kernel's own setting: in a sticky
// world-writable folder a link is followed only when the follower or the folder's owner owns
// it, whether it is the name saved to or a folder on the way there.
TEST_P(WriteThroughLinkTest, FollowsOnlyTheLinksTheKernelWould) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to other users";
  const auto& [link, kernel_rule] = GetParam();
  const ScopedProtectedSymlinks kernel(kernel_rule);
  if (!kernel.ok()) GTEST_SKIP() << "cannot set fs.protected_symlinks here";
  const TScratchFolder folder;
  fs::create_directory(folder.Path("home"));
  ::chmod(folder.Path("home").c_str(), 0777);
  const std::string file = link.dangling ? "planted.txt" : "notes.txt";
  const std::string target = folder.Path("home/" + file);
  if (!link.dangling) {
    WriteBytes(target, "the user's notes\n");
    ::chmod(target.c_str(), 0666);
  }
  const std::string shared = folder.Path("shared");
  fs::create_directory(shared);
  ASSERT_EQ(::chown(shared.c_str(), link.folderOwner, link.folderOwner), 0);
  ASSERT_EQ(::chmod(shared.c_str(), link.sticky ? 01777 : 0777), 0);
  const std::string link_path = shared + (link.toFolder ? "/folder" : "/mine.txt");
  fs::create_symlink(link.toFolder ? folder.Path("home") : target, link_path);
  ASSERT_EQ(::lchown(link_path.c_str(), link.linkOwner, link.linkOwner), 0);
  const std::string path = link.toFolder ? link_path + "/" + file : link_path;
  const auto before = Snapshot(folder.path());

  TPuzzleWriteResult result;
  if (link.follower == kNobody) {
    const ScopedOrdinaryUser user;
    ASSERT_TRUE(user.ok());
    result = WritePuzzleFile(path, TextsFromRows(kOtherRows));
  } else {
    result = WritePuzzleFile(path, TextsFromRows(kOtherRows));
  }

  if (link.followed) {
    EXPECT_TRUE(result.ok()) << result.ErrorText();
    EXPECT_EQ(ReadBytes(target), kOtherFile);
    EXPECT_TRUE(fs::is_symlink(link_path));
  } else {
    EXPECT_EQ(result.error, TFileError::kFileAccess);
    EXPECT_EQ(Snapshot(folder.path()), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Links, WriteThroughLinkTest,
    ::testing::Combine(::testing::Values(LinkCase{"OthersLinkInStickyFolder", true, kRoot,
                                                  kAnotherUser, kRoot, false, false},
                                         LinkCase{"OthersDanglingLinkInStickyFolder", true, kRoot,
                                                  kAnotherUser, kRoot, true, false},
                                         LinkCase{"OthersLinkFollowedByOrdinaryUser", true, kRoot,
                                                  kAnotherUser, kNobody, false, false},
                                         LinkCase{"OwnLinkInStickyFolder", true, kRoot, kNobody,
                                                  kNobody, false, true},
                                         LinkCase{"OwnDanglingLinkInStickyFolder", true, kRoot,
                                                  kRoot, kRoot, true, true},
                                         LinkCase{"FolderOwnersLinkInStickyFolder", true,
                                                  kAnotherUser, kAnotherUser, kRoot, false, true},
                                         LinkCase{"OthersLinkInFolderThatIsNotSticky", false, kRoot,
                                                  kAnotherUser, kRoot, false, true},
                                         LinkCase{"OthersFolderLinkInStickyFolder", true, kRoot,
                                                  kAnotherUser, kRoot, false, false, true},
                                         LinkCase{"OthersFolderLinkToNewFileInStickyFolder", true,
                                                  kRoot, kAnotherUser, kRoot, true, false, true},
                                         LinkCase{"OthersFolderLinkFollowedByOrdinaryUser", true,
                                                  kRoot, kAnotherUser, kNobody, true, false, true},
                                         LinkCase{"OwnFolderLinkInStickyFolder", true, kRoot,
                                                  kNobody, kNobody, true, true, true}),
                       ::testing::Values(0, 1)),
    LinkCaseUnderKernelName);

// Every link of a chain is checked, not only the name chosen.
TEST(WritePuzzleFileTest, RefusesAPlantedLinkBehindAnOwnLink) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to other users";
  const TScratchFolder folder;
  const std::string target = folder.Write("notes.txt", "the user's notes\n");
  fs::create_directory(folder.Path("shared"));
  ASSERT_EQ(::chmod(folder.Path("shared").c_str(), 01777), 0);
  fs::create_symlink(target, folder.Path("shared/planted.txt"));
  ASSERT_EQ(::lchown(folder.Path("shared/planted.txt").c_str(), kAnotherUser, kAnotherUser), 0);
  fs::create_symlink("shared/planted.txt", folder.Path("mine.txt"));
  const auto before = Snapshot(folder.path());

  EXPECT_EQ(WritePuzzleFile(folder.Path("mine.txt"), TextsFromRows(kOtherRows)).error,
            TFileError::kFileAccess);
  EXPECT_EQ(Snapshot(folder.path()), before);
}

enum class TCondition { kNone, kOrdinaryUser, kFileSizeLimit };

struct ConditionFailureCase {
  std::string name;
  // Makes the folder's contents and gives the path to save to.
  std::function<std::string(const TScratchFolder&)> prepare;
  TCondition condition = TCondition::kNone;
};

TPuzzleWriteResult WriteUnder(TCondition condition, const std::string& path) {
  const TCellTexts texts = TextsFromRows(kOtherRows);
  switch (condition) {
    case TCondition::kOrdinaryUser: {
      const ScopedOrdinaryUser user;
      if (!user.ok()) ADD_FAILURE() << "cannot take the rights of an ordinary user";
      return WritePuzzleFile(path, texts);
    }
    case TCondition::kFileSizeLimit: {
      const ScopedFileSizeLimit limit(50);
      return WritePuzzleFile(path, texts);
    }
    case TCondition::kNone:
      break;
  }
  return WritePuzzleFile(path, texts);
}

void PrintTo(const ConditionFailureCase& param, std::ostream* out) { *out << param.name; }

class WriteConditionFailureTest : public ::testing::TestWithParam<ConditionFailureCase> {};

// The failure is reported, and nothing in the folder has changed: the old file is intact and
// no temporary file is left.
TEST_P(WriteConditionFailureTest, LeavesEverythingAsItWas) {
  const TScratchFolder folder;
  const std::string path = GetParam().prepare(folder);
  const auto before = Snapshot(folder.path());
  const TPuzzleWriteResult result = WriteUnder(GetParam().condition, path);
  EXPECT_EQ(result.error, TFileError::kFileAccess);
  EXPECT_EQ(Snapshot(folder.path()), before);
}

std::string OldPuzzleIn(const TScratchFolder& folder, const std::string& name) {
  WriteBytes(folder.Path(name), kPuzzleFile);
  return folder.Path(name);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WriteConditionFailureTest,
    ::testing::Values(
        // Renaming over a FIFO (or a device) would replace it; writing into it could block.
        ConditionFailureCase{"TargetIsAFifo",
                             [](const TScratchFolder& f) {
                               const std::string path = f.Path("fifo");
                               if (::mkfifo(path.c_str(), 0666) != 0)
                                 throw std::runtime_error("mkfifo");
                               return path;
                             }},
        // The old file itself is writable; only the folder is not.
        ConditionFailureCase{"ReadOnlyFolder",
                             [](const TScratchFolder& f) {
                               fs::create_directory(f.Path("read-only"));
                               const std::string path = OldPuzzleIn(f, "read-only/puzzle.txt");
                               ::chmod(path.c_str(), 0666);
                               ::chmod(f.Path("read-only").c_str(), 0555);
                               return path;
                             },
                             TCondition::kOrdinaryUser},
        ConditionFailureCase{"NewFileInReadOnlyFolder",
                             [](const TScratchFolder& f) {
                               fs::create_directory(f.Path("read-only"));
                               ::chmod(f.Path("read-only").c_str(), 0555);
                               return f.Path("read-only/puzzle.txt");
                             },
                             TCondition::kOrdinaryUser},
        // Write access to the folder alone does not replace a file its owner made read-only.
        ConditionFailureCase{"ReadOnlyFile",
                             [](const TScratchFolder& f) {
                               fs::create_directory(f.Path("open"));
                               ::chmod(f.Path("open").c_str(), 0777);
                               const std::string path = OldPuzzleIn(f, "open/puzzle.txt");
                               ::chmod(path.c_str(), 0444);
                               return path;
                             },
                             TCondition::kOrdinaryUser},
        ConditionFailureCase{"LinksInALoop",
                             [](const TScratchFolder& f) {
                               fs::create_symlink("second.txt", f.Path("first.txt"));
                               fs::create_symlink("first.txt", f.Path("second.txt"));
                               return f.Path("first.txt");
                             }},
        ConditionFailureCase{"LinkToAFolder",
                             [](const TScratchFolder& f) {
                               fs::create_directory(f.Path("folder"));
                               fs::create_symlink("folder", f.Path("puzzle.txt"));
                               return f.Path("puzzle.txt");
                             }},
        ConditionFailureCase{"NameEndsInASlash",
                             [](const TScratchFolder& f) { return f.Path("puzzle.txt/"); }},
        // Writing stops part-way, as on a full disk or a medium pulled out.
        ConditionFailureCase{"WriteCutShort",
                             [](const TScratchFolder& f) { return OldPuzzleIn(f, "puzzle.txt"); },
                             TCondition::kFileSizeLimit}),
    CaseName<ConditionFailureCase>);

class LinkSwapRaceTest : public ::testing::TestWithParam<int> {};

// Another user swaps a link to a private file of the user's in and out at the name in a
// shared sticky folder while the user saves there again and again: the link, seen or not
// when the save looks, never redirects the write, whatever the kernel's own setting.
TEST_P(LinkSwapRaceTest, NoSaveReachesTheFileBehindTheLink) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two other users";
  const ScopedProtectedSymlinks kernel(GetParam());
  if (!kernel.ok()) GTEST_SKIP() << "cannot set fs.protected_symlinks here";
  const TScratchFolder folder;
  const TCellTexts texts = TextsFromRows(kOtherRows);
  const TLinkSwapOutcome outcome =
      RunLinkSwapRace(folder.path(), 3000,
                      [&](const std::string& path) { return WritePuzzleFile(path, texts).ok(); });
  ASSERT_EQ(outcome.problem, "");
  EXPECT_EQ(outcome.written_through, 0);
  EXPECT_EQ(outcome.left_mode_zero, 0);
  EXPECT_LT(outcome.saved, outcome.saves) << "the link was never met";
}

INSTANTIATE_TEST_SUITE_P(Swaps, LinkSwapRaceTest, ::testing::Values(0, 1), KernelRuleName);

// Writes into a new file at path until the disk is full; false if it never is.
bool FillUp(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const std::string chunk(1024, 'x');
  bool full = false;
  for (int i = 0; i < 1024 && !full; ++i) {
    full = ::write(fd, chunk.data(), chunk.size()) < static_cast<ssize_t>(chunk.size());
  }
  ::close(fd);
  return full;
}

// Where unnamed files can be made, and where they cannot, so that the new file has a name of
// its own from the start.
enum class TNewFiles { kUnnamed, kNamed };

std::string NewFilesName(const ::testing::TestParamInfo<TNewFiles>& info) {
  return info.param == TNewFiles::kUnnamed ? "UnnamedFiles" : "NoUnnamedFiles";
}

void PrintTo(TNewFiles files, std::ostream* out) { *out << NewFilesName({files, 0}); }

// Runs check in a child process, where unnamed files are forbidden when files says so.
ConditionOutcome RunWith(TNewFiles files, const std::function<std::string()>& check) {
  if (files == TNewFiles::kNamed) return RunWithoutUnnamedFiles(check);
  const std::optional<std::string> report = RunInChildProcess(check);
  if (!report) return {true, {}, "the child process ended abnormally"};
  return {true, {}, *report};
}

class FullDiskTest : public ::testing::TestWithParam<TNewFiles> {};

// A real full file system: a tiny tmpfs filled up, in a child process with its own mount
// namespace so that nothing outside the test sees it.
TEST_P(FullDiskTest, LeavesTheOldFile) {
  const TScratchFolder folder;
  const std::string mount_point = folder.Path("disk");
  fs::create_directory(mount_point);
  const ConditionOutcome outcome = RunOnPrivateTmpfs(mount_point, 16 * 1024, [&] {
    if (GetParam() == TNewFiles::kNamed) {
      const std::string problem = ForbidUnnamedFiles();
      if (!problem.empty()) return "cannot forbid unnamed files: " + problem;
    }
    const std::string path = mount_point + "/puzzle.txt";
    WriteBytes(path, kPuzzleFile);
    if (!FillUp(mount_point + "/filler")) return std::string("the tmpfs did not fill up");
    const auto before = Snapshot(mount_point);
    const TPuzzleWriteResult result = WritePuzzleFile(path, TextsFromRows(kOtherRows));
    if (result.ok()) return std::string("saving onto a full disk succeeded");
    if (result.error != TFileError::kFileAccess) return "wrong message: " + result.ErrorText();
    if (Snapshot(mount_point) != before) return std::string("the folder changed");
    return std::string();
  });
  if (!outcome.set_up) GTEST_SKIP() << "cannot mount a private tmpfs: " << outcome.setup_problem;
  EXPECT_EQ(outcome.failure, "");
}

INSTANTIATE_TEST_SUITE_P(NewFiles, FullDiskTest,
                         ::testing::Values(TNewFiles::kUnnamed, TNewFiles::kNamed), NewFilesName);

class FileSizeLimitTest : public ::testing::TestWithParam<TNewFiles> {};

// Writing past the file size limit raises SIGXFSZ, which ends a process that does not ignore
// it, as the window does not: the save fails, the process goes on, and the folder is as it
// was, the old file whole and no temporary file left.
TEST_P(FileSizeLimitTest, FailsWithoutEndingTheProcess) {
  const TScratchFolder folder;
  const std::string path = OldPuzzleIn(folder, "puzzle.txt");
  const auto before = Snapshot(folder.path());
  const ConditionOutcome outcome = RunWith(GetParam(), [&] {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("cannot read the limit");
    limit.rlim_cur = 50;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("cannot set the limit");
    const TPuzzleWriteResult result = WritePuzzleFile(path, TextsFromRows(kOtherRows));
    if (result.error != TFileError::kFileAccess) return "not refused: " + result.ErrorText();
    return std::string();
  });
  if (!outcome.set_up) GTEST_SKIP() << "cannot forbid unnamed files: " << outcome.setup_problem;
  EXPECT_EQ(outcome.failure, "");
  EXPECT_EQ(Snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(NewFiles, FileSizeLimitTest,
                         ::testing::Values(TNewFiles::kUnnamed, TNewFiles::kNamed), NewFilesName);

// Without /proc (a container or a chroot that does not mount it), an unnamed file cannot be
// given a name through its entry there: the save writes a named one instead. /proc is
// hidden under an empty tmpfs in a mount namespace of the child's own.
TEST(WritePuzzleFileTest, SavesWithoutProc) {
  const TScratchFolder folder;
  const std::string old_path = OldPuzzleIn(folder, "old.txt");
  ASSERT_EQ(::chmod(old_path.c_str(), 0640), 0);
  const ConditionOutcome outcome = RunOnPrivateTmpfs("/proc", 16 * 1024, [&] {
    if (::access("/proc/self/fd", F_OK) == 0) return std::string("/proc is still there");
    if (!WritePuzzleFile(folder.Path("new.txt"), TextsFromRows(kOtherRows)).ok()) {
      return std::string("a new file was not saved");
    }
    if (!WritePuzzleFile(old_path, TextsFromRows(kOtherRows)).ok()) {
      return std::string("an old file was not replaced");
    }
    return std::string();
  });
  if (!outcome.set_up) GTEST_SKIP() << "cannot hide /proc: " << outcome.setup_problem;
  EXPECT_EQ(outcome.failure, "");
  EXPECT_EQ(ReadBytes(folder.Path("new.txt")), kOtherFile);
  EXPECT_EQ(ReadBytes(old_path), kOtherFile);
  EXPECT_EQ(fs::status(old_path).permissions(), fs::perms(0640));
  EXPECT_EQ(Snapshot(folder.path()).size(), 2u) << "a temporary file was left behind";
}

// A name to look up before saving, and what a save would meet there.
struct LookUpCase {
  std::string name;
  // Makes the folder's contents and gives the path to look up.
  std::function<std::string(const TScratchFolder&)> prepare;
  TSaveName found;
};

void PrintTo(const LookUpCase& param, std::ostream* out) { *out << param.name; }

class LookUpSaveNameTest : public ::testing::TestWithParam<LookUpCase> {};

// The lookup walks the name as the save does, so what it finds is what the save meets.
TEST_P(LookUpSaveNameTest, FindsWhatTheSaveMeets) {
  const TScratchFolder folder;
  fs::create_directory(folder.Path("sub"));
  EXPECT_EQ(LookUpSaveName(GetParam().prepare(folder)), GetParam().found);
}

// Longer than PATH_MAX, which the system takes whole for no lookup: "." repeated.
std::string LongPath(const TScratchFolder& folder, const std::string& name) {
  std::string path = folder.path();
  while (path.size() <= PATH_MAX) path += "/.";
  return path + "/" + name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, LookUpSaveNameTest,
    ::testing::Values(
        LookUpCase{"NewName", [](const TScratchFolder& f) { return f.Path("puzzle.txt"); },
                   TSaveName::kNew},
        LookUpCase{"ExistingFile",
                   [](const TScratchFolder& f) { return OldPuzzleIn(f, "puzzle.txt"); },
                   TSaveName::kTaken},
        LookUpCase{"ExistingFileLongerThanPathMax",
                   [](const TScratchFolder& f) {
                     OldPuzzleIn(f, "puzzle.txt");
                     return LongPath(f, "puzzle.txt");
                   },
                   TSaveName::kTaken},
        LookUpCase{"NewNameLongerThanPathMax",
                   [](const TScratchFolder& f) { return LongPath(f, "puzzle.txt"); },
                   TSaveName::kNew},
        LookUpCase{"LinkThatLeadsNowhere",
                   [](const TScratchFolder& f) {
                     fs::create_symlink("elsewhere.txt", f.Path("puzzle.txt"));
                     return f.Path("puzzle.txt");
                   },
                   TSaveName::kTaken},
        LookUpCase{"LinkToAFolderOnTheWay",
                   [](const TScratchFolder& f) {
                     fs::create_symlink("sub", f.Path("link"));
                     return f.Path("link/puzzle.txt");
                   },
                   TSaveName::kNew},
        LookUpCase{"Folder", [](const TScratchFolder& f) { return f.Path("sub"); },
                   TSaveName::kRefused},
        LookUpCase{"MissingFolder",
                   [](const TScratchFolder& f) { return f.Path("missing/puzzle.txt"); },
                   TSaveName::kRefused}),
    CaseName<LookUpCase>);

TEST(WritePuzzleFileTest, WritesAPathLongerThanPathMax) {
  const TScratchFolder folder;
  ASSERT_TRUE(WritePuzzleFile(LongPath(folder, "puzzle.txt"), TextsFromRows(kOtherRows)).ok());
  EXPECT_EQ(ReadBytes(folder.Path("puzzle.txt")), kOtherFile);
}

}  // namespace
}  // namespace nonagrid::test
