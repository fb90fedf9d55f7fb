/*
 * Turns UTF-8 and UTF-16 into code points and back, one code point per call, and cuts UTF-8 text
 * at character boundaries. The decoders take the caller's pointer by reference and move it past
 * what they consumed, so a caller loops until it points at the terminator. The encoders write
 * units without a terminator and return how many they wrote, which the caller adds to its output
 * position. No state is kept between calls.
 */
#include "Core/String/Utf.h"

#include <cstring>

char32_t Utf::DecodeUtf8(const unsigned char*& position)
{
    const unsigned char lead = *position++;
    if (lead < 0x80)
        return lead;
    int continuationCount = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        continuationCount = 1;
        codePoint = lead & 0x1F;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        continuationCount = 2;
        codePoint = lead & 0x0F;
        // Only the first continuation byte has a narrower range. After E0 it starts at A0, because
        // E0 80 80 would be an overlong form; after ED it ends at 9F, which keeps out the
        // surrogates D800 to DFFF.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        continuationCount = 3;
        codePoint = lead & 0x07;
        // After F0 the bound 90 excludes overlong forms; after F4 the bound 8F stops at U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
    {
        return kReplacementCharacter;
    }
    for (int i = 0; i < continuationCount; ++i)
    {
        // The byte is checked before it is consumed, so a bad one is read again as the next lead:
        // E2 82 41 gives U+FFFD, then 'A'. A terminator also fails the check, so a cut sequence
        // never runs past the end of the text.
        const unsigned char byte = *position;
        if (byte < low || byte > high)
            return kReplacementCharacter;
        codePoint = (codePoint << 6) | (byte & 0x3F);
        ++position;
        low = 0x80;
        high = 0xBF;
    }
    return codePoint;
}

char32_t Utf::DecodeUtf16(const char16_t*& position)
{
    const char16_t first = *position++;
    if (first < 0xD800 || first > 0xDFFF)
        return first;
    if (first <= 0xDBFF && *position >= 0xDC00 && *position <= 0xDFFF)
    {
        const char16_t second = *position++;
        // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        return 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) + (second - 0xDC00);
    }
    return kReplacementCharacter;
}

int Utf::EncodeUtf8(char32_t codePoint, char* out)
{
    if (codePoint < 0x80)
    {
        out[0] = static_cast<char>(codePoint);
        return 1;
    }
    if (codePoint < 0x800)
    {
        out[0] = static_cast<char>(0xC0 | (codePoint >> 6));
        out[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 2;
    }
    if (codePoint < 0x10000)
    {
        out[0] = static_cast<char>(0xE0 | (codePoint >> 12));
        out[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (codePoint >> 18));
    out[1] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 4;
}

int Utf::EncodeUtf16(char32_t codePoint, char16_t* out)
{
    if (codePoint < 0x10000)
    {
        out[0] = static_cast<char16_t>(codePoint);
        return 1;
    }
    codePoint -= 0x10000;
    out[0] = static_cast<char16_t>(0xD800 + (codePoint >> 10));
    out[1] = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    return 2;
}

int Utf::WholeCharacterPrefixLength(const char* text, int maxBytes)
{
    const unsigned char* const start = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* position = start;
    int length = 0;
    while (*position != 0)
    {
        DecodeUtf8(position);
        const int next = static_cast<int>(position - start);
        // The character that crosses the limit is not counted: for the bytes 61 C3 A9 and maxBytes
        // 2, the ends are 1 and 3, so the result is 1.
        if (next > maxBytes)
            break;
        length = next;
    }
    return length;
}

void Utf::CopyWholeCharacters(char* dst, int dstSize, const char* src)
{
    if (dstSize <= 0)
        return;
    const int length = WholeCharacterPrefixLength(src, dstSize - 1);
    // The length excludes the terminator, which is written separately afterwards; memmove lets src
    // and dst overlap.
    std::memmove(dst, src, static_cast<size_t>(length));
    dst[length] = '\0';
}
