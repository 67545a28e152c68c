// The arguments of nonagrid-solve that make puzzles and that write JSON.
#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "cli/solve_command.h"

namespace nonagrid {

// The arguments as the parser took them, understood after parsing.
struct TGenerateArguments {
  std::string count;
  std::string seed;
  std::string symmetry;
  std::string guesses;
  const CLI::Option* countOption = nullptr;
  const CLI::Option* seedOption = nullptr;
  const CLI::Option* symmetryOption = nullptr;
  const CLI::Option* guessesOption = nullptr;
};

// --generate, --seed, --symmetry, --guesses and --json.
void AddGenerateOptions(CLI::App& app, TGenerateArguments& arguments, TSolveOptions& options);

// Sets options.generate when --generate was given; false, with the message in error, when
// an argument is wrong or does not go with the others.
bool UnderstandGenerate(const TGenerateArguments& arguments, TSolveOptions& options,
                        std::string& error);

}  // namespace nonagrid
