/*
 * Lower-cases both texts into fixed buffers through the same LowerCopy, then looks for one inside
 * the other; an empty search text therefore occurs in every candidate.
 */
#include "Core/String/SearchText.h"

#include "Core/String/StringIdList.h"
#include "Core/String/StringLib.h"

SearchText::SearchText(const char* text)
{
    LowerCopy(text, lower);
}

bool SearchText::IsIn(const char* candidate) const
{
    char lowerCandidate[kTextCapacity];
    LowerCopy(candidate, lowerCandidate);
    return StringFind(lowerCandidate, lower) != nullptr;
}

bool SearchText::IsInAny(const StringIdList& list) const
{
    for (const StringId& id : list.stringIds)
    {
        if (IsIn(id.GetText()))
            return true;
    }
    return false;
}

void SearchText::LowerCopy(const char* text, char (&out)[kTextCapacity])
{
    int i = 0;
    // A null text becomes the empty text; bytes outside A to Z pass unchanged.
    for (; text != nullptr && text[i] != '\0' && i < kTextCapacity - 1; ++i)
        out[i] = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    out[i] = '\0';
}
