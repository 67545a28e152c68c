/*
 * Turns results into lines of JSON appended to the caller's string. Both append functions fill an
 * object and finish through one shared step that dumps it and ends the line. File names are first
 * made valid UTF-8, because the JSON library's dump throws on malformed strings.
 */
#include "cli/json_result.h"

#include <cstddef>
#include <nlohmann/json.hpp>

#include "cli/board_text.h"

namespace nonagrid {
namespace {

// The fields in the order they are written, not by name.
using TJson = nlohmann::ordered_json;

bool IsContinuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xbf; }

// The length of the well-formed sequence at text[at], or 0: no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
std::size_t SequenceAt(std::string_view text, std::size_t at) {
  // The cast matters where char is signed: a byte such as 0xe0 would be negative and pass for
  // ASCII.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char least = 0x80;
  unsigned char most = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    least = lead == 0xe0 ? 0xa0 : 0x80;
    most = lead == 0xed ? 0x9f : 0xbf;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    least = lead == 0xf0 ? 0x90 : 0x80;
    most = lead == 0xf4 ? 0x8f : 0xbf;
  } else {
    return 0;
  }
  // The length test comes first, so a sequence cut off by the end of text is never read past it.
  // For e0 80 80, least is a0, so the second byte 80 is refused.
  if (at + length > text.size() || byte(1) < least || byte(1) > most) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (!IsContinuation(byte(k))) return 0;
  }
  return length;
}

void AppendLine(std::string& out, const TJson& object) {
  out += object.dump();
  out += '\n';
}

}  // namespace

std::string Utf8Text(std::string_view text) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  std::string written;
  written.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = SequenceAt(text, at);
    if (length == 0) {
      // Only one byte is consumed, so a valid character after a broken lead survives: c3 41
      // becomes \xc3 followed by A.
      const auto byte = static_cast<unsigned char>(text[at++]);
      written += "\\x";
      written += kHexDigits[byte >> 4];
      written += kHexDigits[byte & 0xf];
    } else {
      written.append(text, at, length);
      at += length;
    }
  }
  return written;
}

void AppendJsonResult(std::string& out, const TBoard& puzzle, const TResultFacts& facts,
                      bool stats) {
  TJson object;
  object["puzzle"] = BoardText(puzzle);
  object["board"] = BoardText(facts.lastBoard);
  object["solved"] = facts.solved;
  if (stats) {
    object["steps"] = facts.steps;
    object["guesses"] = facts.guesses;
  }
  if (facts.solutions) {
    object["solutions"] = *facts.solutions;
    // Reaching the limit exactly counts too: with a limit of 2, two solutions give true and one
    // gives false.
    object["count_limit_reached"] = *facts.solutions >= facts.countLimit;
  }
  AppendLine(out, object);
}

std::string JsonPlaceFields(std::string_view file, std::int64_t line) {
  // Dumping the name as a JSON value supplies its quotes and escapes.
  return "\"file\":" + TJson(Utf8Text(file)).dump() + ",\"line\":" + std::to_string(line) + ',';
}

void AppendJsonPuzzle(std::string& out, const TBoard& puzzle, const TSearchOutcome* rating) {
  TJson object;
  object["puzzle"] = BoardText(puzzle);
  if (rating != nullptr) {
    object["steps"] = rating->boards;
    object["guesses"] = rating->guesses;
  }
  AppendLine(out, object);
}

}  // namespace nonagrid
