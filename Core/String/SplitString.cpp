/*
 * Tokenizes a private copy of the text and appends each token to a new string of the result.
 */
#include "Core/String/SplitString.h"

#include "Core/String/StringTokenize.h"
#include "Core/Utility/Output.h"

#include <cstring>
#include <vector>

DynamicVector<DynamicString> SplitString(const char* text, const char* delimiters)
{
    DynamicVector<DynamicString> tokens;
    // A null argument is reported and gives an empty list.
    if (!ASSERT(text != NULL) || !ASSERT(delimiters != NULL))
        return tokens;
    // Tokenizing writes into the text, so it works on a copy.
    std::vector<char> copy(text, text + std::strlen(text) + 1);
    for (StringTokenize tokenize(copy.data(), delimiters); tokenize.HasToken(); tokenize.Next())
        tokens.PushBack().Append(tokenize.GetToken());
    return tokens;
}
