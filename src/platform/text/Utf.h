#pragma once
// Text conversion between UTF-8 (the game's strings, files and the dump) and UTF-16
// (letters and answers, one code unit a letter for the Persian alphabet).
//
// Nothing here fails or throws: a lone surrogate, a malformed or truncated UTF-8
// sequence, or a code point beyond U+10FFFF becomes U+FFFD, and the rest of the text
// is kept.

#include <string>

namespace platform {

// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);
std::string ToUtf8(const std::u16string& text);
std::u16string ToUtf16(const std::string& text);

// Text a message can carry whole: every control character (C0, DEL, C1) and the line and
// paragraph separators become escapes (\n, \r, \t, else \uXXXX), and a byte that is no
// part of well-formed UTF-8 becomes \xNN; everything else is kept. A C string ends at the
// first NUL and a log line at the first newline, so a message that quotes outside text
// unescaped can lose its end or pass off the rest as a line of its own.
std::string EscapeControls(const std::string& text);
// The same in double quotes, with '"' and '\' escaped too, so the quote shows exactly where
// the text starts and ends and reads back to the very bytes.
std::string Quoted(const std::string& text);

}  // namespace platform
