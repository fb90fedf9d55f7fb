/*
 * Checks what an adaptor does when it overrides nothing, and that an override is reached through a
 * base reference.
 */
#include "Core/Reflect/ReflectionAdaptor.h"

#include "Core/Render/Color.h"

#include <gtest/gtest.h>

namespace
{
// An adaptor that supplies none of its own operations.
class PlainAdaptor : public ReflectionAdaptor
{
};

class TextAdaptor : public ReflectionAdaptor
{
public:
    const char* ToString(char* buffer) override
    {
        buffer[0] = 'x';
        buffer[1] = '\0';
        return buffer;
    }
};
}

TEST(ReflectionAdaptorTest, AnAdaptorWithoutItsOwnTextShowsThreeDots)
{
    PlainAdaptor adaptor;
    // The old text proves that the default ToString writes the buffer, and the comparison below
    // that it returns the same pointer.
    char buffer[ReflectionAdaptor::kTextCapacity] = "stale";
    EXPECT_EQ(buffer, adaptor.ToString(buffer));
    EXPECT_STREQ("...", buffer);

    Color color;
    adaptor.GetDisplayColor(color);
    EXPECT_EQ(1.0f, color.a);

    TextAdaptor own;
    ReflectionAdaptor& base = own;
    EXPECT_STREQ("x", base.ToString(buffer));
}
