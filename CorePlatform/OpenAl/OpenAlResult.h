// Failed OpenAL and decoder calls are reported as the assertion
// "FAILED(%s):\n %s" with the call as written and the library's text for the
// result; the caller goes on with what it has.
#pragma once

// Reports the failure; returns false so it can guard: if (!ReportOpenAlFailure(...)) return;
bool ReportOpenAlFailure(const char* file, int line, const char* expression, const char* resultText);

// Reports the pending error of the current context, if any; true when there was none.
bool CheckOpenAlError(const char* file, int line, const char* expression);

// Runs an OpenAL call and reports its error; evaluates to true when it succeeded.
#define AL_CALL(call) ((call), CheckOpenAlError(__FILE__, __LINE__, #call))
