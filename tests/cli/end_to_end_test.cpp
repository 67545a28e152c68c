// Runs the built nonagrid-solve on the fixtures in data/.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "run_program.h"

namespace nonagrid::test {
namespace {

std::vector<std::string> Puzzles(const std::string& file) {
  std::vector<std::string> puzzles;
  for (const std::string& line : LinesWithoutCr(ReadBytes(Data(file)))) {
    puzzles.push_back(line.substr(0, 81));
  }
  return puzzles;
}

// Every row, column and box holds 1-9 once, and every given stands where it was.
bool SolvesPuzzle(const std::string& grid, const std::string& puzzle) {
  if (grid.size() != 81) {
    return false;
  }
  for (int i = 0; i < 81; ++i) {
    if (puzzle[i] >= '1' && puzzle[i] <= '9' && puzzle[i] != grid[i]) {
      return false;
    }
  }
  for (int unit = 0; unit < 9; ++unit) {
    std::set<char> row, column, box;
    for (int k = 0; k < 9; ++k) {
      row.insert(grid[unit * 9 + k]);
      column.insert(grid[k * 9 + unit]);
      box.insert(grid[(unit / 3 * 3 + k / 3) * 9 + unit % 3 * 3 + k % 3]);
    }
    for (const auto* seen : {&row, &column, &box}) {
      if (*seen != std::set<char>{'1', '2', '3', '4', '5', '6', '7', '8', '9'}) {
        return false;
      }
    }
  }
  return true;
}

TEST(EndToEnd, SolvesCollectionsInOrder) {
  std::vector<std::string> puzzles = Puzzles("easy50_head.txt");
  for (const std::string& puzzle : Puzzles("top1465_head.txt")) {
    puzzles.push_back(puzzle);
  }
  const TProcess run =
      RunSolver({"--stats", "--jobs", "2", Data("easy50_head.txt"), Data("top1465_head.txt")});

  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = LinesWithoutCr(run.out);
  ASSERT_EQ(lines.size(), puzzles.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(SolvesPuzzle(lines[i].substr(0, 81), puzzles[i])) << lines[i];
    EXPECT_EQ(lines[i].substr(81, 14), " solved steps=") << lines[i];
  }
  EXPECT_EQ(run.err.rfind("13 puzzles, 13 solved, 0 unsolved, 0 lines skipped, ", 0), 0u)
      << run.err;
}

TEST(EndToEnd, SkipsWhatIsNoPuzzleInACrLfCollectionOnStandardInput) {
  const TProcess run = RunSolver({}, Data("mixed_crlf.txt"));
  EXPECT_EQ(run.status, 2);
  const std::vector<std::string> lines = LinesWithoutCr(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  EXPECT_TRUE(SolvesPuzzle(lines[0].substr(0, 81), Puzzles("easy50_head.txt")[1])) << lines[0];
  EXPECT_TRUE(SolvesPuzzle(lines[1].substr(0, 81), Puzzles("top1465_head.txt")[0])) << lines[1];
  // A line of words is a title; a line of 80 cells a puzzle cut short.
  const std::vector<std::string> messages = LinesWithoutCr(run.err);
  ASSERT_EQ(messages.size(), 2u) << run.err;
  EXPECT_EQ(messages[0], "-:7: not a puzzle (a puzzle has 81 cells, this 80)");
  EXPECT_EQ(messages[1].rfind("2 puzzles, 2 solved, 0 unsolved, 1 line skipped, ", 0), 0u);
}

// A first line of nine characters that are not spaces or digits starts a collection, not
// a grid file, and lone CRs end its lines.
TEST(EndToEnd, ReadsACollectionThatStartsWithANineCharacterComment) {
  const std::string puzzle(test::kEasyPuzzle);
  const TScratchFolder dir;
  const std::string file = dir.Write("cr.txt", "# 9 chars\r" + puzzle + "\r" + puzzle + "\r");
  const TProcess run = RunSolver({file});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string solved = std::string(test::kSolvedGrid) + " solved\n";
  EXPECT_EQ(run.out, solved + solved);
}

// The grid file's rectangle leaves "68" in four cells; the first, (2,1), is guessed 6 and
// the child's reduction completes the grid.
TEST(EndToEnd, TracesAGridFile) {
  const std::string solution(kSolvedGrid);
  std::string puzzle = solution;
  for (auto [c, r] : {std::pair{2, 1}, {7, 1}, {2, 2}, {7, 2}}) {
    puzzle = WithCell(puzzle, c, r, '.');
  }
  const std::string other =
      WithCell(WithCell(WithCell(WithCell(solution, 2, 1, '6'), 7, 1, '8'), 2, 2, '8'), 7, 2, '6');

  const TProcess run = RunSolver({"--trace", "--stats", Data("rectangle_grid.txt")});

  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "show " + puzzle + "\ncolor 2 1 red\nshow " + WithCell(puzzle, 2, 1, '6') +
                         "\nshow " + other + "\n" + other + " solved steps=3 guesses=1\n");
}

// A pipe cannot be read twice: the grid reader gets what was read to tell the kind of input.
TEST(EndToEnd, ReadsAGridFileThroughAPipe) {
  const TProcess run = RunSolver({kStandardInputFile}, Data("rectangle_grid.txt"), TInput::kPipe);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(LinesWithoutCr(run.out).size(), 1u) << run.out;
  EXPECT_EQ(run.out.substr(81), " solved\n");
}

std::string GridFile(std::string_view puzzle) {
  std::string grid;
  for (int r = 0; r < 9; ++r) {
    grid += std::string(puzzle.substr(r * 9, 9)) + "\n";
  }
  for (char& ch : grid) ch = ch == '0' ? ' ' : ch;
  return grid;
}

// Results appended to the input would be read back as puzzles, without end.
class EndToEndOutputFile : public ::testing::TestWithParam<bool> {};

TEST_P(EndToEndOutputFile, IsRefusedAsInput) {
  const bool byName = GetParam();
  const TScratchFolder dir;
  const std::string content = std::string(kEasyPuzzle) + "\n";
  const std::string file = dir.Write("grows.txt", content);
  const std::string other = dir.Write("other.txt", content);

  const TProcess run = byName ? RunSolver({file, other}, "", TInput::kRedirect, file)
                              : RunSolver({"-", other}, file, TInput::kRedirect, file);

  EXPECT_EQ(run.status, 2);
  const std::vector<std::string> messages = LinesWithoutCr(run.err);
  ASSERT_EQ(messages.size(), 2u) << run.err;
  EXPECT_EQ(messages[0], (byName ? file : "-") + ": input file is output file");
  EXPECT_EQ(ReadBytes(file), content + std::string(kSolvedGrid) + " solved\n");
}

INSTANTIATE_TEST_SUITE_P(Input, EndToEndOutputFile, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Named" : "Standard"; });

// Nine lines of a grid with more after them are a collection: what was read to tell is
// handed to the collection reader without a byte lost, whatever the buffers hold.
class EndToEndGridThenCollection : public ::testing::TestWithParam<TInput> {};

TEST_P(EndToEndGridThenCollection, ReadsEveryPuzzle) {
  constexpr int kPuzzles = 200;
  const std::string grid = GridFile(kEasyPuzzle);
  // A comment puts a line start at byte 8191, the end of a typical buffer: bytes lost there
  // would go unnoticed.
  const std::string line = std::string(kEasyPuzzle) + "\n";
  const std::size_t commentLength = (8191 - grid.size()) % line.size();
  std::string input = grid + "#" + std::string(commentLength - 2, '-') + "\n";
  for (int i = 0; i < kPuzzles; ++i) input += line;
  const TScratchFolder dir;
  const std::string file = dir.Write("grid_then_collection.txt", input);

  const TProcess run = RunSolver({"-"}, file, GetParam());

  EXPECT_EQ(run.status, 0) << run.err;
  std::string results;
  // The grid file is read as Load reads it: nine rows, and nothing of what follows.
  results = std::string(kSolvedGrid) + " solved\n";
  EXPECT_EQ(run.out, results);
  EXPECT_EQ(run.err.rfind("1 puzzle, 1 solved, 0 unsolved, 0 lines skipped, ", 0), 0u) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Input, EndToEndGridThenCollection,
                         ::testing::Values(TInput::kRedirect, TInput::kPipe),
                         [](const auto& param) {
                           return param.param == TInput::kPipe ? "Pipe" : "Redirect";
                         });

struct TNoPuzzleCase {
  const char* name;
  const char* content;
};

class EndToEndNoPuzzle : public ::testing::TestWithParam<TNoPuzzleCase> {};

// A truncated or emptied puzzle file must not pass for a success.
TEST_P(EndToEndNoPuzzle, IsReportedAsAFault) {
  const TScratchFolder dir;
  const std::string file = dir.Write("none.txt", GetParam().content);
  for (const bool standardInput : {false, true}) {
    const TProcess run = standardInput ? RunSolver({}, file) : RunSolver({file});
    const std::string name = standardInput ? "-" : file;
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    const std::vector<std::string> messages = LinesWithoutCr(run.err);
    ASSERT_EQ(messages.size(), 2u) << run.err;
    EXPECT_EQ(messages[0], name + ": no puzzle");
    EXPECT_EQ(messages[1].rfind("0 puzzles, ", 0), 0u) << messages[1];
  }
}

INSTANTIATE_TEST_SUITE_P(Content, EndToEndNoPuzzle,
                         ::testing::Values(TNoPuzzleCase{"Empty", ""},
                                           TNoPuzzleCase{"EmptyLines", "\r\n\n\n"},
                                           TNoPuzzleCase{"Comments", "# none\n# here\n"}),
                         TCaseName());

// A name is printed with its control characters escaped, so that it cannot end the message
// and print one of its own.
TEST(EndToEnd, EscapesControlCharactersInNames) {
  const TScratchFolder dir;
  const std::string name = dir.Path("a\nb.txt: solved\x1b[2J\r.txt");
  const std::string shown = dir.Path("a\\nb.txt: solved\\x1b[2J\\r.txt");

  const TProcess run = RunSolver({name});

  EXPECT_EQ(run.status, 2);
  const std::vector<std::string> messages = LinesWithoutCr(run.err);
  ASSERT_EQ(messages.size(), 2u) << run.err;
  EXPECT_EQ(messages[0].rfind(shown + ": cannot open: ", 0), 0u) << messages[0];
}

TEST(EndToEnd, NamesAnUnreadableFileAndGoesOn) {
  const TProcess run = RunSolver({Data("no-such-file.txt"), Data("easy50_head.txt")});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(LinesWithoutCr(run.out).size(), 5u);
  EXPECT_EQ(LinesWithoutCr(run.err).front(),
            Data("no-such-file.txt") + ": cannot open: No such file or directory");
}

// Windows would turn every LF into CR LF on a stream it opens as text, and end the input at
// the first Ctrl-Z byte.
class EndToEndStandardStreams : public ::testing::TestWithParam<TInput> {};

TEST_P(EndToEndStandardStreams, CarryEveryByteUnchanged) {
  const TScratchFolder dir;
  const std::string puzzle(kEasyPuzzle);
  const std::string input = dir.Write("ctrl_z.txt", puzzle + "\n\x1a\n" + puzzle + "\n");
  const std::string result = std::string(kSolvedGrid) + " solved\n";

  const TProcess run = RunSolver({}, input, GetParam());

  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, result + result);
}

INSTANTIATE_TEST_SUITE_P(Input, EndToEndStandardStreams,
                         ::testing::Values(TInput::kRedirect, TInput::kPipe),
                         [](const auto& param) {
                           return param.param == TInput::kPipe ? "Pipe" : "Redirect";
                         });

// At a Windows console, a line holding only Ctrl-Z ends what is typed; within a line it is
// just a character. Elsewhere there is no such console.
TEST(EndToEnd, TypedInputEndsAtACtrlZLine) {
  const TScratchFolder dir;
  const std::string puzzle(kEasyPuzzle);
  const std::string typed = dir.Write("typed.txt", puzzle + "\r\x1a\r" + puzzle + "\r");

  const TProcess run = RunSolver({}, typed, TInput::kConsole);

  if (run.status == kNoConsole) GTEST_SKIP() << "no console to type into";
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, std::string(kSolvedGrid) + " solved\n");
}

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

struct TFileNameCase {
  const char* name;
  const char8_t* fileName;
  bool grid;  // a grid file, else a one-line collection
};

class EndToEndFileNames : public ::testing::TestWithParam<TFileNameCase> {};

// Whatever the system's code page, a file is found under its own name, and named right in
// messages.
TEST_P(EndToEndFileNames, AreOpenedAndNamedAsGiven) {
  const TFileNameCase& test = GetParam();
  const TScratchFolder dir;
  const std::filesystem::path folder(dir.path());
  const std::filesystem::path file = folder / std::filesystem::path(test.fileName);
  const std::string puzzle(kEasyPuzzle);
  std::string content = puzzle + "\n";
  if (test.grid) {
    content.clear();
    for (int r = 0; r < 9; ++r) content += puzzle.substr(r * 9, 9) + "\r\n";
    for (char& ch : content) ch = ch == '0' ? ' ' : ch;
  }
  std::ofstream(file, std::ios::binary) << content;
  const std::filesystem::path missing =
      folder / std::filesystem::path(u8"missing-\u00e9\u4e0d.txt");

  const TProcess run = RunSolver({Utf8(file), Utf8(missing)});

  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_EQ(run.out, std::string(kSolvedGrid) + " solved\n");
  EXPECT_EQ(LinesWithoutCr(run.err).front(),
            Utf8(missing) + ": cannot open: No such file or directory");
}

INSTANTIATE_TEST_SUITE_P(
    Names, EndToEndFileNames,
    ::testing::Values(TFileNameCase{"LatinGrid", u8"grille \u00e9t\u00e9.txt", true},
                      TFileNameCase{"CyrillicCollection",
                                    u8"\u0441\u0443\u0434\u043e\u043a\u0443.txt", false},
                      TFileNameCase{"CjkGrid", u8"\u6570\u72ec.txt", true}),
    TCaseName());

TEST(EndToEnd, NamesAFolderAsOneAndGoesOn) {
  const TScratchFolder dir;
  const std::string& folder = dir.path();
  const TProcess run = RunSolver({folder, Data("easy50_head.txt")});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(LinesWithoutCr(run.out).size(), 5u);
  EXPECT_EQ(LinesWithoutCr(run.err).front(), folder + ": cannot read: Is a directory");
}

struct TArgumentsCase {
  const char* name;
  std::vector<std::string> arguments;
  int status;
  const char* out;
};

class EndToEndArguments : public ::testing::TestWithParam<TArgumentsCase> {};

TEST_P(EndToEndArguments, EndWithTheirStatus) {
  const TArgumentsCase& test = GetParam();
  const TProcess run = RunSolver(test.arguments);
  EXPECT_EQ(run.status, test.status) << run.err;
  EXPECT_EQ(run.out.substr(0, std::string(test.out).size()), test.out);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, EndToEndArguments,
    ::testing::Values(TArgumentsCase{"Version", {"--version"}, 0, "nonagrid-solve 1.01\n"},
                      TArgumentsCase{"Help", {"--help"}, 0, "Solves Sudoku puzzles"},
                      TArgumentsCase{"BadJobs", {"--jobs", "0"}, 2, ""},
                      TArgumentsCase{"UnknownOption", {"--quick"}, 2, ""},
                      TArgumentsCase{"EmptyInput", {"-"}, 2, ""}),
    TCaseName());

}  // namespace
}  // namespace nonagrid::test
