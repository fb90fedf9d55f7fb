// The UTF-16 printf of StringLib.h: the narrow printf formats each number, the
// texts are converted between UTF-8 and UTF-16 as the conversion asks.
#include "Core/String/StringLib.h"
#include "Core/String/Utf.h"
#include "Core/Utility/Output.h"

#include <algorithm>
#include <cinttypes>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
// Widths and precisions of the UTF-16 formatter: six digits, as a format text can write them.
constexpr int kMaxWideFieldSize = 999999;

// Bounded output of the UTF-16 formatter; counts every character the full result has.
class WideOutput
{
public:
    WideOutput(char16_t* dst, size_t dstSize)
        : dst(dst)
        , dstSize(dstSize)
    {
    }

    void Put(char16_t c)
    {
        // The last place is kept for the terminator: with a dstSize of 4, three units are stored
        // and later ones are only counted.
        if (count + 1 < dstSize)
            dst[count] = c;
        ++count;
    }

    // Pads with spaces up to width, where length is what the text itself takes: width 5 and length
    // 3 give two. A negative width counts as 0.
    void PutPadding(int width, size_t length)
    {
        for (size_t i = length; i < static_cast<size_t>(width < 0 ? 0 : width); ++i)
            Put(u' ');
    }

    // Needs a dstSize of at least 1, since dstSize - 1 would wrap for 0. A result that was cut
    // gets its terminator in the last place.
    void Terminate() { dst[std::min(count, dstSize - 1)] = u'\0'; }
    size_t Count() const { return count; }

private:
    char16_t* dst;
    size_t dstSize;
    size_t count = 0;
};

// One parsed conversion, held in two forms. text is the same conversion rebuilt for the narrow
// printf, which formats the numbers; the separate fields drive the string and character
// conversions, which never reach that printf.
struct WideConversion
{
    char text[64] = {};
    int length = 0;
    bool leftAlign = false;
    int width = 0;
    // -1 means that no precision was given, which differs from a precision of 0.
    int precision = -1;
    char lengthModifier[3] = {};
    char letter = '\0';

    void Add(char c)
    {
        // The final char is never written, and text starts zeroed, so it is terminated at every
        // stage.
        if (length + 1 < static_cast<int>(sizeof(text)))
            text[length++] = c;
    }

    // Writes a '*' argument into text as digits. The narrow printf then needs no width or
    // precision argument, only the value.
    void AddNumber(int value)
    {
        char digits[16];
        std::snprintf(digits, sizeof(digits), "%d", value);
        for (const char* c = digits; *c != '\0'; ++c)
            Add(*c);
    }
};

// Reads one conversion after its '%'; false for a conversion this formatter does not know.
bool ParseWideConversion(const char16_t*& position, va_list& args, WideConversion& conversion)
{
    // position and args are references: the characters and the '*' arguments consumed here stay
    // consumed for the caller, which then reads the value itself from args.
    conversion.Add('%');
    while (*position == u'-' || *position == u'+' || *position == u' ' || *position == u'#' || *position == u'0')
    {
        if (*position == u'-')
            conversion.leftAlign = true;
        conversion.Add(static_cast<char>(*position++));
    }
    if (*position == u'*')
    {
        ++position;
        conversion.width = va_arg(args, int);
        // Checked before the sign is dropped below, so negating the width cannot overflow.
        if (conversion.width < -kMaxWideFieldSize || conversion.width > kMaxWideFieldSize)
            return false;
        // A negative '*' width means left alignment: -8 is rebuilt as "-8" and leaves a width of
        // 8.
        if (conversion.width < 0)
        {
            conversion.leftAlign = true;
            conversion.Add('-');
            conversion.width = -conversion.width;
        }
        conversion.AddNumber(conversion.width);
    }
    else
    {
        for (int digits = 0; *position >= u'0' && *position <= u'9'; ++digits)
        {
            // A seventh digit fails the conversion, which keeps the running value within 999999
            // and the multiplication within int.
            if (digits == 6)
                return false;
            conversion.width = conversion.width * 10 + (*position - u'0');
            conversion.Add(static_cast<char>(*position++));
        }
    }
    if (*position == u'.')
    {
        ++position;
        // A '.' with no digits after it is a precision of 0: "%.s" writes no characters of its
        // text.
        conversion.precision = 0;
        if (*position == u'*')
        {
            ++position;
            conversion.precision = va_arg(args, int);
            if (conversion.precision > kMaxWideFieldSize)
                return false;
            // A negative precision counts as none.
            if (conversion.precision >= 0)
            {
                conversion.Add('.');
                conversion.AddNumber(conversion.precision);
            }
            else
            {
                // The '.' was not added to text either, so the narrow printf sees no precision as
                // well.
                conversion.precision = -1;
            }
        }
        else
        {
            conversion.Add('.');
            for (int digits = 0; *position >= u'0' && *position <= u'9'; ++digits)
            {
                if (digits == 6)
                    return false;
                conversion.precision = conversion.precision * 10 + (*position - u'0');
                conversion.Add(static_cast<char>(*position++));
            }
        }
    }
    // At most two characters are taken, enough for "hh" and "ll"; a third would be read as the
    // conversion letter.
    int modifierLength = 0;
    while (modifierLength < 2 && (*position == u'h' || *position == u'l' || *position == u'L' || *position == u'z' ||
                                  *position == u'j' || *position == u't'))
    {
        conversion.lengthModifier[modifierLength++] = static_cast<char>(*position);
        conversion.Add(static_cast<char>(*position++));
    }
    // The format ended inside a conversion, as in "%5". Stopping here keeps position on the
    // terminator.
    if (*position == u'\0')
        return false;
    // A plain cast would keep just the low byte and turn the unit 0x0164 into 'd'. The '?' matches
    // no known letter, so FormatWideNumber refuses it.
    conversion.letter = static_cast<char>(*position > 0x7F ? '?' : *position);
    ++position;
    conversion.Add(conversion.letter);
    return true;
}

