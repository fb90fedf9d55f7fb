#include "Core/Reflect/ReflectionValueList.h"

#include "Core/Math/Matrix33.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Reflect/ReflectionValue.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

struct ListedAdaptor : public ReflectionAdaptor
{
    ReflectionValue* added = nullptr;
    void OnAdded(ReflectionValue& value) override { added = &value; }
};

std::string Text(ReflectionValue& value)
{
    char text[ReflectionValue::kTextCapacity];
    return value.ToString(text);
}

// The names and groups of the values from index first on.
Strings Described(const ReflectionValueList& list, int32_t first)
{
    Strings described;
    for (int32_t i = first; i < list.Count(); ++i)
        described.push_back(std::string(list[i]->GetGroupName()) + "." + list[i]->GetName());
    return described;
}
}

TEST(ReflectionValueListTest, ValuesKeepTheOrderAdded)
{
    ReflectionValueList list;
    bool a = false;
    int32_t b = 0;
    float c = 0.0f;
    list.AddBool("a", "G1", &a);
    list.AddInt("b", "G2", &b);
    list.AddFloat("c", "G1", &c);
    EXPECT_EQ((Strings{"G1.a", "G2.b", "G1.c"}), Described(list, 0));
}

TEST(ReflectionValueListTest, AddObjectTellsTheAdaptorItsValue)
{
    ReflectionValueList list;
    ListedAdaptor adaptor;
    ReflectionValue* value = list.AddObject("custom", "Debug", &adaptor);
    EXPECT_EQ(value, adaptor.added);
    EXPECT_EQ(ReflectionValueType::Object, value->Type());
    EXPECT_EQ(&adaptor, value->Adaptor());
}

TEST(ReflectionValueListTest, PointAndSizeAdaptors)
{
    OutputCapture capture;
    ReflectionValueList list;
    Point point(3, -4);
    Size size(640, 480);
    ReflectionValue* pointValue = list.AddPoint("offset", "Window", &point);
    ReflectionValue* sizeValue = list.AddSize("extent", "Window", &size);
    EXPECT_EQ("3, -4", Text(*pointValue));
    EXPECT_EQ("640, 480", Text(*sizeValue));

    const int32_t first = list.Count();
    pointValue->Adaptor()->AddValues(list);
    sizeValue->Adaptor()->AddValues(list);
    EXPECT_EQ((Strings{"Point.X", "Point.Y", "Size.Width", "Size.Height"}), Described(list, first));
    EXPECT_EQ(&size.height, list[first + 3]->IntPtr());

    pointValue->SetFromString("10, 20");
    sizeValue->SetFromString("1024,768");
    EXPECT_EQ(Point(10, 20), point);
    EXPECT_EQ(Size(1024, 768), size);
    EXPECT_TRUE(capture.IsClean());
}

TEST(ReflectionValueListTest, VectorAdaptors)
{
    OutputCapture capture;
    ReflectionValueList list;
    Vector2 flat(1.5f, -2.0f);
    Vector3 position(0.25f, 2.0f, -3.0f);
    ReflectionValue* flatValue = list.AddVector2("flat", "Unit", &flat);
    ReflectionValue* positionValue = list.AddVector3("position", "Unit", &position);
    EXPECT_EQ("1.5, -2.0", Text(*flatValue));
    EXPECT_EQ("0.25, 2.0, -3.0", Text(*positionValue));

    const int32_t first = list.Count();
    flatValue->Adaptor()->AddValues(list);
    positionValue->Adaptor()->AddValues(list);
    EXPECT_EQ((Strings{"Vector2.X", "Vector2.Y", "Vector3.X", "Vector3.Y", "Vector3.Z"}), Described(list, first));
    EXPECT_EQ(&position.z, list[first + 4]->FloatPtr());

    flatValue->SetFromString("4, 5.5");
    positionValue->SetFromString("1, 2, 3");
    EXPECT_EQ(4.0f, flat.x);
    EXPECT_EQ(5.5f, flat.y);
    EXPECT_EQ(3.0f, position.z);
    EXPECT_TRUE(capture.IsClean());
}

TEST(ReflectionValueListTest, RotationIsNamedRotationWithThreeAngleParts)
{
    ReflectionValueList list;
    Matrix33 rotation;
    ReflectionValue* value = list.AddRotation("facing", "Camera", &rotation);
    EXPECT_STREQ("Rotation", value->GetName());
    EXPECT_STREQ("Camera", value->GetGroupName());
    EXPECT_EQ("...", Text(*value));
    const int32_t first = list.Count();
    value->Adaptor()->AddValues(list);
    EXPECT_EQ((Strings{"Matrix33.Yaw", "Matrix33.Pitch", "Matrix33.Roll"}), Described(list, first));
    EXPECT_EQ(ReflectionValueType::Object, list[first]->Type());
}

TEST(ReflectionValueListTest, BadIndexIsReported)
{
    OutputCapture capture;
    ReflectionValueList list;
    EXPECT_EQ(nullptr, list[0]);
    EXPECT_EQ((Strings{"IsIndexValid(i)"}), capture.Asserts());
}
