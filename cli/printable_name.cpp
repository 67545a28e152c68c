/*
 * Copies a name byte by byte, swapping control characters for backslash escapes and looking one
 * byte ahead to recognise the two-byte C1 controls.
 */
#include "cli/printable_name.h"

#include <cstddef>

namespace nonagrid {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

std::string Hex(unsigned char byte) { return {kHexDigits[byte >> 4], kHexDigits[byte & 0xf]}; }

std::string Escaped(unsigned char byte) {
  switch (byte) {
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    default:
      return "\\x" + Hex(byte);
  }
}

bool IsC0OrDelete(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

// The second byte of a C1 control's UTF-8 form, which starts with 0xc2.
bool IsC1Continuation(unsigned char byte) { return byte >= 0x80 && byte <= 0x9f; }

}  // namespace

std::string PrintableName(std::string_view name) {
  std::string printable;
  printable.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Plain char may be signed, and then a lead byte of 0xc2 would be negative and never equal
    // 0xc2 below.
    const auto byte = static_cast<unsigned char>(name[i]);
    if (IsC0OrDelete(byte)) {
      printable += Escaped(byte);
    } else if (byte == 0xc2 && i + 1 < name.size() &&
               IsC1Continuation(static_cast<unsigned char>(name[i + 1]))) {
      printable += "\\u00" + Hex(static_cast<unsigned char>(name[++i]));
    } else {
      printable += name[i];
    }
  }
  return printable;
}

}  // namespace nonagrid
