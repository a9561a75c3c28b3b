/*
 * Converts between UTF-8 and UTF-16 one code point at a time, and writes text with its control
 * characters and bad bytes escaped. ToUtf16 and Escape both read through DecodeOne, which moves
 * their index on by at least one byte on every path, so their loops end even on broken text.
 * ToUtf8 joins surrogate pairs and leaves the encoding to AppendUtf8.
 */
#include "platform/text/Utf.h"

namespace platform {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // U+0633 splits into 0x18 and 0x33, giving the bytes D8 B3.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string ToUtf8(const std::u16string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;  // a lone surrogate
    }
    AppendUtf8(out, c);
  }
  return out;
}

namespace {
// Decodes one UTF-8 sequence at text[i]; malformed bytes become U+FFFD.
char32_t DecodeOne(const std::string& text, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  // The count of continuation bytes the lead announces; -1 marks a byte that cannot start a
  // sequence, such as a stray continuation byte.
  int length = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
  if (length < 0) {
    ++i;
    return 0xFFFD;
  }
  const auto extra = static_cast<std::size_t>(length);
  if (extra > 0 && i + extra >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three continuation
  // bytes.
  char32_t c = extra == 0 ? lead : lead & (0x3Fu >> extra);
  for (std::size_t k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      // Only the lead is skipped, so a good character right after a broken sequence is still
      // decoded.
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(i + k) & 0x3Fu);
  }
  i += extra + 1;
  return c;
}
}  // namespace

std::u16string ToUtf16(const std::string& text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = DecodeOne(text, i);
    if (c >= 0x10000 && c <= 0x10FFFF) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      // Four bytes can carry values up to 0x1FFFFF, hence the check against the Unicode limit.
      out += static_cast<char16_t>(c > 0x10FFFF ? 0xFFFD : c);
    }
  }
  return out;
}

namespace {

void AppendEscape(std::string& out, const char* prefix, unsigned value, int digits) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += prefix;
  // Starts at the highest digit, so leading zeros are written: 0x85 in four digits is 0085.
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
    out += kHex[(value >> static_cast<unsigned>(shift)) & 0xFu];
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// The shortest code point each length of sequence may encode; a longer form (such as
// C0 80 for NUL) is no UTF-8 and must not slip a control character past the check.
bool WellFormed(char32_t c, std::size_t length) {
  const char32_t least = length == 1 ? 0 : length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  return c >= least && c <= 0x10FFFF && !(c >= 0xD800 && c < 0xE000);
}

std::string Escape(const std::string& text, bool quotes) {
  std::string out;
  out.reserve(text.size() + (quotes ? 2 : 0));
  if (quotes) out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t c = DecodeOne(text, i);
    const std::size_t length = i - start;
    // A real U+FFFD in the text takes three bytes, so the length tells it from a bad byte.
    const bool replaced = c == 0xFFFD && length == 1;  // DecodeOne's mark of a bad byte
    if (replaced || !WellFormed(c, length)) {
      // Escapes the source bytes, not the decoded value: C0 80 comes out as \xC0\x80.
      for (std::size_t k = start; k < i; ++k) AppendEscape(out, "\\x", static_cast<unsigned char>(text[k]), 2);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (IsControl(c)) {
      // Four digits are enough, as the highest value IsControl accepts is U+2029.
      AppendEscape(out, "\\u", static_cast<unsigned>(c), 4);
    } else if (quotes && (c == '"' || c == '\\')) {
      out += '\\';
      out += static_cast<char>(c);
    } else {
      out.append(text, start, length);
    }
  }
  if (quotes) out += '"';
  return out;
}

}  // namespace

std::string EscapeControls(const std::string& text) { return Escape(text, false); }

std::string Quoted(const std::string& text) { return Escape(text, true); }

}  // namespace platform
