/*
 * Turns OpenGL error codes into readable text and reports a failed call as an assertion. GL_CHECK
 * runs a call, takes one error through GlTakeError and hands a nonzero one to ReportFailedResult,
 * which looks up name and description in one table.
 */
#include "CorePlatform/OpenGl/GlResult.h"

#include "Core/Utility/Output.h"

#include <cstdio>
#include <epoxy/gl.h>

namespace
{
constexpr int kFailureTextCapacity = 1024;

struct GlErrorText
{
    GLenum error;
    const char* name;
    const char* description;
};

constexpr GlErrorText kErrorTexts[] = {
    {GL_NO_ERROR, "GL_NO_ERROR", "No error has been recorded."},
    {GL_INVALID_ENUM, "GL_INVALID_ENUM", "An unacceptable value is specified for an enumerated argument."},
    {GL_INVALID_VALUE, "GL_INVALID_VALUE", "A numeric argument is out of range."},
    {GL_INVALID_OPERATION, "GL_INVALID_OPERATION", "The specified operation is not allowed in the current state."},
    {GL_INVALID_FRAMEBUFFER_OPERATION, "GL_INVALID_FRAMEBUFFER_OPERATION", "The framebuffer object is not complete."},
    {GL_OUT_OF_MEMORY, "GL_OUT_OF_MEMORY", "There is not enough memory left to execute the command."},
    {GL_STACK_UNDERFLOW, "GL_STACK_UNDERFLOW", "An operation would cause an internal stack to underflow."},
    {GL_STACK_OVERFLOW, "GL_STACK_OVERFLOW", "An operation would cause an internal stack to overflow."},
    {GL_CONTEXT_LOST, "GL_CONTEXT_LOST", "The context has been lost, due to a graphics card reset."},
};

// Returns null for a code outside the table; both callers then substitute a text of their own.
const GlErrorText* FindErrorText(uint32_t error)
{
    for (const GlErrorText& text : kErrorTexts)
    {
        if (text.error == error)
            return &text;
    }
    return nullptr;
}
}

void ReportFailedResult(const char* callText, uint32_t error, const char* file, int line)
{
    char text[kFailureTextCapacity];
    // snprintf cuts a longer message to the buffer and still ends it with a null, so a long call
    // text costs the end of the description.
    std::snprintf(text, sizeof(text), "FAILED(%s): %s - %s", callText, GlErrorName(error), GlErrorDescription(error));
    ReportAssert(file, line, text);
}

const char* GlErrorName(uint32_t error)
{
    const GlErrorText* text = FindErrorText(error);
    return text != nullptr ? text->name : "GL_UNKNOWN_ERROR";
}

const char* GlErrorDescription(uint32_t error)
{
    const GlErrorText* text = FindErrorText(error);
    return text != nullptr ? text->description : "An error the OpenGL library does not name.";
}

// Taking an error also clears it in the context, so a second call does not return the same record.
// Wrapping it keeps the OpenGL header out of GlResult.h.
uint32_t GlTakeError()
{
    return glGetError();
}
