// Another user swapping a link in and out at the name a user saves to, in a shared sticky
// folder, while the user saves again and again: where do the saves write?
#pragma once

#include <functional>
#include <string>

namespace nonagrid::test {

struct TLinkSwapOutcome {
  int saves = 0;
  int saved = 0;            // saves reported as done
  int written_through = 0;  // saves that changed the user's private file the link leads to
  int left_mode_zero = 0;   // saves after which a file of mode 0000 was left at the name or
                            // in place of the private file
  std::string problem;      // why the race could not be run; empty if it ran
};

// Sets up in folder (an empty folder of root's, open to others) a user's private file in a
// folder of that user's own, and a sticky world-writable folder where nobody swaps a link to
// the private file in and out at a name (present 50 µs, absent 5 µs). A second user then
// saves to that name saves times through save (true when it reports success), each time
// removing the file saved, so that the swapping can go on. Needs root.
TLinkSwapOutcome RunLinkSwapRace(const std::string& folder, int saves,
                                 const std::function<bool(const std::string&)>& save);

}  // namespace nonagrid::test
