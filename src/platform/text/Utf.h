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

}  // namespace platform
