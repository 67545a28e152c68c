// Counts the saves that another user redirects by swapping a link in and out at the name
// saved to, with each setting of the kernel's fs.protected_symlinks. Run as root:
//   save_link_race [SAVES]      (3000 saves for each setting unless told)
// The setting the kernel had is put back at the end.
#include <cstdlib>
#include <iostream>

#include "engine/cell_texts.h"
#include "file_system_conditions.h"
#include "link_swap_race.h"
#include "puzzle_file/write_puzzle_file.h"
#include "tests/support/scratch_folder.h"

int main(int argc, char** argv) {
  using namespace nonagrid;
  using namespace nonagrid::test;
  const int saves = argc > 1 ? std::atoi(argv[1]) : 3000;
  if (saves <= 0) {
    std::cerr << "usage: save_link_race [SAVES]\n";
    return 2;
  }
  TCellTexts texts;
  for (auto& column : texts) column.fill(" ");
  const auto save = [&](const std::string& path) { return WritePuzzleFile(path, texts).ok(); };
  int status = 0;
  for (const int setting : {1, 0}) {
    std::cout << "fs.protected_symlinks=" << setting << ": ";
    const ScopedProtectedSymlinks kernel(setting);
    if (!kernel.ok()) {
      std::cout << "cannot be set here\n";
      status = 1;
      continue;
    }
    const TScratchFolder folder;
    const TLinkSwapOutcome outcome = RunLinkSwapRace(folder.path(), saves, save);
    if (!outcome.problem.empty()) {
      std::cout << outcome.problem << '\n';
      status = 1;
      continue;
    }
    std::cout << outcome.written_through << " of " << outcome.saves
              << " saves wrote through the link, " << outcome.left_mode_zero
              << " left a file of mode 0000 (" << outcome.saved << " reported success)\n";
  }
  return status;
}
