// Windows has no sticky folders shared by users the way /tmp is; QSaveFile follows the
// name as Windows resolves it.
#include "puzzle_file/save_target.h"

namespace nonagrid {

std::optional<std::string> SaveTarget(const std::string& path) { return path; }

}  // namespace nonagrid
