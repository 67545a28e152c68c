// Runs the built nonagrid-solve on the fixtures in data/.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "puzzle_file/write_puzzle_file.h"

namespace nonagrid::test {
namespace {

const std::string kData = NONAGRID_CLI_TEST_DATA;

std::string Data(const std::string& name) { return kData + "/" + name; }

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char ch : text) {
    quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  }
  return quoted + "'";
}

struct TProcess {
  int status = -1;
  std::string out;
  std::string err;
};

enum class TInput { kRedirect, kPipe };

// Standard input comes from inputFile (none: empty), redirected or through a pipe.
TProcess RunSolver(const std::vector<std::string>& arguments, const std::string& inputFile = "",
                   TInput input = TInput::kRedirect) {
  const TScratchFolder dir;
  const std::string out = dir.Path("out");
  const std::string err = dir.Path("err");
  const std::string source = Quoted(inputFile.empty() ? "/dev/null" : inputFile);
  std::string command = input == TInput::kPipe ? "cat " + source + " | " : "";
  command += Quoted(NONAGRID_SOLVE_BINARY);
  for (const std::string& argument : arguments) {
    command += " " + Quoted(argument);
  }
  if (input == TInput::kRedirect) {
    command += " <" + source;
  }
  command += " >" + Quoted(out) + " 2>" + Quoted(err);
  const int status = std::system(command.c_str());
  TProcess process;
  process.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  process.out = ReadBytes(out);
  process.err = ReadBytes(err);
  return process;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Puzzles(const std::string& file) {
  std::vector<std::string> puzzles;
  for (const std::string& line : Lines(ReadBytes(Data(file)))) {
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
  const std::vector<std::string> lines = Lines(run.out);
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
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  EXPECT_TRUE(SolvesPuzzle(lines[0].substr(0, 81), Puzzles("easy50_head.txt")[1])) << lines[0];
  EXPECT_TRUE(SolvesPuzzle(lines[1].substr(0, 81), Puzzles("top1465_head.txt")[0])) << lines[1];
  const std::vector<std::string> messages = Lines(run.err);
  ASSERT_EQ(messages.size(), 3u) << run.err;
  EXPECT_EQ(messages[0], "-:6: not a puzzle");
  EXPECT_EQ(messages[1], "-:7: not a puzzle");
  EXPECT_EQ(messages[2].rfind("2 puzzles, 2 solved, 0 unsolved, 2 lines skipped, ", 0), 0u);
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

// The window's Save and the companion meet in the grid file format.
TEST(EndToEnd, SolvesAGridFileSavedByTheWriter) {
  const std::string_view puzzle = kEasyPuzzle;
  TCellTexts texts;
  for (int i = 0; i < 81; ++i) {
    texts[i % 9][i / 9] = puzzle[i] == '0' ? " " : std::string(1, puzzle[i]);
  }
  const TScratchFolder dir;
  const std::string saved = dir.Path("saved.txt");
  ASSERT_TRUE(WritePuzzleFile(saved, texts).ok());

  const TProcess run = RunSolver({saved});

  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, std::string(kSolvedGrid) + " solved\n");
}

// A pipe cannot be read twice: the grid reader gets what was read to tell the kind of input.
TEST(EndToEnd, ReadsAGridFileThroughAPipe) {
  const TProcess run = RunSolver({"/dev/stdin"}, Data("rectangle_grid.txt"), TInput::kPipe);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Lines(run.out).size(), 1u) << run.out;
  EXPECT_EQ(run.out.substr(81), " solved\n");
}

TEST(EndToEnd, NamesAnUnreadableFileAndGoesOn) {
  const TProcess run = RunSolver({Data("no-such-file.txt"), Data("easy50_head.txt")});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(Lines(run.out).size(), 5u);
  EXPECT_EQ(Lines(run.err).front(),
            Data("no-such-file.txt") + ": cannot open: No such file or directory");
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
                      TArgumentsCase{"EmptyInput", {"-"}, 0, ""}),
    TCaseName());

}  // namespace
}  // namespace nonagrid::test
