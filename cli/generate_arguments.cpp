/*
 * Turns the option texts collected by CLI11 into checked settings for making puzzles.
 * AddGenerateOptions binds the options before parsing; once the parser has run, UnderstandGenerate
 * checks which options go together and then has the texts read by Decimal, GuessRange and
 * SymmetryNamed. Numbers are bound as strings so that one strict decimal rule judges them and a
 * refused text can be quoted in the message. The settings gather in a local TGenerateOptions and
 * reach options.generate only when every check has passed.
 */
#include "cli/generate_arguments.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>

namespace nonagrid {
namespace {

constexpr std::int64_t kMostPuzzles = 1000000000;
constexpr std::int64_t kMostGuesses = 1000000000;

// text as a plain decimal number up to most; nothing for a sign, a base prefix or anything
// else.
std::optional<std::uint64_t> Decimal(const std::string& text, std::uint64_t most) {
  // UINT64_MAX has 20 digits, so a longer text is refused, even one padded with zeros; 007 still
  // reads as 7.
  if (text.empty() || text.size() > 20 ||
      !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  for (const char ch : text) {
    const auto digit = static_cast<std::uint64_t>(ch - '0');
    // Tested before multiplying, so that value neither overflows nor passes most. With most
    // 1000000000, a value of 100000000 takes a further 0, as 1000000000 / 10 is no less than it,
    // but not a 1, as 999999999 / 10 is 99999999. most must be at least 9, or most - digit could
    // wrap.
    if (value > (most - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// "MIN..MAX", "MIN.." (no upper bound) or "N" (exactly N).
bool GuessRange(const std::string& text, TGenerateOptions& generate) {
  const std::size_t dots = text.find("..");
  const auto most = static_cast<std::uint64_t>(kMostGuesses);
  // Without dots substr takes the whole text, so N is read as MIN; ..5 leaves an empty MIN, which
  // Decimal refuses.
  const std::optional<std::uint64_t> least = Decimal(text.substr(0, dots), most);
  if (!least) return false;
  generate.leastGuesses = static_cast<std::int64_t>(*least);
  if (dots == std::string::npos) {
    generate.mostGuesses = generate.leastGuesses;
    return true;
  }
  // In 5.. nothing follows the dots, and mostGuesses keeps the value it came with.
  if (dots + 2 == text.size()) return true;
  const std::optional<std::uint64_t> upper = Decimal(text.substr(dots + 2), most);
  // 3...7 splits at its first two dots and leaves .7, which Decimal refuses; MIN equal to MAX is
  // allowed.
  if (!upper || *upper < *least) return false;
  generate.mostGuesses = static_cast<std::int64_t>(*upper);
  return true;
}

// A seed nobody chose, for a run without --seed; the summary names it.
std::uint64_t FreshSeed() {
  std::random_device device;
  const auto now = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  // Two draws fill the upper and lower halves; the clock is mixed in because random_device may, on
  // some systems, give the same sequence in every run.
  return (static_cast<std::uint64_t>(device()) << 32 ^ device()) ^ now;
}

bool Given(const CLI::Option* option) { return option->count() > 0; }

// The options that solve puzzles, which --generate does not take.
bool SolvesPuzzles(const TSolveOptions& options) {
  // --json, --stats and the number of jobs are not tested, since making puzzles uses them too.
  return !options.files.empty() || options.number || options.output.trace ||
         options.output.explain || options.output.countLimit > 0 ||
         options.format != TTextFormat::kAuto;
}

bool Understood(const TGenerateArguments& arguments, TGenerateOptions& generate,
                std::string& error) {
  const std::optional<std::uint64_t> count =
      Decimal(arguments.count, static_cast<std::uint64_t>(kMostPuzzles));
  if (!count || *count == 0) {
    error = "--generate " + arguments.count + ": N must be a whole number from 1 to " +
            std::to_string(kMostPuzzles) + ", in decimal digits";
    return false;
  }
  generate.count = static_cast<std::int64_t>(*count);
  generate.seed = FreshSeed();
  if (Given(arguments.seedOption)) {
    const std::optional<std::uint64_t> seed = Decimal(arguments.seed, UINT64_MAX);
    if (!seed) {
      error = "--seed " + arguments.seed + ": S must be a whole number from 0 to " +
              std::to_string(UINT64_MAX) + ", in decimal digits";
      return false;
    }
    generate.seed = *seed;
  }
  if (Given(arguments.symmetryOption)) {
    const std::optional<TSymmetry> symmetry = SymmetryNamed(arguments.symmetry);
    if (!symmetry) {
      error = "--symmetry " + arguments.symmetry + ": one of none, rotational and mirror is wanted";
      return false;
    }
    generate.symmetry = *symmetry;
  }
  // A failed GuessRange may already have set leastGuesses; the caller then drops generate, so no
  // half-read range gets out.
  if (Given(arguments.guessesOption) && !GuessRange(arguments.guesses, generate)) {
    error = "--guesses " + arguments.guesses +
            ": MIN..MAX, MIN.. or N is wanted, whole numbers from 0 to " +
            std::to_string(kMostGuesses) + " and MIN no more than MAX";
    return false;
  }
  return true;
}

}  // namespace

// The parser writes through the references bound here, so arguments and options must outlive the
// parse. The option pointers belong to app, which must live until UnderstandGenerate has read
// them.
void AddGenerateOptions(CLI::App& app, TGenerateArguments& arguments, TSolveOptions& options) {
  app.add_flag("--json", options.output.json,
               "Print each result as one JSON object a line instead: \"file\", \"line\", "
               "\"puzzle\", \"board\", \"solved\", and the fields --stats and --count add");
  arguments.countOption =
      app.add_option("--generate", arguments.count,
                     "Instead of solving, write N new puzzles, one a line: each has one "
                     "solution, and no given can be removed without losing that")
          ->option_text("N");
  arguments.seedOption =
      app.add_option("--seed", arguments.seed,
                     "With --generate: the series of puzzles (default: a new one, named on "
                     "standard error); the same seed gives the same puzzles")
          ->option_text("S");
  arguments.symmetryOption =
      app.add_option("--symmetry", arguments.symmetry,
                     "With --generate: the pattern of the givens, none (default), rotational "
                     "(a half turn) or mirror (left and right)")
          ->option_text("NAME");
  arguments.guessesOption =
      app.add_option("--guesses", arguments.guesses,
                     "With --generate: only puzzles whose search tries MIN to MAX digits (the "
                     "guesses= of --stats; see the rating below)")
          ->option_text("MIN..MAX");
}

bool UnderstandGenerate(const TGenerateArguments& arguments, TSolveOptions& options,
                        std::string& error) {
  // Comes before the test for --generate because it holds for solving as well.
  if (options.output.json && (options.output.trace || options.output.explain)) {
    error = "--json: not with --trace or --explain, whose lines are not JSON";
    return false;
  }
  if (!Given(arguments.countOption)) {
    for (const CLI::Option* option :
         {arguments.seedOption, arguments.symmetryOption, arguments.guessesOption}) {
      if (Given(option)) {
        error = option->get_name() + ": only with --generate";
        return false;
      }
    }
    return true;
  }
  if (SolvesPuzzles(options)) {
    error = "--generate: no FILE, --count, --explain, --format, --number or --trace with it";
    return false;
  }
  TGenerateOptions generate;
  if (!Understood(arguments, generate, error)) return false;
  options.generate = generate;
  return true;
}

}  // namespace nonagrid
