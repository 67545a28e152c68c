/*
 * Turns the program's arguments into solve options, or into an exit status when the run ends here.
 * CLI11 does the first pass: it sets plain flags directly in the options and leaves the values of
 * --count, --format and --jobs as text. A second pass checks those texts and converts them, so
 * that a wrong value gets a message in this program's words. The options reach the result only
 * after both passes and the checks of the generate arguments have succeeded.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/exit_status.h"
#include "cli/generate_arguments.h"

namespace nonagrid {
namespace {

// Bounds both what --jobs accepts and the default taken from the number of cores.
constexpr int kMaxJobs = 1024;

constexpr const char* kDescription =
    "Solves Sudoku puzzles with the Nonagrid engine and prints, for each puzzle in input order,\n"
    "the last board the search showed (81 characters row by row, '.' for a cell not fixed)\n"
    "followed by \"solved\" or \"unsolved\".";

// Has ten digits, the longest text PlainNumber accepts; a larger limit needs that length check
// raised too.
constexpr std::int64_t kMaxCountLimit = 1000000000;

// Written by hand, unlike the list from FormatList: a format added to kTextFormatNames appears in
// the help of --format and in its error message by itself, but its description has to be added
// here.
constexpr const char* kFooter =
    "Inputs: with no FILE, or when FILE is -, standard input is read. Each FILE is read in\n"
    "the format its content shows; --format NAME reads every FILE in the one named. Lines\n"
    "end with LF, CR LF or CR. Titles, headers, comments ('#'), frames and separator lines\n"
    "are passed over. In every format but grid, 1-9 is a given and '.', '0', '*', '_' or '-'\n"
    "an empty cell.\n"
    "  line   one puzzle a line, 81 cells row by row; the rest of the line is ignored:\n"
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300\n"
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..\n"
    "  grid   the window's grid file, one puzzle: 9 lines of 9 characters, a space an empty\n"
    "         cell and 0 a given 0, as the window reads it; told by a file that holds such\n"
    "         a grid and nothing after it but blank lines. In a grid without a space, 0 is\n"
    "         an empty cell (\"FILE: 0 read as an empty cell\"). The first two lines:\n"
    "         \"  3 2 6  \"\n"
    "         \"9  3 5  1\"\n"
    "  rows   grids of nine lines of nine, after titles or blank lines:\n"
    "         Grid 01\n"
    "         003020600\n"
    "  sdk    a .sdk file: header lines (#A author, #D, #C, #B, #S, #L, #U), a [Puzzle]\n"
    "         line if any, then nine lines of nine; [State], [PencilMarks] and [Colours]\n"
    "         sections are skipped:\n"
    "         #A Anonymous\n"
    "         ..3.2.6..\n"
    "  ss     Simple Sudoku's framed grid, 13 lines; a progress or candidates grid after\n"
    "         the puzzle is skipped:\n"
    "         *-----------*\n"
    "         |..3|.2.|6..|\n"
    "  boxed  a grid with spaces between the cells, 13 lines:\n"
    "         +-------+-------+-------+\n"
    "         | . . 3 | . 2 . | 6 . . |\n"
    "  spaced cells between spaces or tabs, blank or separator lines between the bands:\n"
    "         0 0 3  0 2 0  6 0 0\n"
    "         9 0 0  3 0 5  0 0 1\n"
    "  commas cells between commas, nine lines a grid:\n"
    "         0,0,3,0,2,0,6,0,0\n"
    "         9,0,0,3,0,5,0,0,1\n"
    "  csv    a header line, then the first field of 81 cells of each line, quoted or not:\n"
    "         quizzes,solutions\n"
    "         0030206009003050010018064...,4839216579673458212518764...\n"
    "  opensudoku  OpenSudoku's XML, one <game> a line:\n"
    "         <opensudoku>\n"
    "         <game data=\"003020600900305001001806400008102900...\" />\n"
    "  hodoku HoDoKu's library lines, a + before a digit placed in solving:\n"
    "         :0000:x:..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..:::\n"
    "A damaged puzzle or grid (a row of the wrong length, a grid ended early, a bad\n"
    "character among 81 cells) is reported as \"FILE:LINE: not a puzzle\" and skipped; a\n"
    "FILE whose first 4 KB hold a NUL byte as \"FILE: not a text file\", and a FILE without a\n"
    "puzzle as \"FILE: no puzzle\". The file standard output goes to is not read. Each -\n"
    "reads standard input on where the last one stopped; at a Windows console, a line\n"
    "holding only Ctrl-Z ends it.\n"
    "\n"
    "Standard error gets a progress bar on a terminal during long runs, and a closing summary\n"
    "line; its \"lines skipped\" counts the lines reported as not a puzzle.\n"
    "\n"
    "Exit status: 0 every puzzle solved, 1 some puzzle unsolved, 2 a line or file could not\n"
    "be read or held no puzzle, the results could not be written, or the arguments are wrong.\n"
    "\n"
    "--generate N writes N puzzles in the line format, each with one solution and minimal: no\n"
    "given can be emptied without leaving several. With --stats each is rated by this\n"
    "program's own search, the one the window shows: \"steps=S guesses=G\", the boards it\n"
    "showed and the digits it tried, as --stats prints them when the puzzle is solved. That\n"
    "is the effort of this search, not a human difficulty: guesses=0 means that the last\n"
    "digit left in a cell and the only place for a digit in a unit solve it alone.\n"
    "  nonagrid-solve --generate 10 --seed 1 --guesses 20.. --stats\n"
    "\n"
    "--json writes {\"file\",\"line\",\"puzzle\",\"board\",\"solved\"} a line, and \"steps\",\n"
    "\"guesses\" with --stats, \"solutions\", \"count_limit_reached\" with --count. File names\n"
    "are written as messages give them, bytes that are not UTF-8 as \\xHH.\n"
    "\n"
    "--explain names cells r1c1 to r9c9 (row, then column) and boxes 1 to 9 row by row, and\n"
    "indents two spaces a guess; --number names standard input \"-\". For example:\n"
    "  nonagrid-solve --explain puzzle.txt\n"
    "    try r6c5 = 8\n"
    "      r5c6 = 4: last digit left\n"
    "      ...\n"
    "      dead end: r6c6 has no digit left\n"
    "    back to r6c5: 8 failed\n"
    "  nonagrid-solve --number top1465.txt\n"
    "    top1465.txt:7: 347516289... solved";

// The formats by name, "auto, grid, ... and hodoku", for the help and the messages.
std::string FormatList() {
  std::string list;
  for (std::size_t i = 0; i < kTextFormatNames.size(); ++i) {
    // No separator before the first name, " and " before the last, ", " before the others: three
    // names a, b, c give "a, b and c".
    list += i == 0 ? "" : i + 1 == kTextFormatNames.size() ? " and " : ", ";
    list += kTextFormatNames[i].name;
  }
  return list;
}

bool IsDecimal(const std::string& text) {
  // The test for an empty text is needed because all_of is true for an empty range.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// text as a plain decimal number from 1 to most; nothing for a sign, a base prefix, a
// fraction or anything else.
std::optional<std::int64_t> PlainNumber(const std::string& text, std::int64_t most) {
  // The length is checked before converting, so stoll cannot overflow: ten digits give at most
  // 9999999999, which fits 64 bits. Leading zeros count towards the length: "007" gives 7, but 5
  // written with ten zeros before it is refused.
  if (text.size() > 10 || !IsDecimal(text)) {
    return std::nullopt;
  }
  const std::int64_t value = std::stoll(text);
  if (value < 1 || value > most) {
    return std::nullopt;
  }
  return value;
}

// Ignores the case of the typed text only, so the names in kTextFormatNames must be in lower case
// to be found. Both ends are passed to std::equal, which makes the lengths count: the beginning of
// a name does not match it.
std::optional<TTextFormat> FormatNamed(const std::string& text) {
  for (const TTextFormatName& known : kTextFormatNames) {
    if (std::equal(
            text.begin(), text.end(), known.name.begin(), known.name.end(),
            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
      return known.format;
    }
  }
  return std::nullopt;
}

// The help shows a flag's bare value in braces after its name ("--count{2}"); the
// description says it in words.
class TUsageFormatter : public CLI::Formatter {
 public:
  // Takes the name CLI11 would print and cuts out the first pair of braces with what they hold. In
  // "--count{2}" the braces stand at 7 and 9, so 9 + 1 - 7 = 3 characters go and "--count" is
  // left.
  std::string make_option_name(const CLI::Option* option, bool positional) const override {
    std::string name = CLI::Formatter::make_option_name(option, positional);
    const std::size_t brace = name.find('{');
    if (brace != std::string::npos) {
      name.erase(brace, name.find('}', brace) + 1 - brace);
    }
    return name;
  }
};

int DefaultJobs() {
  // May be 0 when the number of cores is unknown; the clamp turns that into one job.
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(static_cast<int>(cores), 1, kMaxJobs);
}

// The arguments the parser took as text, understood here so that a wrong one gets a message
// that says what is wanted.
struct TArgumentTexts {
  // Holds "2" after a bare --count, the value in the flag's braces, so the bare form goes through
  // the same check as --count=N.
  std::string count;
  std::string format;
  std::string jobs;
  // Whether each was given: an empty text is wrong too.
  bool countGiven = false;
  bool formatGiven = false;
  bool jobsGiven = false;
};

// An option as given, for a message.
std::string Given(const std::string& option, const std::string& value) {
  // An option given without a value is named alone, with no space trailing after it.
  return value.empty() ? option : option + " " + value;
}

// "--count 5 FILE" leaves 5 for a file name, since the limit is given as --count=5. Told
// before any puzzle is solved, when no file of that name is there.
bool CountTakenForAFile(const TArgumentTexts& texts, const std::vector<std::string>& files,
                        std::string& error) {
  // Without --count, a file name made of digits is left for the reading of the files to judge.
  if (!texts.countGiven) {
    return false;
  }
  for (const std::string& file : files) {
    // Passing an error code keeps exists from throwing; a path that cannot be examined then counts
    // as missing. For "--count 5" with no file 5 here, the message proposes --count=5, while an
    // existing file 5 is accepted as input.
    std::error_code unused;
    if (IsDecimal(file) && !std::filesystem::exists(file, unused)) {
      error = "--count " + file + ": no file " + file + "; did you mean --count=" + file + "?";
      return true;
    }
  }
  return false;
}

// False, with the message in error, when one of texts is wrong.
bool Understand(const TArgumentTexts& texts, TSolveOptions& options, std::string& error) {
  // Checks in a fixed order and stops at the first wrong text, so error holds a single message.
  // Options may be partly changed by then, which is why the caller must drop them on failure. What
  // was not given keeps the value it had on entry, such as the default number of jobs.
  if (texts.countGiven) {
    const std::optional<std::int64_t> limit = PlainNumber(texts.count, kMaxCountLimit);
    if (!limit) {
      // Spelled with "=" even when the value is empty, because that is the only way to give this
      // option a value.
      error = "--count=" + texts.count + ": N must be a whole number from 1 to " +
              std::to_string(kMaxCountLimit) + ", in decimal digits";
      return false;
    }
    options.output.countLimit = *limit;
  }
  if (texts.formatGiven) {
    const std::optional<TTextFormat> format = FormatNamed(texts.format);
    if (!format) {
      error = Given("--format", texts.format) + ": no such format; the formats are " + FormatList();
      return false;
    }
    options.format = *format;
  }
  if (texts.jobsGiven) {
    const std::optional<std::int64_t> jobs = PlainNumber(texts.jobs, kMaxJobs);
    if (!jobs) {
      error = Given("--jobs", texts.jobs) + ": a number from 1 to " + std::to_string(kMaxJobs) +
              " is wanted";
      return false;
    }
    // The cast loses nothing, as PlainNumber has limited the value to kMaxJobs.
    options.jobs = static_cast<int>(*jobs);
  }
  // Needs options.files, so the parser must have run before. It comes last, when the value of
  // --count itself is known to be good.
  return !CountTakenForAFile(texts, options.files, error);
}

}  // namespace

// The returned value carries either options, when the program should go on, or an exit status,
// when help or the version was printed or an argument was wrong. Parse errors are caught here and
// do not reach the caller.
TCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                              std::ostream& err) {
  CLI::App app(kDescription, "nonagrid-solve");
  // On Windows CLI11 would take "/name" for an option; here it is an absolute path.
  app.allow_windows_style_options(false);
  app.formatter(std::make_shared<TUsageFormatter>());
  app.footer(kFooter);
  app.set_version_flag("--version", std::string("nonagrid-solve ") + NONAGRID_VERSION);

  // The parser is bound to the fields of options, texts and generateArguments by reference and
  // writes to them during parse, so all three have to live until then.
  TSolveOptions options;
  // Set before parsing, and replaced only when a valid --jobs is given.
  options.jobs = DefaultJobs();
  TArgumentTexts texts;
  app.add_flag("--trace", options.output.trace,
               "Before each result line, print every step of the search: \"show BOARD\" and "
               "\"color C R red|black\"");
  app.add_flag("--explain", options.output.explain,
               "Before each result line, tell the search in words, one fact a line: the cells "
               "each reduction fixed and why, each guess, dead end and return, and the outcome");
  app.add_flag("--number", options.number,
               "Start each result line with \"FILE:LINE: \", where its puzzle begins (- for "
               "standard input)");
  app.add_flag("--stats", options.output.stats,
               "Append \" steps=S guesses=G\": the boards shown and the digits tried");
  // Given bare, the flag takes the value in braces; --count=N sets another.
  const CLI::Option* count =
      app.add_flag("--count{2}", texts.count,
                   "Append \" solutions=K\": the puzzle's solutions, counted up to N (default 2); "
                   "\"solutions=N+\" when there are N or more. The search shown is the same")
          ->option_text("[=N]");
  // Expecting 0 or 1 values lets a bare --format through the parser with an empty text, which
  // Understand then refuses with the list of formats. --jobs below works the same way.
  const CLI::Option* format =
      app.add_option("--format", texts.format, "Read every FILE in this format: " + FormatList())
          ->expected(0, 1)
          ->option_text("NAME");
  const CLI::Option* jobs =
      app.add_option("--jobs", texts.jobs,
                     "Puzzles solved at a time (default: the number of cores)")
          ->expected(0, 1)
          ->option_text("N");
  TGenerateArguments generateArguments;
  AddGenerateOptions(app, generateArguments, options);
  app.add_option("FILE", options.files, "Puzzle collections or grid files; - is standard input")
      ->option_text("...");

  TCommandLine result;
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for --help and --version as well, with a status of success. exit prints the
    // text, to out for those two and to err for a real error. CLI11's own error codes are then
    // replaced, so that the process ends only with statuses the help describes.
    const int status = app.exit(error, out, err);
    result.exitStatus =
        status == static_cast<int>(CLI::ExitCodes::Success) ? kExitAllSolved : kExitBadInput;
    return result;
  }
  // Read after parse, since the counts are 0 before it. The option pointers belong to app and are
  // valid as long as it is.
  texts.countGiven = count->count() > 0;
  texts.formatGiven = format->count() > 0;
  texts.jobsGiven = jobs->count() > 0;
  std::string error;
  // The generate arguments are examined only when the other texts were right, so one message is
  // printed at most, and they see options already converted.
  if (!Understand(texts, options, error) ||
      !UnderstandGenerate(generateArguments, options, error)) {
    err << error << "\nRun with --help for more information.\n";
    result.exitStatus = kExitBadInput;
    return result;
  }
  // Reached only when every check has passed, so a caller never gets half-converted options.
  result.options = options;
  return result;
}

}  // namespace nonagrid
