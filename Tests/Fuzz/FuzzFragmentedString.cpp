/*
 * Checks the parser of texts with numbered parameters against a second, simpler parser written
 * here. The source is split by both, the fragments are compared one by one, and then a string
 * assembled from the parsed fragments is compared with what BuildString gives. The second parser
 * works on bytes while the real one converts through UTF-16, so literal text is compared only when
 * the source is well-formed UTF-8; the structure is compared for every input.
 */
#include "Fuzz/FuzzFragmentedString.h"

#include "Core/String/DynamicString.h"
#include "Core/String/FragmentedString.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// A fragment as the syntax describes it, worked out on the UTF-8 bytes: every character
// the syntax names is ASCII, and the conversion to UTF-16 and back never swallows one.
struct ExpectedFragment
{
    // A literal uses only the text and keeps paramIndex at -1; a parameter leaves the text empty
    // and uses the other fields.
    bool isParam = false;
    std::string text;
    int32_t paramIndex = -1;
    int32_t optionValue = 0;
    int32_t optionKind = 0;
};

// Out-of-range numbers stop at the int limits, since strtoll itself saturates: "99999999999" gives
// INT_MAX. Text without leading digits gives 0, and "12x" gives 12.
int32_t ReadClampedInteger(const char* text)
{
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int32_t>(value);
}

// Works out the parameter for the text between the braces. "1:*25" gives index 1, kind 1 and value
// 25; "::2" gives index 2, as the empty runs are skipped.
ExpectedFragment ExpectedParam(const std::string& inside)
{
    // The tokens are the runs between colons; empty runs do not count.
    std::vector<std::string> tokens;
    size_t start = 0;
    // Stops after two tokens, so anything behind a second one is ignored. The start ends up one
    // past the size after the last run, which ends the loop.
    while (start <= inside.size() && tokens.size() < 2)
    {
        size_t end = inside.find(':', start);
        if (end == std::string::npos)
            end = inside.size();
        if (end > start)
            tokens.push_back(inside.substr(start, end - start));
        start = end + 1;
    }
    ExpectedFragment fragment;
    fragment.isParam = true;
    // The index is not limited to the parameters that exist: "{9}" is a valid fragment with index
    // 9, and "{}" means index 0.
    fragment.paramIndex = tokens.empty() ? 0 : ReadClampedInteger(tokens[0].c_str());
    if (tokens.size() == 2)
    {
        const char* option = tokens[1].c_str();
        // Exactly one sign is taken off. A leading '-' gives the same kind as no sign and is not a
        // minus, so "-5" yields value 5, while "*-5" yields kind 1 and value -5.
        if (option[0] == '-' || option[0] == '*' || option[0] == '+')
        {
            fragment.optionKind = option[0] == '*' ? 1 : option[0] == '+' ? 2 : 0;
            ++option;
        }
        fragment.optionValue = ReadClampedInteger(option);
    }
    return fragment;
}

// Splits the source in one pass, with isParamOpen telling which side of a brace the collected
// bytes belong to. "a{{b{0}c" gives the literal "a{b", parameter 0 and the literal "c". On return
// the flag tells whether the text ended inside a parameter.
std::vector<ExpectedFragment> ExpectedFragments(const std::string& source, bool& isParamOpen)
{
    std::vector<ExpectedFragment> fragments;
    std::string collected;
    isParamOpen = false;
    for (size_t i = 0; i < source.size(); ++i)
    {
        const char c = source[i];
        // A doubled brace is an escape only outside a parameter; inside one, '{' is collected like
        // any other byte. Pairs are taken from the left, so "{{{0}" is a literal "{" followed by
        // parameter 0.
        if (!isParamOpen && c == '{' && i + 1 < source.size() && source[i + 1] == '{')
        {
            collected += '{';
            ++i;
        }
        else if (!isParamOpen && c == '{')
        {
            // Empty literals are never made: "{0}{1}" is two fragments, not three.
            if (!collected.empty())
                fragments.push_back({false, collected});
            collected.clear();
            isParamOpen = true;
        }
        else if (isParamOpen && c == '}')
        {
            fragments.push_back(ExpectedParam(collected));
            collected.clear();
            isParamOpen = false;
        }
        else
        {
            collected += c;
        }
    }
    // A parameter left open is dropped with its text, so "a{1" yields only the literal "a".
    if (!isParamOpen && !collected.empty())
        fragments.push_back({false, collected});
    return fragments;
}

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF): such a
// text survives the conversion to UTF-16 and back unchanged.
bool IsWellFormedUtf8(const std::string& text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    for (size_t i = 0; i < size;)
    {
        const unsigned char lead = bytes[i];
        size_t length = 0;
        // These bounds apply to the second byte of a sequence, the only one whose range depends on
        // the lead byte.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            // After E0 the second byte starts at A0, which rules out overlong forms such as E0 80
            // 80; after ED it ends at 9F, which rules out the surrogates from ED A0 80 on.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        else
            return false;
        // A sequence cut off by the end of the text is ill-formed, and the bytes read below stay
        // inside it.
        if (size - i < length)
            return false;
        for (size_t k = 1; k < length; ++k)
        {
            if (bytes[i + k] < low || bytes[i + k] > high)
                return false;
            low = 0x80;
            high = 0xBF;
        }
        i += length;
    }
    return true;
}

