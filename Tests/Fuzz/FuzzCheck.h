// What a fuzz entry function reports when a property of the code under test
// does not hold. Under libFuzzer the report aborts, so the input is kept as a
// crash; the corpus replay test installs a handler that fails the test instead.
#pragma once

#include "Support/OutputCapture.h"

using FuzzFailureHandler = void (*)(const char* file, int line, const char* text);

// Null restores the default: print to standard error and abort.
void SetFuzzFailureHandler(FuzzFailureHandler handler);
void ReportFuzzFailure(const char* file, int line, const char* text);

#define FUZZ_CHECK(condition) \
    (static_cast<bool>(condition) || (ReportFuzzFailure(__FILE__, __LINE__, #condition), false))

// Captures the reports of one fuzz input. Bytes from outside may make the code report
// errors, but never fail an assertion: at the end of the scope every failed assertion
// is a fuzz failure.
class FuzzOutputScope
{
public:
    FuzzOutputScope() = default;
    ~FuzzOutputScope();
    FuzzOutputScope(const FuzzOutputScope&) = delete;
    FuzzOutputScope& operator=(const FuzzOutputScope&) = delete;

    const std::vector<std::string>& Errors() const { return capture.Errors(); }

private:
    OutputCapture capture;
};
