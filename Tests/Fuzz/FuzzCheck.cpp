#include "Fuzz/FuzzCheck.h"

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
    if (g_fuzzFailureHandler != nullptr)
    {
        g_fuzzFailureHandler(file, line, text);
        return;
    }
    std::fprintf(stderr, "%s(%d): fuzz check failed: %s\n", file, line, text);
    std::abort();
}

FuzzOutputScope::~FuzzOutputScope()
{
    for (const std::string& expression : capture.Asserts())
    {
        const std::string text = "no assertion fails, but assert(" + expression + ") did";
        ReportFuzzFailure(__FILE__, __LINE__, text.c_str());
    }
}