// Compares the whole modifier, so "h" does not match "hh" and "l" does not match "ll".
bool IsModifier(const WideConversion& conversion, const char* modifier)
{
    return std::strcmp(conversion.lengthModifier, modifier) == 0;
}

template <typename T>
int FormatNumber(char* out, size_t outSize, const WideConversion& conversion, T value)
{
    // T has to be the type that the modifier and letter in conversion.text name, as snprintf reads
    // the value by that text. FormatWideNumber pairs the two.
    return std::snprintf(out, outSize, conversion.text, value);
}

// Formats one numeric conversion through the narrow printf; false when it cannot.
bool FormatWideNumber(WideOutput& output, const WideConversion& conversion, va_list& args)
{
    char text[1024];
    int written = -1;
    switch (conversion.letter)
    {
    case 'd':
    case 'i':
        // The modifier decides which type va_arg takes; a wrong size would also misread the
        // arguments that follow. "h" and "hh" values fall to the int branch because they are
        // promoted to int when passed.
        if (IsModifier(conversion, "ll"))
            written = FormatNumber(text, sizeof(text), conversion, va_arg(args, long long));
        else if (IsModifier(conversion, "l") || IsModifier(conversion, "z") || IsModifier(conversion, "j") ||
                 IsModifier(conversion, "t"))
            written = FormatNumber(text, sizeof(text), conversion, va_arg(args, long));
        else
            written = FormatNumber(text, sizeof(text), conversion, va_arg(args, int));
        break;
    case 'u':
    case 'o':
    case 'x':
    case 'X':
        if (IsModifier(conversion, "ll"))
            written = FormatNumber(text, sizeof(text), conversion, va_arg(args, unsigned long long));
        else if (IsModifier(conversion, "l") || IsModifier(conversion, "z") || IsModifier(conversion, "j") ||
                 IsModifier(conversion, "t"))
            written = FormatNumber(text, sizeof(text), conversion, va_arg(args, unsigned long));
        else
            written = FormatNumber(text, sizeof(text), conversion, va_arg(args, unsigned));
        break;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
        // A float argument arrives promoted to double, so just long double needs its own branch.
        if (IsModifier(conversion, "L"))
            written = FormatNumber(text, sizeof(text), conversion, va_arg(args, long double));
        else
            written = FormatNumber(text, sizeof(text), conversion, va_arg(args, double));
        break;
    case 'p':
        written = FormatNumber(text, sizeof(text), conversion, va_arg(args, void*));
        break;
    // Unknown letters, 'n' among them, fail the whole format before any argument is taken for
    // them.
    default:
        return false;
    }
    // A number of 1024 characters or more, such as one from "%2000d", is refused outright: nothing
    // of it reaches the output.
    if (written < 0 || static_cast<size_t>(written) >= sizeof(text))
        return false;
    // The cast through unsigned char keeps a byte above 0x7F from being sign-extended into a
    // different unit.
    for (int i = 0; i < written; ++i)
        output.Put(static_cast<char16_t>(static_cast<unsigned char>(text[i])));
    return true;
}

