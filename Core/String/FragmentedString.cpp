/*
 * Splits a source text with numbered parameters in braces into literal and parameter fragments
 * once, then builds finished texts from them with up to four values. Parsing works on UTF-16 units
 * and stores the literals as UTF-8. "Hi {0:+5}!" becomes the literal "Hi ", a parameter with index
 * 0, option value 5 and option kind 2, and the literal "!". BuildString walks the fragments in
 * that order, so parsing must come first.
 */
#include "Core/String/FragmentedString.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/String/StringLib.h"
#include "Core/String/StringTokenize.h"
#include "Core/Type/DynamicVector.h"

#include <climits>
#include <cstdlib>

namespace
{
// A terminated UTF-16 text into UTF-8; a UTF-16 unit never takes more than three bytes.
void ConvertToUtf8(const char16_t* text, int32_t length, DynamicVector<char>& utf8)
{
    // Two units reserve 7 bytes; a surrogate pair needs only 4 of them and the terminator. The
    // filling makes Count cover the space that the conversion may write.
    utf8.SetMaxCount(3 * length + 1, false);
    for (int32_t i = 0; i < utf8.MaxCount(); ++i)
        utf8.PushBack('\0');
    ConvertUtf16ToUtf8(utf8.Begin(), utf8.Count(), text);
}

// atoi's reading, held to the 32-bit range instead of overflowing.
int32_t ReadInteger(const char* text)
{
    // Text without leading digits gives 0, which AddParam has to tell from a real zero.
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int32_t>(value);
}
}

// Only the pointer is kept: the source text must outlive this object, as BuildString still prints
// it in errors.
FragmentedString::FragmentedString(const char* _source)
    : source(_source)
{
    if (!ASSERT(source != NULL))
        source = "";
}

void FragmentedString::ParseFragments()
{
    ProfilerScope profilerScope("ParseFragments");
    // Fragments are appended, so a second parse would double the text.
    ASSERT(fragments.Count() == 0);

    // Sized to the text, so that no text is ever cut.
    const int32_t units = ConvertUtf8ToUtf16(nullptr, 0, source);
    // The count includes the terminator, so 1 means an empty text, which leaves no fragments.
    if (units <= 1)
        return;
    DynamicVector<char16_t> text;
    text.SetMaxCount(units, false);
    for (int32_t i = 0; i < units; ++i)
        text.PushBack(u'\0');
    if (ConvertUtf8ToUtf16(text.Begin(), units, source) == 0)
        return;

    // The characters of the fragment being collected, with room for its terminator.
    DynamicVector<char16_t> collected;
    collected.SetMaxCount(units, false);
    bool isInParam = false;
    const int32_t length = units - 1;
    for (int32_t i = 0; i < length; ++i)
    {
        const char16_t c = text[i];
        // A doubled brace is one literal brace: "{{0}" gives the text "{0}", its closing brace
        // being ordinary outside a parameter. Inside a parameter an opening brace is ordinary too.
        if (!isInParam && c == u'{' && i + 1 < length && text[i + 1] == u'{')
        {
            collected.PushBack(u'{');
            ++i;
        }
        else if (!isInParam && c == u'{')
        {
            // The literal before the brace is stored first, which keeps the fragments in source
            // order.
            AddLiteral(collected.Begin(), collected.Count());
            collected.Clear();
            isInParam = true;
        }
        else if (isInParam && c == u'}')
        {
            AddParam(collected.Begin(), collected.Count());
            collected.Clear();
            isInParam = false;
        }
        else
        {
            collected.PushBack(c);
        }
    }

    // An unclosed parameter is dropped, while the fragments before it stay: "Hi {0" leaves just
    // "Hi ".
    if (isInParam)
        REPORT_ERROR("String fragments parse error - Param not closed: '%s'", source);
    else
        AddLiteral(collected.Begin(), collected.Count());
}

