// nonagrid-solve --json run as a program, held to the text output of the same run.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/json_result.h"
#include "cli_test_support.h"
#include "run_program.h"

namespace nonagrid::test {
namespace {

// Puts the files after the options, in the order given, which is also the order the compared
// outputs depend on.
TProcess RunOnFiles(std::vector<std::string> arguments, const std::vector<std::string>& files) {
  arguments.insert(arguments.end(), files.begin(), files.end());
  return RunProgram(NONAGRID_SOLVE_BINARY, arguments);
}

// The text line --number --stats --count prints, from the fields of an object.
std::string TextLine(const nlohmann::json& result) {
  // at() throws when a field is missing, so an incomplete object fails the test instead of
  // yielding a shorter line. The result looks like "a.txt:3: <board> solved steps=5 guesses=0
  // solutions=3+".
  std::string line = result.at("file").get<std::string>() + ':' +
                     std::to_string(result.at("line").get<std::int64_t>()) + ": " +
                     result.at("board").get<std::string>() +
                     (result.at("solved").get<bool>() ? " solved" : " unsolved");
  line += " steps=" + std::to_string(result.at("steps").get<std::int64_t>());
  line += " guesses=" + std::to_string(result.at("guesses").get<std::int64_t>());
  line += " solutions=" + std::to_string(result.at("solutions").get<std::int64_t>());
  // The plus sign tells a count that stopped at its limit from an exact one: with --count=3, "3+"
  // against "3".
  if (result.at("count_limit_reached").get<bool>()) line += '+';
  return line;
}

const std::vector<std::string> kSamples = {Data("easy50_head.txt"), Data("top1465_head.txt"),
                                           Data("mixed_crlf.txt"), Data("rectangle_grid.txt")};

// The text run uses one job and the JSON run three, so equal lists also show that the objects keep
// the input order.
TEST(JsonOutput, HoldsWhatTheTextLinesSayForEveryPuzzle) {
  const TProcess text = RunOnFiles({"--number", "--stats", "--count=3", "--jobs", "1"}, kSamples);
  const TProcess json = RunOnFiles({"--json", "--stats", "--count=3", "--jobs", "3"}, kSamples);
  // Two empty outputs would compare equal below, so there must be some lines to compare.
  ASSERT_FALSE(LinesWithoutCr(text.out).empty()) << text.err;
  EXPECT_EQ(json.status, text.status);
  // The same messages, and a summary that differs in its times alone.
  const auto untimed = [](const std::string& err) { return err.substr(0, err.find(" skipped,")); };
  // Each text is cut before the first " skipped,", which leaves out the times; a text without that
  // mark is compared whole.
  EXPECT_EQ(untimed(json.err), untimed(text.err));
  std::vector<std::string> fromJson;
  for (const std::string& line : LinesWithoutCr(json.out)) {
    fromJson.push_back(TextLine(nlohmann::json::parse(line)));
  }
  EXPECT_EQ(fromJson, LinesWithoutCr(text.out));
}

TEST(JsonOutput, GivesEachPuzzleAsReadAndOnlyTheFieldsAskedFor) {
  const TProcess json = RunOnFiles({"--json"}, {Data("top1465_head.txt")});
  const std::vector<std::string> inputs = LinesWithoutCr(ReadBytes(Data("top1465_head.txt")));
  const std::vector<std::string> lines = LinesWithoutCr(json.out);
  // Pairing object i with input line i needs one object for each line of the file, so the counts
  // must agree before the loop.
  ASSERT_EQ(lines.size(), inputs.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const nlohmann::json result = nlohmann::json::parse(lines[i]);
    std::string puzzle = inputs[i].substr(0, 81);
    // The input may write an empty cell as 0, but the object has a dot there.
    for (char& cell : puzzle) cell = cell == '0' ? '.' : cell;
    EXPECT_EQ(result.at("puzzle"), puzzle);
    EXPECT_EQ(result.at("line"), i + 1);
    // The count guards against extra fields: anything added to the plain --json object has to
    // change this number.
    EXPECT_EQ(result.size(), 5u) << lines[i];
  }
  // --number makes no difference to JSON, whose objects hold the file and line anyway.
  EXPECT_EQ(RunOnFiles({"--json", "--number"}, {Data("top1465_head.txt")}).out, json.out);
}

TEST(JsonOutput, TurnsBytesThatAreNotUtf8IntoEscapes) {
  // Well-formed sequences of two, three and four bytes come back unchanged.
  EXPECT_EQ(Utf8Text("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82"),
            "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82");
  // The literal is split because b is a hex digit and would otherwise be read as part of the \xff
  // escape. The final \xc3 opens a two-byte sequence that never finishes, so it is escaped as
  // well.
  EXPECT_EQ(Utf8Text("a\xff"
                     "b\xc3"),
            "a\\xffb\\xc3");
  // An overlong slash, a surrogate and a code beyond U+10FFFF.
  EXPECT_EQ(Utf8Text("\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80"),
            "\\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80");
}

#ifndef _WIN32
// The name holds a quote, a backslash, a newline, a byte that is not UTF-8 and a valid two-byte
// letter. Windows does not allow such names, hence the condition around the test.
TEST(JsonOutput, StaysValidWhateverTheFileNameHolds) {
  const TScratchFolder folder;
  const std::string file =
      folder.Write("odd\"\\\n\xff\xc3\xa9.txt", std::string(kEasyPuzzle) + "\n");
  const TProcess json = RunOnFiles({"--json"}, {file});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json result = nlohmann::json::parse(json.out);
  // This is the value after JSON's own escapes are undone: the quote, the backslash and the letter
  // are as in the name, while the newline has become a backslash and an n, and the bad byte the
  // four characters \xff.
  EXPECT_EQ(result.at("file"), folder.path() + "/odd\"\\\\n\\xff\xc3\xa9.txt");
}
#endif

}  // namespace
}  // namespace nonagrid::test