// Writes a text with its width and precision, both counted in UTF-16 units: "%-6.3s" with "hello"
// gives "hel" and three spaces.
void PutWideText(WideOutput& output, const WideConversion& conversion, const char16_t* text)
{
    if (text == nullptr)
        text = u"(null)";
    // The terminator is searched for even when a precision is given, so the text must have one.
    size_t length = std::char_traits<char16_t>::length(text);
    if (conversion.precision >= 0 && static_cast<size_t>(conversion.precision) < length)
        length = static_cast<size_t>(conversion.precision);
    if (!conversion.leftAlign)
        output.PutPadding(conversion.width, length);
    // length never passes the terminator; the analyser does not follow char_traits<char16_t>::length.
    for (size_t i = 0; i < length; ++i)
        output.Put(text[i]); // NOLINT(clang-analyzer-core.CallAndMessage)
    if (conversion.leftAlign)
        output.PutPadding(conversion.width, length);
}

// Converts before measuring, so that width and precision count UTF-16 units and not UTF-8 bytes:
// "é" is two bytes but fills one place.
void PutNarrowText(WideOutput& output, const WideConversion& conversion, const char* text)
{
    if (text == nullptr)
        text = "(null)";
    std::u16string converted;
    // The loop has no step of its own: it relies on DecodeUtf8 moving position past what it read.
    for (const auto* position = reinterpret_cast<const unsigned char*>(text); *position != '\0';)
    {
        char16_t units[2];
        converted.append(units, static_cast<size_t>(Utf::EncodeUtf16(Utf::DecodeUtf8(position), units)));
    }
    PutWideText(output, conversion, converted.c_str());
}

// printf over a UTF-16 format: %s and %c take UTF-16, %hs, %S, %hc and %C take UTF-8.
// Returns the length of the full result, or -1 for a format it cannot run.
int64_t FormatWide(char16_t* dst, size_t dstSize, const char16_t* format, va_list args)
{
    WideOutput output(dst, dstSize);
    va_list remaining;
    // Arguments are taken from a copy, which leaves the caller's list where it was; the copy has
    // to be closed with va_end on every path.
    va_copy(remaining, args);
    bool isValid = true;
    for (const char16_t* position = format; isValid && *position != u'\0';)
    {
        if (*position != u'%')
        {
            output.Put(*position++);
            continue;
        }
        ++position;
        if (*position == u'%')
        {
            output.Put(u'%');
            ++position;
            continue;
        }
        WideConversion conversion;
        if (!ParseWideConversion(position, remaining, conversion))
        {
            // Leaves the loop instead of returning, so that va_end and Terminate still run and dst
            // holds the text written so far.
            isValid = false;
            break;
        }
        const bool isNarrow = IsModifier(conversion, "h") || conversion.letter == 'S' || conversion.letter == 'C';
        if (conversion.letter == 's' || conversion.letter == 'S')
        {
            if (isNarrow)
                PutNarrowText(output, conversion, va_arg(remaining, const char*));
            else
                PutWideText(output, conversion, va_arg(remaining, const char16_t*));
        }
        else if (conversion.letter == 'c' || conversion.letter == 'C')
        {
            // Both character types are promoted to int when passed, so int is the type to read.
            const int value = va_arg(remaining, int);
            // The character becomes a one-unit text for PutWideText. A zero character makes it
            // empty, and just the padding is written.
            const char16_t text[2] = {isNarrow ? static_cast<char16_t>(static_cast<unsigned char>(value))
                                               : static_cast<char16_t>(value),
                                      u'\0'};
            // A precision does not apply to a character: without this, "%.0c" would write nothing.
            WideConversion characterConversion = conversion;
            characterConversion.precision = -1;
            PutWideText(output, characterConversion, text);
        }
        else
        {
            isValid = FormatWideNumber(output, conversion, remaining);
        }
    }
    va_end(remaining);
    output.Terminate();
    // The count includes units that did not fit, which is how the caller detects a cut result.
    return isValid ? static_cast<int64_t>(output.Count()) : -1;
}
}

// dst must have room for kWideStringPrintCapacity units.
void WideStringPrintWithVaList(char16_t* dst, const char16_t* format, va_list args)
{
    WideStringPrintWithVaList(dst, kWideStringPrintCapacity, format, args);
}

void WideStringPrintWithVaList(char16_t* dst, size_t dstSize, const char16_t* format, va_list args)
{
    // With an invalid size FormatWide is not called and dst is not touched, not even terminated.
    const bool isSizeValid = dstSize != 0 && dstSize <= kMaxStringSize;
    const int64_t written = isSizeValid ? FormatWide(dst, dstSize, format, args) : -1;
    // The terminator needs one place: a dstSize of 4 holds 3 units, and a result of 4 is cut and
    // counts as failed.
    const bool failed = !isSizeValid || written < 0 || static_cast<size_t>(written) > dstSize - 1;
    ASSERT_AS(!failed, "!FAILED(hr)");
}
