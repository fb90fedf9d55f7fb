/*
 * Routes failed checks to an installed handler or, without one, to standard error and abort.
 * FuzzOutputScope puts its own Output in place of the global one, records assertions through a
 * hook, and judges them in its destructor.
 */
#include "Fuzz/FuzzCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
FuzzFailureHandler g_fuzzFailureHandler = nullptr;
}

void SetFuzzFailureHandler(FuzzFailureHandler handler)
{
    g_fuzzFailureHandler = handler;
}

void ReportFuzzFailure(const char* file, int line, const char* text)
{
    // An installed handler may return, in which case the check yields false and the caller carries
    // on.
    if (g_fuzzFailureHandler != nullptr)
    {
        g_fuzzFailureHandler(file, line, text);
        return;
    }
    std::fprintf(stderr, "%s(%d): fuzz check failed: %s\n", file, line, text);
    std::abort();
}

void FuzzOutputScope::AssertRecorder::OnAssert(const char* file, int line, const char* expression, const char*)
{
    asserts.push_back({file, line, expression});
}

FuzzOutputScope::FuzzOutputScope(std::initializer_list<const char*> dataAsserts)
    : previousOutput(g_output)
    , allowedAsserts(dataAsserts.begin(), dataAsserts.end())
{
    g_output = &output;
    output.AddHook(&recorder);
}

FuzzOutputScope::~FuzzOutputScope()
{
    // The previous output is back in place before anything is reported, so a handler's own output
    // does not land in this scope.
    output.RemoveHook(&recorder);
    g_output = previousOutput;
    for (const AssertRecorder::FailedAssert& failed : recorder.asserts)
    {
        // The whole expression text must match, so changing an assertion's wording means changing
        // the allowed text too.
        if (std::find(allowedAsserts.begin(), allowedAsserts.end(), failed.expression) != allowedAsserts.end())
            continue;
        const std::string text = "no assertion fails, but assert(" + failed.expression + ") did";
        ReportFuzzFailure(failed.file.c_str(), failed.line, text.c_str());
    }
}
