// Takes the program's single-instance guard, says "taken" or "refused" on stdout, and
// when taken keeps it until stdin closes or the process is killed.
#include <cstdio>

#include "ui/instance_guard.h"

int main() {
  if (!nonagrid::TakeInstanceGuard(nonagrid::kInstanceGuardName)) {
    std::puts("refused");
    return 0;
  }
  std::puts("taken");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  return 0;
}
