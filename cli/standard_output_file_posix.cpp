// The same file is the same device and inode.
#include <sys/stat.h>
#include <unistd.h>

#include "cli/standard_output_file.h"

namespace nonagrid {

bool IsStandardOutputFile(const std::string& name) {
  struct stat output {};
  if (::fstat(STDOUT_FILENO, &output) != 0 || !S_ISREG(output.st_mode)) {
    return false;
  }
  struct stat input {};
  const int looked = name == "-" ? ::fstat(STDIN_FILENO, &input) : ::stat(name.c_str(), &input);
  return looked == 0 && input.st_dev == output.st_dev && input.st_ino == output.st_ino;
}

}  // namespace nonagrid
