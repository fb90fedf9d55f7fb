// The UTF-8 and UTF-16 codecs under the string conversions and the UTF-16 printf:
// one code point at a time, malformed input read as U+FFFD.
#pragma once

class Utf
{
public:
    static constexpr char32_t kReplacementCharacter = 0xFFFD;

    // Decodes one code point and moves past it. Malformed input gives U+FFFD for its longest
    // valid prefix (at least one byte), as the system converter does.
    static char32_t DecodeUtf8(const unsigned char*& position);
    // Decodes one code point of UTF-16 and moves past it; a lone surrogate gives U+FFFD.
    static char32_t DecodeUtf16(const char16_t*& position);
    // Writes the code point and answers the number of units written: up to 4 bytes of
    // UTF-8, or 2 units of UTF-16.
    static int EncodeUtf8(char32_t codePoint, char* out);
    static int EncodeUtf16(char32_t codePoint, char16_t* out);
    // The bytes of the longest start of the terminated text that holds at most maxBytes bytes
    // and ends between two characters, so that a cut text never ends inside one (a malformed
    // sequence counts as one character).
    static int WholeCharacterPrefixLength(const char* text, int maxBytes);
    // Copies that start of src which fits dst (dstSize bytes, the terminator included); a text
    // of outside origin is cut so, without a report.
    static void CopyWholeCharacters(char* dst, int dstSize, const char* src);
};
