#include "engine/choose_cell.h"

#include <array>
#include <cstdint>

namespace nonagrid {
namespace {

constexpr std::array<std::uint8_t, 1 << 10> kDigitCount = [] {
  std::array<std::uint8_t, 1 << 10> count{};
  for (std::size_t set = 1; set < count.size(); ++set) {
    count[set] = static_cast<std::uint8_t>(count[set & (set - 1)] + 1);
  }
  return count;
}();

}  // namespace

int ChooseIndex(const TDigitSets& sets) {
  return ChooseIndexBy([&](int index) { return kDigitCount[sets[index]]; });
}

}  // namespace nonagrid
