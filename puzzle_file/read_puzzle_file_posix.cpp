// Opening a puzzle file for reading. Only a regular file is read: a directory, a device or a
// FIFO is refused, so that reading can neither hang nor run on forever.
#include <fcntl.h>
#include <istream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "puzzle_file/fd_read_buffer.h"
#include "puzzle_file/read_puzzle_file.h"
#include "puzzle_file/scoped_fd.h"

namespace nonagrid {
namespace {

// Opening without O_NONBLOCK would wait for a writer when the path names a FIFO. The file
// type is then checked on the opened descriptor, so it cannot be swapped in between.
int OpenForReading(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool IsRegularFile(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

bool ClearNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags != -1 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != -1;
}

}  // namespace

TPuzzleReadResult ReadPuzzleFile(const std::string& path) {
  const TScopedFd file(OpenForReading(path));
  if (file.get() < 0 || !IsRegularFile(file.get()) || !ClearNonBlocking(file.get())) {
    return TPuzzleReadResult();  // as it starts: kFileAccess
  }
  TFdReadBuffer buffer(file.get());
  std::istream in(&buffer);
  return ReadPuzzleStream(in);
}

}  // namespace nonagrid
