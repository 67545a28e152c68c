/*
 * Checks that RemoveDigits takes out of its first string, in place, one character for each
 * character of the second. Every case carries both strings and the expected remainder, and a
 * single parameterised test runs them all. What is left must keep its order, and a character with
 * no match left is passed over.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/string_search.h"
#include "tests/support/case_name.h"

namespace nonagrid::test {
namespace {

struct TRemoveCase {
  const char* name;
  std::string s;
  std::string t;
  std::string result;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of TRemoveCase.
void PrintTo(const TRemoveCase& remove, std::ostream* out) {
  *out << '"' << remove.s << "\" minus \"" << remove.t << '"';
}

class RemoveDigitsCase : public testing::TestWithParam<TRemoveCase> {};

TEST_P(RemoveDigitsCase, DeletesFirstOccurrences) {
  // GetParam returns a const reference, and RemoveDigits edits its first argument, so the test
  // works on a copy.
  std::string s = GetParam().s;
  RemoveDigits(s, GetParam().t);
  EXPECT_EQ(s, GetParam().result) << "s = \"" << GetParam().s << "\", t = \"" << GetParam().t
                                  << "\"";
}

// "1213" minus "11" loses one 1 for each 1 of t: "213", then "23". In "12" minus "1122" the second
// 1 and the second 2 find nothing left to remove.
INSTANTIATE_TEST_SUITE_P(Cases, RemoveDigitsCase,
                         testing::Values(TRemoveCase{"OneDigit", "123456789", "5", "12346789"},
                                         TRemoveCase{"RestKeepsItsOrder", "97531", "3", "9751"},
                                         TRemoveCase{"FirstOccurrenceOnly", "1213", "1", "213"},
                                         TRemoveCase{"OncePerCharacterOfT", "1213", "11", "23"},
                                         TRemoveCase{"ExtraRepeatsPassedOver", "12", "1122", ""},
                                         TRemoveCase{"AbsentCharactersPassedOver", "987", "1829",
                                                     "7"},
                                         TRemoveCase{"NoneShared", "456", "123", "456"},
                                         TRemoveCase{"FromNothing", "", "123", ""},
                                         TRemoveCase{"NothingRemoved", "123", "", "123"},
                                         TRemoveCase{"AnyCharacters", "a1b", "b", "a1"}),
                         TCaseName());

}  // namespace
}  // namespace nonagrid::test
