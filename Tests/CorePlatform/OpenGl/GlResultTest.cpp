/*
 * Pins the wording of a failed OpenGL call's report, "FAILED(call): name - description". One test
 * hands error codes straight to the report function and needs no context, while the other lets a
 * real call fail under GL_CHECK on a live device.
 */
#include "CorePlatform/OpenGl/GlResult.h"

#include "Support/OutputCapture.h"
#include "Support/ScopedGlDevice.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

TEST(GlResultTest, FailedCallIsReportedWithTheErrorsNameAndDescription)
{
    struct Case
    {
        uint32_t error;
        const char* expected;
    };
    const Case cases[] = {
        {GL_CONTEXT_LOST,
         "FAILED(glFlush()): GL_CONTEXT_LOST - The context has been lost, due to a graphics card reset."},
        {GL_OUT_OF_MEMORY,
         "FAILED(glFlush()): GL_OUT_OF_MEMORY - There is not enough memory left to execute the command."},
        {0x1234u, "FAILED(glFlush()): GL_UNKNOWN_ERROR - An error the OpenGL library does not name."},
    };
    for (const Case& c : cases)
    {
        // A fresh capture for each case keeps the list at one assert.
        OutputCapture capture;
        ReportFailedResult("glFlush()", c.error, "Render.cpp", 12);
        EXPECT_EQ((std::vector<std::string>{c.expected}), capture.Asserts());
    }
}

TEST(GlResultTest, CheckedCallReportsTheErrorItLeftAndDrawingGoesOn)
{
    ScopedGlDevice scoped;
    ASSERT_TRUE(scoped.IsCreated());
    OutputCapture capture;
    // 0x1234 is no capability, so glEnable leaves GL_INVALID_ENUM behind. The valid call after it
    // must add no report, which shows that the first check used the error up.
    GL_CHECK(glEnable(0x1234));
    GL_CHECK(glDisable(GL_BLEND));
    EXPECT_EQ((std::vector<std::string>{"FAILED(glEnable(0x1234)): GL_INVALID_ENUM - An unacceptable value is "
                                        "specified for an enumerated argument."}),
              capture.Asserts());
    scoped.Device().Render(false);
    EXPECT_EQ(1u, scoped.Callbacks().frames.size());
}