void FragmentedString::AddLiteral(const char16_t* text, int32_t length)
{
    // Adjacent parameters leave no empty literal between them.
    if (length == 0)
        return;
    // The collected units carry no terminator, which the conversion needs to find their end.
    DynamicVector<char16_t> terminated;
    terminated.SetMaxCount(length + 1, false);
    for (int32_t i = 0; i < length; ++i)
        terminated.PushBack(text[i]);
    terminated.PushBack(u'\0');
    DynamicVector<char> utf8;
    ConvertToUtf8(terminated.Begin(), length, utf8);

    StringFragment& fragment = fragments.PushBack();
    fragment.type = StringFragmentType::Literal;
    fragment.text.Clear();
    fragment.text.Append(utf8.Begin());
    fragment.paramIndex = -1;
    fragment.optionValue = 0;
    fragment.optionKind = 0;
}

void FragmentedString::AddParam(const char16_t* text, int32_t length)
{
    DynamicVector<char16_t> terminated;
    terminated.SetMaxCount(length + 1, false);
    for (int32_t i = 0; i < length; ++i)
        terminated.PushBack(text[i]);
    terminated.PushBack(u'\0');
    DynamicVector<char> inside;
    ConvertToUtf8(terminated.Begin(), length, inside);

    // These defaults stand when a part is missing or unreadable. The fragment is added even after
    // an error, so "{}" acts as parameter 0.
    int32_t paramIndex = 0;
    int32_t optionValue = 0;
    int32_t optionKind = 0;
    StringTokenize tokens(inside.Begin(), ":");
    if (!tokens.HasToken())
    {
        REPORT_ERROR("String fragments parse error - Empty param fragment found: '%s'", source);
    }
    else
    {
        const char* indexText = tokens.GetToken();
        paramIndex = ReadInteger(indexText);
        if (paramIndex == 0 && !IsStringZero(indexText))
        {
            REPORT_ERROR("String fragments parse error - could not parse param fragment index: %s - %s", source,
                         indexText);
        }
        tokens.Next();
        if (tokens.HasToken())
        {
            const char* option = tokens.GetToken();
            if (IsStringEmpty(option))
            {
                REPORT_ERROR("String fragments parse error - Empty options found: %s", source);
            }
            else
            {
                if (option[0] == '-' || option[0] == '*' || option[0] == '+')
                {
                    // The sign selects the kind and is skipped before the number is read: "1:*8"
                    // gives index 1, value 8 and kind 1.
                    optionKind = option[0] == '*' ? 1 : option[0] == '+' ? 2 : 0;
                    ++option;
                }
                optionValue = ReadInteger(option);
            }
        }
    }

    StringFragment& fragment = fragments.PushBack();
    fragment.type = StringFragmentType::Param;
    fragment.text.Clear();
    fragment.paramIndex = paramIndex;
    fragment.optionValue = optionValue;
    fragment.optionKind = optionKind;
}

void FragmentedString::BuildString(DynamicString& out, const char* param0, const char* param1, const char* param2,
                                   const char* param3) const
{
    ProfilerScope profilerScope("BuildString");
    const char* const params[kMaxParamCount] = {param0, param1, param2, param3};
    // Keeps the storage for reuse. No parameter may point into the text of out, which is emptied
    // here before the parameters are read.
    out.Clear();
    for (const StringFragment& fragment : fragments)
    {
        if (fragment.type == StringFragmentType::Literal)
        {
            out.Append(fragment.text);
        }
        else if (fragment.type == StringFragmentType::Param)
        {
            const int32_t index = fragment.GetParamIndex();
            // An index outside 0 to 3 or a null value is reported and adds nothing; the rest of
            // the text is still built.
            if (index >= 0 && index < kMaxParamCount && params[index] != nullptr)
                out.Append(params[index]);
            else
                REPORT_ERROR("StringFragment formatting requires Param:%d. Source String = '%s'", index, source);
        }
    }
}
