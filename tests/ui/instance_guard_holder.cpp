// Takes the single-instance guard named by its argument (the program's own without one),
// says "taken" or "refused" (having asked the holder to come forward) on stdout, and when taken
// keeps it until stdin closes or the process is killed.
#include <cstdio>

#include "ui/instance_guard.h"

int main(int argc, char* argv[]) {
  const char* name = argc > 1 ? argv[1] : nonagrid::kInstanceGuardName;
  if (!nonagrid::TakeInstanceGuard(name)) {
    nonagrid::AskHolderToComeForward();
    std::puts("refused");
    return 0;
  }
  std::puts("taken");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  return 0;
}
