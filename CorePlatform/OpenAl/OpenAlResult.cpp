/*
 * Turns OpenAL error codes and library messages into assertion reports, both through the same text
 * format.
 */
#include "CorePlatform/OpenAl/OpenAlResult.h"

#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"

#include <AL/al.h>

bool ReportOpenAlFailure(const char* file, int line, const char* expression, const char* resultText)
{
    const FixedString<2049> text("FAILED(%s):\n %s", expression, resultText != nullptr ? resultText : "");
    return ReportAssert(file, line, text);
}

bool CheckOpenAlError(const char* file, int line, const char* expression)
{
    // Reading the error also clears it, so one failure is not reported again by the next check.
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR)
        return true;
    const char* text = alGetString(error);
    return ReportOpenAlFailure(file, line, expression, text != nullptr ? text : "unknown OpenAL error");
}
