// Reading on POSIX systems: files that are not regular ones, rights, and no descriptor left
// open.
#include <cstddef>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "file_system_conditions.h"
#include "puzzle_file/read_puzzle_file.h"
#include "puzzle_grids.h"
#include "tests/support/scratch_folder.h"

namespace nonagrid::test {
namespace {

TEST(ReadPuzzleFileTest, HugeFileWithoutLineEndsIsAFormatErrorAtOnce) {
  const TScratchFolder folder;
  const std::string path = folder.Path("huge.txt");
  WriteBytes(path, "");
  // A sparse file: 8 GiB of zero bytes that take no room on disk.
  ASSERT_EQ(::truncate(path.c_str(), 8LL << 30), 0);
  EXPECT_EQ(ReadPuzzleFile(path).error, TFileError::kFileFormat);
}

std::size_t OpenDescriptorCount() {
  return static_cast<std::size_t>(std::distance(
      std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator()));
}

// The file is closed on every path on which it was opened: success, each message, and a
// file that is opened and then found not to be a regular one.
TEST(ReadPuzzleFileTest, LeavesNoFileOpen) {
  const TScratchFolder folder;
  WriteBytes(folder.Path("short.txt"), "123\r\n");
  WriteBytes(folder.Path("letter.txt"), "12345678x\r\n");
  ASSERT_EQ(::mkfifo(folder.Path("fifo").c_str(), 0644), 0);
  const std::size_t before = OpenDescriptorCount();
  for (const std::string& path :
       {Fixture("grid_crlf.txt"), folder.Path("short.txt"), folder.Path("letter.txt"),
        folder.Path("fifo"), folder.path(), folder.Path("missing.txt")}) {
    ReadPuzzleFile(path);
  }
  EXPECT_EQ(OpenDescriptorCount(), before);
}

struct SpecialFileCase {
  std::string name;
  // Makes what is to be read in the folder and gives its path.
  std::function<std::string(const TScratchFolder&)> prepare;
  bool as_ordinary_user = false;
};

std::string SpecialFileCaseName(const ::testing::TestParamInfo<SpecialFileCase>& info) {
  return info.param.name;
}

void PrintTo(const SpecialFileCase& param, std::ostream* out) { *out << param.name; }

class ReadSpecialFileTest : public ::testing::TestWithParam<SpecialFileCase> {};

TEST_P(ReadSpecialFileTest, IsAnAccessError) {
  const TScratchFolder folder;
  const std::string path = GetParam().prepare(folder);
  TPuzzleReadResult result;
  if (GetParam().as_ordinary_user) {
    const ScopedOrdinaryUser user;
    ASSERT_TRUE(user.ok()) << "cannot take the rights of an ordinary user";
    result = ReadPuzzleFile(path);
  } else {
    result = ReadPuzzleFile(path);
  }
  EXPECT_EQ(result.error, TFileError::kFileAccess);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ReadSpecialFileTest,
    ::testing::Values(
        // Opening a FIFO for reading would wait for a writer that never comes.
        SpecialFileCase{"Fifo",
                        [](const TScratchFolder& f) {
                          const std::string path = f.Path("fifo");
                          if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo");
                          return path;
                        }},
        // Without a check these two would read as a format error (empty, or all zero bytes).
        SpecialFileCase{"DevNull", [](const TScratchFolder&) { return std::string("/dev/null"); }},
        SpecialFileCase{"DevZero", [](const TScratchFolder&) { return std::string("/dev/zero"); }},
        SpecialFileCase{"UnreadableFile",
                        [](const TScratchFolder& f) {
                          const std::string path = f.Path("secret.txt");
                          WriteBytes(path, Join(kPuzzleRows, "\r\n"));
                          ::chmod(path.c_str(), 0);
                          return path;
                        },
                        true}),
    SpecialFileCaseName);

}  // namespace
}  // namespace nonagrid::test
