// The reading rules, run on the same bytes both as a stream and as a file.
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "puzzle_file/read_puzzle_file.h"
#include "puzzle_grids.h"
#include "tests/support/scratch_folder.h"

namespace nonagrid::test {
namespace {

constexpr TFileError kOk = TFileError::kNone;
constexpr TFileError kAccess = TFileError::kFileAccess;
constexpr TFileError kFormat = TFileError::kFileFormat;
constexpr TFileError kInvalid = TFileError::kInvalidCharacter;

// The puzzle with row r (1..9) replaced.
Rows PuzzleWithRow(int r, std::string row) {
  Rows rows = kPuzzleRows;
  rows[r - 1] = std::move(row);
  return rows;
}

Rows PuzzleWithRows(int r1, std::string row1, int r2, std::string row2) {
  Rows rows = PuzzleWithRow(r1, std::move(row1));
  rows[r2 - 1] = std::move(row2);
  return rows;
}

// Every row, the last one included, gets line_end, so with CRLF each takes 9 + 2 = 11 bytes and
// FirstRows(3, "\r\n") is 33 bytes long. Cases below cut the text at offsets worked out from this.
std::string FirstRows(int count, const std::string& line_end) {
  std::string text;
  for (int r = 1; r <= count; ++r) text += kPuzzleRows[r - 1] + line_end;
  return text;
}

struct ReadCase {
  std::string name;
  std::string bytes;
  TFileError error;         // kOk when the file reads
  Rows grid = kPuzzleRows;  // what it reads as, when it does
};

std::string CaseName(const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; }
void PrintTo(const ReadCase& param, std::ostream* out) { *out << param.name; }

class ReadPuzzleBytesTest : public ::testing::TestWithParam<ReadCase> {
 protected:
  // Both tests go through here, so a stream and a file must give the same outcome for the same
  // bytes. On an error the texts must equal a fresh TCellTexts, which catches rows delivered
  // before a later row was found bad.
  void ExpectResult(const TPuzzleReadResult& result) const {
    const ReadCase& param = GetParam();
    EXPECT_EQ(result.error, param.error) << result.ErrorText();
    if (param.error == kOk) {
      EXPECT_EQ(result.texts, TextsFromRows(param.grid));
    } else {
      EXPECT_EQ(result.texts, TCellTexts{}) << "a partial grid was delivered";
    }
  }
};

TEST_P(ReadPuzzleBytesTest, FromStream) {
  std::istringstream in(GetParam().bytes);
  ExpectResult(ReadPuzzleStream(in));
}

TEST_P(ReadPuzzleBytesTest, FromFile) {
  const TScratchFolder folder;
  const std::string path = folder.Path("puzzle.txt");
  WriteBytes(path, GetParam().bytes);
  ExpectResult(ReadPuzzleFile(path));
}

const Rows kBlankRows = {"         ", "         ", "         ", "         ", "         ",
                         "         ", "         ", "         ", "         "};

// In EmptyLineBetweenRows, four rows of 9 + 1 bytes make 40, so substr(40) starts at row 5 and the
// extra LF becomes an empty fifth line. In LfCrIsTwoLineEnds the LF ends row 1 and the CR then
// ends an empty second line, since the pair counts as one line end only in the order CR, LF.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, ReadPuzzleBytesTest,
    ::testing::Values(ReadCase{"CrLf", Join(kPuzzleRows, "\r\n"), kOk},
                      ReadCase{"Lf", Join(kPuzzleRows, "\n"), kOk},
                      ReadCase{"Cr", Join(kPuzzleRows, "\r"), kOk},
                      ReadCase{"MixedLineEnds",
                               FirstRows(3, "\n") + kPuzzleRows[3] + "\r" + kPuzzleRows[4] +
                                   "\r\n" + kPuzzleRows[5] + "\r" + kPuzzleRows[6] + "\n" +
                                   kPuzzleRows[7] + "\r\n" + kPuzzleRows[8],
                               kOk},
                      ReadCase{"NoLineEndAfterLastRow", FirstRows(8, "\r\n") + kPuzzleRows[8], kOk},
                      ReadCase{"EmptyLineBetweenRows",
                               FirstRows(4, "\n") + "\n" + Join(kPuzzleRows, "\n").substr(40),
                               kFormat},
                      ReadCase{"LfCrIsTwoLineEnds", Join(kPuzzleRows, "\n\r"), kFormat}),
    CaseName);

// Nine rows are needed, and what follows the ninth is not judged: a tenth line with letters, a tab
// and a control byte still reads. The blank case names its own grid, because the default is the
// puzzle.
INSTANTIATE_TEST_SUITE_P(
    LineCount, ReadPuzzleBytesTest,
    ::testing::Values(
        ReadCase{"EmptyFile", "", kFormat}, ReadCase{"EightLines", FirstRows(8, "\r\n"), kFormat},
        ReadCase{"EightLinesWithoutLastLineEnd", FirstRows(7, "\r\n") + kPuzzleRows[7], kFormat},
        ReadCase{"TenthLineIgnored", Join(kPuzzleRows, "\r\n") + "abc\tdefghijkl\x01\r\n", kOk},
        ReadCase{"ManyLinesAfterNinthIgnored",
                 Join(kPuzzleRows, "\n") + std::string(100000, '\n') + "x", kOk},
        ReadCase{"NineLinesOfSpaces", Join(kBlankRows, "\r\n"), kOk, kBlankRows}),
    CaseName);

// Rows are judged from the top and the first bad one decides the error; within a row the length
// comes before the characters. So "12345678x", nine long, is an invalid character, while eleven
// letters are a format error. A byte order mark cut to two bytes makes row one 2 + 9 = 11
// characters. The NUL case passes its length, 9, so that the string does not stop at the NUL, and
// splits the literal because \0 would take the 5 into an octal escape.
INSTANTIATE_TEST_SUITE_P(
    LineContents, ReadPuzzleBytesTest,
    ::testing::Values(
        // The window cannot type a 0: a file's 0 is an empty cell.
        ReadCase{"NineZerosAreEmptyCells", Join(PuzzleWithRow(5, "000000000"), "\r\n"), kOk,
                 PuzzleWithRow(5, "         ")},
        ReadCase{"ByteOrderMarkSkipped",
                 "\xEF\xBB\xBF" + Join(PuzzleWithRow(2, "123456789"), "\r\n"), kOk,
                 PuzzleWithRow(2, "123456789")},
        ReadCase{"ByteOrderMarkCutShortIsPartOfRowOne",
                 "\xEF\xBB" + Join(PuzzleWithRow(2, "123456789"), "\r\n"), kFormat},
        ReadCase{"EightDigits", Join(PuzzleWithRow(2, "12345678"), "\r\n"), kFormat},
        ReadCase{"TenDigits", Join(PuzzleWithRow(2, "1234567890"), "\r\n"), kFormat},
        ReadCase{"TrailingSpace", Join(PuzzleWithRow(2, "123456789 "), "\r\n"), kFormat},
        ReadCase{"EightDigitsAndALetter", Join(PuzzleWithRow(2, "12345678x"), "\r\n"), kInvalid},
        ReadCase{"TabInNineCharacters", Join(PuzzleWithRow(3, "1234\t5678"), "\r\n"), kInvalid},
        ReadCase{"NulByte",
                 Join(PuzzleWithRow(9, std::string("123\0"
                                                   "56789",
                                                   9)),
                      "\r\n"),
                 kInvalid},
        ReadCase{"ByteAbove127", Join(PuzzleWithRow(9, "12345678\xb9"), "\r\n"), kInvalid},
        ReadCase{"LongLineOfLetters", Join(PuzzleWithRow(1, "abcdefghijk"), "\r\n"), kFormat},
        ReadCase{"ShortLineBeforeBadCharacter",
                 Join(PuzzleWithRows(2, "1234", 5, "12345678x"), "\r\n"), kFormat},
        ReadCase{"BadCharacterBeforeShortLine",
                 Join(PuzzleWithRows(2, "12345678x", 5, "1234"), "\r\n"), kInvalid},
        ReadCase{"BadCharacterBeforeLongLine",
                 Join(PuzzleWithRows(4, "x        ", 9, "1234567890"), "\r\n"), kInvalid}),
    CaseName);

// Byte 0x1A acts as the end of the file, so the result depends on whether nine full rows came
// before it. In InPlaceOfLineEnd3, three CRLF rows are 33 bytes: substr(0, 31) drops the third
// CRLF and substr(33) starts at row 4, which leaves three rows before the mark. In InsideRow4 the
// literal is split because the 1 after \x1a would join the escape.
INSTANTIATE_TEST_SUITE_P(
    CtrlZ, ReadPuzzleBytesTest,
    ::testing::Values(
        ReadCase{"AtStart", "\x1a" + Join(kPuzzleRows, "\r\n"), kFormat},
        ReadCase{"InsideRow4",
                 Join(PuzzleWithRow(4, std::string(" 85\x1a"
                                                   "1  3  ")),
                      "\r\n"),
                 kFormat},
        ReadCase{"InPlaceOfLineEnd3",
                 FirstRows(3, "\r\n").substr(0, 31) + "\x1a" + FirstRows(9, "\r\n").substr(33),
                 kFormat},
        ReadCase{"InsideLastRow",
                 FirstRows(8, "\r\n") + kPuzzleRows[8].substr(0, 8) + "\x1a" + "3\r\n", kFormat},
        ReadCase{"InPlaceOfLastLineEnd", FirstRows(8, "\r\n") + kPuzzleRows[8] + "\x1a" + "junk",
                 kOk},
        ReadCase{"AfterLastLineEnd", Join(kPuzzleRows, "\r\n") + "\x1a", kOk},
        ReadCase{"BetweenCrAndLf",
                 FirstRows(2, "\r\n") + kPuzzleRows[2] + "\r\x1a\n" +
                     Join(kPuzzleRows, "\r\n").substr(33),
                 kFormat}),
    CaseName);

// Serves the given bytes one at a time, then either an end of file or a read failure, and
// counts how many it served.
class CountingBuffer : public std::streambuf {
 public:
  CountingBuffer(std::string bytes, bool fail_at_end)
      : bytes_(std::move(bytes)), fail_at_end_(fail_at_end) {}
  std::size_t served() const { return next_; }

