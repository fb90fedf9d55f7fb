// Splits a text at any of the delimiter characters into separate strings, leaving the
// text itself unchanged. Runs of delimiters make no empty strings.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"

// The tokens in order; none for a text of delimiters only or an empty text.
DynamicVector<DynamicString> SplitString(const char* text, const char* delimiters);