// Four different texts, so that a parameter put in another's place changes the result.
const char* const kParamTexts[FragmentedString::kMaxParamCount] = {"<zero>", "<one>", "<two>", "<three>"};
}

void FuzzFragmentedString(const uint8_t* data, size_t size)
{
    // An eleventh fragment is refused with this assertion by design.
    FuzzOutputScope output({"CanPushBack()"});
    FuzzInput input(data, size);
    // Bits 0 to 3 each make one parameter null: 0x05 leaves out parameters 0 and 2.
    const uint8_t absentParams = input.TakeByte();
    size_t textSize = 0;
    const uint8_t* textBytes = input.TakeBytes(input.Remaining(), textSize);
    // A private, exactly sized copy, so that a read past its terminator is caught; a zero byte ends the text.
    std::vector<char> text(textBytes, textBytes + textSize);
    text.push_back('\0');
    const std::string source(text.data());

    FragmentedString fragmented(text.data());
    fragmented.ParseFragments();
    if (!FUZZ_CHECK(fragmented.Source() == text.data()))
        return;

    bool isParamOpen = false;
    std::vector<ExpectedFragment> expected = ExpectedFragments(source, isParamOpen);
    // The excess is cut from the end, so the fragments before the limit are still compared in
    // full.
    if (expected.size() > static_cast<size_t>(FragmentedString::kMaxFragmentCount))
        expected.resize(FragmentedString::kMaxFragmentCount);
    const auto& fragments = fragmented.Fragments();
    // The loop below indexes both lists with one counter, so a difference in length has to end the
    // check.
    if (!FUZZ_CHECK(fragments.Count() == static_cast<int32_t>(expected.size())))
        return;
    const bool isWellFormed = IsWellFormedUtf8(source);
    for (int32_t i = 0; i < fragments.Count(); ++i)
    {
        const StringFragment& fragment = fragments[i];
        const ExpectedFragment& wanted = expected[static_cast<size_t>(i)];
        if (!FUZZ_CHECK(fragment.type == (wanted.isParam ? StringFragmentType::Param : StringFragmentType::Literal)))
            return;
        if (wanted.isParam)
        {
            FUZZ_CHECK(fragment.text.IsEmpty());
            FUZZ_CHECK(fragment.paramIndex == wanted.paramIndex);
            FUZZ_CHECK(fragment.optionKind == wanted.optionKind);
            FUZZ_CHECK(fragment.optionValue == wanted.optionValue);
        }
        else
        {
            FUZZ_CHECK(fragment.paramIndex == -1);
            FUZZ_CHECK(!fragment.text.IsEmpty());
            // A literal is converted back from UTF-16, so it is well-formed whatever the source held.
            const std::string literal(fragment.text.GetBuffer());
            FUZZ_CHECK(IsWellFormedUtf8(literal));
            if (isWellFormed)
                FUZZ_CHECK(literal == wanted.text);
        }
    }

    const char* params[FragmentedString::kMaxParamCount];
    for (int32_t i = 0; i < FragmentedString::kMaxParamCount; ++i)
        params[i] = (absentParams >> i & 1) != 0 ? nullptr : kParamTexts[i];
    std::string built;
    // Assembled from the parsed fragments, not the expected ones, so it also holds for ill-formed
    // sources. A null parameter or an index outside the table adds nothing, and options have no
    // effect: with parameter 0 present, "a{0:*9}{7}" gives "a<zero>".
    for (const StringFragment& fragment : fragments)
    {
        if (fragment.type == StringFragmentType::Literal)
            built += fragment.text.GetBuffer();
        else if (fragment.paramIndex >= 0 && fragment.paramIndex < FragmentedString::kMaxParamCount &&
                 params[fragment.paramIndex] != nullptr)
            built += params[fragment.paramIndex];
    }
    DynamicString out;
    // Old content that the first build must replace; if it were kept, the comparison would fail at
    // once.
    out.Append("left from before");
    // Twice: a build starts from an empty text and never changes the fragments.
    for (int32_t pass = 0; pass < 2; ++pass)
    {
        fragmented.BuildString(out, params[0], params[1], params[2], params[3]);
        if (!FUZZ_CHECK(built == out.GetBuffer()))
            return;
    }
    // A text without braces is its own single literal.
    if (isWellFormed && !source.empty() && source.find('{') == std::string::npos)
        FUZZ_CHECK(built == source);
}