 protected:
  // The get area holds one byte, so each further byte needs another call here and next_ counts
  // exactly what was pulled, look-ahead included. An exception marks a broken read, where eof
  // would mean that the data simply ended.
  int_type underflow() override {
    if (next_ == bytes_.size()) {
      if (fail_at_end_) throw std::ios_base::failure("read failed");
      return traits_type::eof();
    }
    current_ = bytes_[next_++];
    setg(&current_, &current_, &current_ + 1);
    // to_int_type keeps a byte of 0xFF apart from eof, which a plain conversion of a signed char
    // would not.
    return traits_type::to_int_type(current_);
  }

 private:
  std::string bytes_;
  bool fail_at_end_;
  std::size_t next_ = 0;
  char current_ = 0;
};

TEST(ReadPuzzleStreamTest, ReadsOnlyTheHeadOfAnOverlongLine) {
  CountingBuffer buffer(std::string(1000000, '7'), false);
  std::istream in(&buffer);
  EXPECT_EQ(ReadPuzzleStream(in).error, kFormat);
  // Nine cells and one more character prove the line too long; the rest of the million must stay
  // unread.
  EXPECT_LE(buffer.served(), 10u);
}

TEST(ReadPuzzleStreamTest, ReadsNothingAfterTheNinthRow) {
  CountingBuffer buffer(Join(kPuzzleRows, "\r\n"), true);
  std::istream in(&buffer);
  const TPuzzleReadResult result = ReadPuzzleStream(in);
  EXPECT_TRUE(result.ok()) << result.ErrorText();
  // The nine rows take 99 bytes. The CR after row nine already ends it, so the final LF must not
  // be fetched, and a read beyond that LF would meet the exception.
  EXPECT_LE(buffer.served(), 9u * 11u - 1u);
}

TEST(ReadPuzzleStreamTest, ReadFailureIsAnAccessErrorNotAFormatError) {
  // The failure comes after two rows and "12"; an end of file at that point would leave a short
  // third row and so a format error.
  CountingBuffer buffer(FirstRows(2, "\r\n") + "12", true);
  std::istream in(&buffer);
  EXPECT_EQ(ReadPuzzleStream(in).error, kAccess);
}

TEST(ReadPuzzleStreamTest, StreamThatFailedToOpenIsAnAccessError) {
  // Opening fails and sets failbit, which must not pass for an empty file, a format error in the
  // cases above.
  std::ifstream in("/nonexistent/folder/puzzle.txt");
  EXPECT_EQ(ReadPuzzleStream(in).error, kAccess);
}

}  // namespace
}  // namespace nonagrid::test
