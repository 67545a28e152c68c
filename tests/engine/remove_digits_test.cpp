#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/string_search.h"

namespace nonagrid::test {
namespace {

struct TRemoveCase {
  std::string s;
  std::string t;
  std::string result;
};

void PrintTo(const TRemoveCase& remove, std::ostream* out) {
  *out << '"' << remove.s << "\" minus \"" << remove.t << '"';
}

class RemoveDigitsCase : public testing::TestWithParam<TRemoveCase> {};

TEST_P(RemoveDigitsCase, DeletesFirstOccurrences) {
  std::string s = GetParam().s;
  RemoveDigits(s, GetParam().t);
  EXPECT_EQ(s, GetParam().result) << "s = \"" << GetParam().s << "\", t = \"" << GetParam().t
                                  << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveDigitsCase,
    testing::Values(TRemoveCase{"123456789", "5", "12346789"},
                    TRemoveCase{"97531", "3", "9751"},  // the rest keeps its order
                    TRemoveCase{"1213", "1", "213"},    // first occurrence only
                    TRemoveCase{"1213", "11", "23"},    // once per character of t
                    TRemoveCase{"12", "1122", ""},      // extra repeats passed over
                    TRemoveCase{"987", "1829", "7"},    // absent characters passed over
                    TRemoveCase{"456", "123", "456"},   //
                    TRemoveCase{"", "123", ""},         //
                    TRemoveCase{"123", "", "123"},      //
                    TRemoveCase{"a1b", "b", "a1"}));    // any characters

}  // namespace
}  // namespace nonagrid::test
