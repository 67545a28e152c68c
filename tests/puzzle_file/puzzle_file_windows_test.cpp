// Reading and saving where Windows differs from POSIX: files are replaced through
// MoveFileEx, a read-only attribute guards a file rather than a folder's rights, and a file
// another program holds open without sharing cannot be opened.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <windows.h>

#include "puzzle_file/read_puzzle_file.h"
#include "puzzle_file/write_puzzle_file.h"
#include "puzzle_grids.h"
#include "tests/support/scratch_folder.h"

namespace nonagrid::test {
namespace {

namespace fs = std::filesystem;

TEST(PuzzleFileWindowsTest, ReplacesAnOldFileLeavingNoTemporaryFile) {
  const TScratchFolder folder;
  const std::string path = folder.Path("puzzle.txt");
  WriteBytes(path, kPuzzleFile + "a longer old file\r\n");
  ASSERT_TRUE(WritePuzzleFile(path, TextsFromRows(kOtherRows)).ok());
  EXPECT_EQ(ReadBytes(path), Join(kOtherRows, "\r\n"));
  EXPECT_EQ(Snapshot(folder.path()).size(), 1u) << "a temporary file was left behind";
}

// A read-only file is not replaced, though its folder is writable.
TEST(PuzzleFileWindowsTest, LeavesAReadOnlyFileAsItWas) {
  const TScratchFolder folder;
  const std::string path = folder.Path("puzzle.txt");
  WriteBytes(path, kPuzzleFile);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto before = Snapshot(folder.path());
  const TPuzzleWriteResult result = WritePuzzleFile(path, TextsFromRows(kOtherRows));
  EXPECT_EQ(result.error, TFileError::kFileAccess);
  EXPECT_EQ(Snapshot(folder.path()), before);
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
}

TEST(PuzzleFileWindowsTest, ReadsAReadOnlyFile) {
  const TScratchFolder folder;
  const std::string path = folder.Path("puzzle.txt");
  WriteBytes(path, kPuzzleFile);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const TPuzzleReadResult result = ReadPuzzleFile(path);
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  ASSERT_TRUE(result.ok()) << result.ErrorText();
  EXPECT_EQ(result.texts, TextsFromRows(kPuzzleRows));
}

TEST(PuzzleFileWindowsTest, AFileHeldWithoutSharingIsAnAccessError) {
  const TScratchFolder folder;
  const std::string path = folder.Path("puzzle.txt");
  WriteBytes(path, kPuzzleFile);
  const HANDLE held = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(ReadPuzzleFile(path).error, TFileError::kFileAccess);
  CloseHandle(held);
}

}  // namespace
}  // namespace nonagrid::test
