// The solving engine: the candidate board, the search and the view it reports to.
// Free of any toolkit; everything runs on the caller's thread and holds no global state.
#pragma once

#include "engine/board.h"
#include "engine/solve.h"
