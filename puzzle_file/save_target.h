// Where a save to a chosen name really writes, the way the kernel would follow the name.
#pragma once

#include <optional>
#include <string>

namespace nonagrid {

// The path a save to path replaces: path itself, or, when path names a symbolic link
// (however many links deep, dangling or not), the file the link chain ends at. Empty when
// the chain holds a link that must not be followed: one in a sticky, world-writable folder
// (such as /tmp) owned neither by this user nor by the folder's owner, which another user
// may have planted there to have the save overwrite or create a file of this user's choice
// elsewhere. That is the rule of Linux's fs.protected_symlinks, applied whatever the kernel's
// setting, because the save renames a file over the link's target rather than opening the
// link, so the kernel never checks it. Also empty for a chain of links that does not end.
std::optional<std::string> SaveTarget(const std::string& path);

}  // namespace nonagrid
