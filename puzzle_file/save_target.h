// Where a save to a chosen name writes, found once and held (POSIX).
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

#include "puzzle_file/scoped_fd.h"

namespace nonagrid {

struct TSaveTarget {
  TScopedFd folder;  // the folder the file is saved in, held open (O_PATH)
  std::string name;  // the file's name in that folder
  bool exists = false;
  mode_t mode = 0;      // the permission bits of the existing file
  bool linked = false;  // the chosen name is a link, which a save writes through
};

// Walks path one name at a time the way the kernel would, each step relative to the folder
// the step before opened, following symbolic links by hand, the chosen name's included, so
// that a link there replaces the file the link leads to (however many links deep, dangling
// or not). What is found is held, so that a name swapped afterwards cannot redirect the
// save: the folder stays open and the file is then created and renamed relative to it.
//
// Empty when the walk meets a link that must not be followed: one in a sticky,
// world-writable folder (such as /tmp) owned neither by this user nor by the folder's owner,
// which another user may have planted there to have the save write a file of this user's
// choice elsewhere. That is the rule of Linux's fs.protected_symlinks, applied whatever the
// kernel's setting, because the kernel never follows these links itself. Also empty when a
// name cannot be looked up, for a chain of links that does not end, when path names a folder
// (it ends in "/", "." or ".."), and when the existing file is not a regular file: renaming
// over a device, a FIFO or a folder would replace it rather than write to it.
std::optional<TSaveTarget> FindSaveTarget(const std::string& path);

}  // namespace nonagrid
