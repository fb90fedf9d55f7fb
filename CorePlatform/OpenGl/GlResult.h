// The failure reporter of the OpenGL calls: a call that leaves an error is
// announced, with the call as written, the error's name and a description, as
// an assertion at the caller's file and line; drawing goes on.
#pragma once

#include <cstdint>

// "FAILED(%s): %s - %s" with the call's text, the error's name and its description.
void ReportFailedResult(const char* callText, uint32_t error, const char* file, int line);
// The symbolic name of an OpenGL error ("GL_INVALID_ENUM"), "GL_UNKNOWN_ERROR" for others.
const char* GlErrorName(uint32_t error);
const char* GlErrorDescription(uint32_t error);
// The next error of the context, or 0 (GL_NO_ERROR).
uint32_t GlTakeError();

// Runs the call, then reports the error it left.
#define GL_CHECK(call)                                                    \
    do                                                                    \
    {                                                                     \
        call;                                                             \
        const uint32_t glCheckError_ = GlTakeError();                     \
        if (glCheckError_ != 0)                                           \
            ReportFailedResult(#call, glCheckError_, __FILE__, __LINE__); \
    } while (false)
