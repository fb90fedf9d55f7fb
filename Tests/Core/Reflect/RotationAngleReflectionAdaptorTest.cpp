/*
 * Checks that a rotation matrix can be edited as yaw, pitch and roll in degrees. RotationValues
 * adds the rotation and its three angle values to a list; setting an angle's text changes the
 * matrix, and its shown text is worked out from the matrix again. The tests compare the matrix,
 * the shown angles or both.
 */
#include "Core/Reflect/RotationAngleReflectionAdaptor.h"

#include "Core/Math/Matrix33.h"
#include "Core/Reflect/ReflectionValue.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// Holds the list together with pointers to its values, so the pointers stay usable as long as the
// struct does. The matrix belongs to the caller and has to outlive it.
struct RotationValues
{
    ReflectionValueList list;
    ReflectionValue* yaw = nullptr;
    ReflectionValue* pitch = nullptr;
    ReflectionValue* roll = nullptr;

    explicit RotationValues(Matrix33* rotation)
    {
        ReflectionValue* value = list.AddRotation("facing", "Camera", rotation);
        value->Adaptor()->AddValues(list);
        // Index 0 is the rotation itself, so its angles start at 1.
        yaw = list[1];
        pitch = list[2];
        roll = list[3];
    }
};

float Shown(ReflectionValue* value)
{
    char text[ReflectionValue::kTextCapacity];
    // The text is turned back into a number, so that angles can be compared with a tolerance.
    return std::strtof(value->ToString(text), nullptr);
}
}

TEST(RotationAngleReflectionAdaptorTest, EachAngleTurnsAboutItsOwnAxis)
{
    OutputCapture capture;
    struct Case
    {
        const char* name;
        int32_t index;
        Matrix33 expected;
    };
    Matrix33 yawTurn;
    // The matrix takes radians and the text takes degrees: 1.5707964 is a quarter turn, the same
    // as "90" below.
    yawTurn.SetEulerAngles(1.5707964f, 0.0f, 0.0f);
    Matrix33 pitchTurn;
    pitchTurn.SetEulerAngles(0.0f, 1.5707964f, 0.0f);
    Matrix33 rollTurn;
    rollTurn.SetEulerAngles(0.0f, 0.0f, 1.5707964f);
    const Case cases[] = {{"yaw", 0, yawTurn}, {"pitch", 1, pitchTurn}, {"roll", 2, rollTurn}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh matrix, so that a turn from the case before cannot add to
        // it.
        Matrix33 rotation;
        RotationValues values(&rotation);
        ReflectionValue* edited[] = {values.yaw, values.pitch, values.roll};
        EXPECT_TRUE(edited[c.index]->SetFromString("90"));
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(c.expected.m[r][k], rotation.m[r][k], 1e-6f) << r << "," << k;
        EXPECT_NEAR(90.0f, Shown(edited[c.index]), 1e-3f);
        for (int32_t other = 0; other < 3; ++other)
        {
            if (other != c.index)
            {
                EXPECT_NEAR(0.0f, Shown(edited[other]), 1e-3f);
            }
        }
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(RotationAngleReflectionAdaptorTest, AnglesAreEditedOneByOneAndKeepTheOthers)
{
    Matrix33 rotation;
    RotationValues values(&rotation);
    values.yaw->SetFromString("30");
    values.roll->SetFromString("-20");
    EXPECT_NEAR(30.0f, Shown(values.yaw), 1e-3f);
    EXPECT_NEAR(-20.0f, Shown(values.roll), 1e-3f);
    EXPECT_NEAR(0.0f, Shown(values.pitch), 1e-3f);
    char text[ReflectionValue::kTextCapacity];
    // The exact text matters here: a rounding remainder or a negative zero from the other two
    // edits must not show.
    EXPECT_STREQ("0.0", values.pitch->ToString(text));
}

TEST(RotationAngleReflectionAdaptorTest, ATextThatIsNoNumberIsReportedAndChangesNothing)
{
    OutputCapture capture;
    Matrix33 rotation;
    RotationValues values(&rotation);
    values.yaw->SetFromString("north");
    // Unlike a plain float value, which refuses bad text silently, an angle reports it with an
    // assert.
    EXPECT_EQ((std::vector<std::string>{"Parse(s, FloatFormat::Default)"}), capture.Asserts());
    EXPECT_TRUE(rotation.IsEqual(Matrix33()));
}
