// A ticker that throws at a given tick, as the companion ends a search or a count under way.
#pragma once

#include "engine/solve_view.h"

namespace nonagrid::test {

struct TStop {};

class TThrowingTicker final : public TSearchTicker {
 public:
  explicit TThrowingTicker(int throwAt) : throwAt_(throwAt) {}
  void Tick() override {
    if (++ticks == throwAt_) throw TStop{};
  }
  int ticks = 0;

 private:
  int throwAt_;
};

}  // namespace nonagrid::test
