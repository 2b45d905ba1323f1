// What every command of ktw52-data does with its input and output alike.
// SPDX-License-Identifier: MIT
#include "CommandIo.h"

#include <locale.h>
#include <wctype.h>

#include <cerrno>
#include <cstdint>

namespace ktw52data {
namespace {

// One character of a name: its bytes (a UTF-8 sequence, or a single byte
// that does not start a valid one) and whether a terminal shows it as it is.
struct TNameChar {
  std::string_view bytes;
  bool printable;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Whether a character above ASCII is printable, by the C library's tables for
// UTF-8, which coreutils goes by in a UTF-8 locale. The tool sets no locale
// of its own, so the tables are asked for by name; where they are missing,
// the C1 controls alone count as unprintable.
bool IsPrintable(char32_t code_point) {
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  if (utf8 == static_cast<locale_t>(0)) return code_point >= 0xA0;
  return iswprint_l(static_cast<wint_t>(code_point), utf8) != 0;
}

// The character of name at its start. Overlong forms, surrogates and code
// points past U+10FFFF are not UTF-8: their first byte is a character of its
// own, as is a byte cut off from its sequence.
TNameChar NextChar(std::string_view name) {
  const auto lead = static_cast<unsigned char>(name[0]);
  if (lead < 0x80) return {name.substr(0, 1), lead >= 0x20 && lead < 0x7F};
  std::size_t length = 0;
  char32_t code_point = 0;
  // The range the second byte must fall in, which rules out the overlong
  // forms, the surrogates and what lies past U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code_point = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code_point = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  const TNameChar lone_byte{name.substr(0, 1), false};
  if (length == 0 || name.size() < length) return lone_byte;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (!IsContinuation(byte) || (i == 1 && (byte < low || byte > high))) return lone_byte;
    code_point = (code_point << 6) | (byte & 0x3F);
  }
  return {name.substr(0, length), IsPrintable(code_point)};
}

// The escape of an unprintable character inside $'...': the shell's letter
// for a control that has one, else each byte as three octal digits.
void AppendEscape(std::string& out, std::string_view bytes) {
  static constexpr std::string_view kLetters = "abtnvfr";  // the controls 7 to 13
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    out += '\\';
    if (byte >= 7 && byte <= 13) {
      out += kLetters[byte - 7];
    } else {
      out += static_cast<char>('0' + (byte >> 6));
      out += static_cast<char>('0' + ((byte >> 3) & 7));
      out += static_cast<char>('0' + (byte & 7));
    }
  }
}

}  // namespace

std::string QuotedName(std::string_view name) {
  bool all_printable = !name.empty();
  bool has_quote = false;
  bool first_printable = false;
  bool last_printable = false;
  for (std::string_view rest = name; !rest.empty();) {
    const TNameChar c = NextChar(rest);
    if (rest.size() == name.size()) first_printable = c.printable && c.bytes != "'";
    last_printable = c.printable;
    all_printable = all_printable && c.printable;
    has_quote = has_quote || c.bytes == "'";
    rest.remove_prefix(c.bytes.size());
  }
  if (all_printable) return std::string(name);
  std::string quoted = "'";
  // coreutils writes a name with a quote in two passes, and an escape still
  // open at the end of the first leaves a stray '' after the opening quote of
  // the second; it is kept, so that a name reads as in coreutils' messages.
  // (Where that state would drop the $' before a first escape instead, the
  // name is written as it should be.)
  if (has_quote && first_printable && !last_printable) quoted += "''";
  bool in_escapes = false;
  for (std::string_view rest = name; !rest.empty();) {
    const TNameChar c = NextChar(rest);
    rest.remove_prefix(c.bytes.size());
    if (!c.printable) {
      if (!in_escapes) quoted += "'$'";
      in_escapes = true;
      AppendEscape(quoted, c.bytes);
    } else if (c.bytes == "'") {
      // Ends the quotes, escaped or not, and opens plain ones after it.
      quoted += "'\\''";
      in_escapes = false;
    } else {
      if (in_escapes) quoted += "''";
      in_escapes = false;
      quoted += c.bytes;
    }
  }
  return quoted + "'";
}

std::string QuotedText(std::string_view text) {
  std::string quoted = QuotedName(text);
  return quoted == text || text.empty() ? '"' + std::string(text) + '"' : quoted;
}

void ThrowLastError(const char* doing, const std::string& name) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), doing + QuotedName(name));
}

void FinishOutput(std::ostream& out) {
  if (!out.flush()) ThrowLastError("cannot write ", kStandardOutputName);
}

int ReportFailure(const std::system_error& failure, std::ostream& err) {
  err << "ktw52-data: " << failure.what() << " (error " << failure.code().value() << ")\n";
  return kExitError;
}

}  // namespace ktw52data
