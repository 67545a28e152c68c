// Grids and helpers shared by the nonagrid-solve tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>

#include <gtest/gtest.h>

#include "engine/board.h"

namespace nonagrid::test {

// Names the cases of a parameterised test after their name field.
struct TCaseName {
  template <class TParamInfo>
  std::string operator()(const TParamInfo& param) const {
    return param.param.name;
  }
};

// The first easy50 puzzle, row by row, '0' an empty cell.
inline constexpr std::string_view kEasyPuzzle =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";

// A valid completed grid, row by row (the solution of kEasyPuzzle).
inline constexpr std::string_view kSolvedGrid =
    "483921657"
    "967345821"
    "251876493"
    "548132976"
    "729564138"
    "136798245"
    "372689514"
    "814253769"
    "695417382";

// 81 characters, row by row: a character c at (col, row) 1-based.
inline std::string WithCell(std::string_view grid, int c, int r, char ch) {
  std::string text(grid);
  text[(r - 1) * 9 + (c - 1)] = ch;
  return text;
}

// A board from 81 characters row by row, '.' an empty cell; cells listed in texts (keyed by
// {column, row}) take that text instead, as if typed or pasted into the window.
inline TBoard MakeBoard(std::string_view grid,
                        const std::map<std::pair<int, int>, std::string>& texts = {}) {
  TCellTexts cells;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const char ch = grid[(r - 1) * 9 + (c - 1)];
      cells[c - 1][r - 1] = ch == '.' ? " " : std::string(1, ch);
    }
  }
  for (const auto& [cell, text] : texts) {
    cells[cell.first - 1][cell.second - 1] = text;
  }
  return BoardFromCellTexts(cells);
}

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A directory of its own for one test, removed with everything in it at the end; safe when
// the tests run in parallel.
class TScratchDir {
 public:
  // One folder per test, process and purpose: folders of different purposes can coexist.
  explicit TScratchDir(const std::string& purpose = "scratch") {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("nonagrid-cli-") + test->test_suite_name() + "-" + test->name() +
                       "-" + std::to_string(::getpid()) + "-" + purpose;
    for (char& ch : name) {
      if (ch == '/') {
        ch = '_';
      }
    }
    path_ = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TScratchDir(const TScratchDir&) = delete;
  TScratchDir& operator=(const TScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  std::string Write(const std::string& name, std::string_view content) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream out(file, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return file.string();
  }

 private:
  std::filesystem::path path_;
};

}  // namespace nonagrid::test
