// Replacing a file's contents as a whole, the way a save does.
#pragma once

#include <string>

namespace nonagrid {

// Replaces the file at path (its bytes; UTF-8 on Windows) with contents, atomically: the old file
// stays whole until the new one is complete and synced to disk, and nothing is left behind on
// failure. A new file takes the usual permissions, a replaced one keeps its own. Saving needs write
// access to the folder and to an existing file; an existing path that is not a regular file (a
// device, a FIFO, a folder) is not replaced. A path that is a symbolic link replaces the file
// the link leads to, and the link stays. On POSIX systems a link planted by another user in
// a shared sticky folder is refused before anything is written (see save_target.h). False on
// any failure.
bool ReplaceFile(const std::string& path, const std::string& contents);

// What a save to path meets there.
enum class TSaveName {
  kNew,      // nothing: the save makes a new file
  kTaken,    // a file, or a link even if it leads nowhere: the save replaces what is there
  kRefused,  // a name ReplaceFile refuses, whatever the contents
};

// Looks path up as ReplaceFile would, whatever its length.
TSaveName LookUpSaveName(const std::string& path);

}  // namespace nonagrid
