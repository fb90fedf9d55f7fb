/*
 * Fills reflection lists with pointers to local variables and checks the order, names, texts and
 * edits of the resulting values. Points, sizes, vectors and rotations get an adaptor whose
 * AddValues appends one value per part to the list, while enumerations become int values with
 * named choices. The helpers turn values into strings, so that one comparison covers a whole
 * range. OutputCapture collects assert texts: tests of correct use expect none, and tests of
 * misuse compare them exactly.
 */
#include "Core/Reflect/ReflectionValueList.h"

#include "Core/Effect/Particle/ParticleEmitterEnums.h"
#include "Core/Effect/Particle/ParticleNodeEnums.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Reflect/ReflectionValue.h"
#include "Core/Render/Font/FontEnums.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Core/Render/Shader/ShaderId.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Keeps the address passed to OnAdded, so the test can compare it with the pointer AddObject
// returned.
struct ListedAdaptor : public ReflectionAdaptor
{
    ReflectionValue* added = nullptr;
    void OnAdded(ReflectionValue& value) override { added = &value; }
};

// Returns a std::string because the text lives in a local buffer, which is gone once the function
// returns.
std::string ListValueText(ReflectionValue& value)
{
    char text[ReflectionValue::kTextCapacity];
    return value.ToString(text);
}

// The names and groups of the values from index first on.
Strings Described(const ReflectionValueList& list, int32_t first)
{
    // Passing the Count taken before AddValues as first limits the result to the parts just
    // appended.
    Strings described;
    for (int32_t i = first; i < list.Count(); ++i)
        described.push_back(std::string(list[i]->GetGroupName()) + "." + list[i]->GetName());
    return described;
}

// A value's choices as "value=name".
Strings Choices(const ReflectionValue& value)
{
    Strings choices;
    for (const ReflectionValue::NamedValue& pair : value.NamedValues())
        choices.push_back(std::to_string(pair.value) + "=" + pair.name.GetBuffer());
    return choices;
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
    // The list refers to the caller's adaptor itself and not to a copy, so the adaptor has to stay
    // alive while the value is in use.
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
    EXPECT_EQ("3, -4", ListValueText(*pointValue));
    EXPECT_EQ("640, 480", ListValueText(*sizeValue));

    // Marks where the parts begin: Point.X is at first, and Size.Height is at first + 3.
    const int32_t first = list.Count();
    pointValue->Adaptor()->AddValues(list);
    sizeValue->Adaptor()->AddValues(list);
    EXPECT_EQ((Strings{"Point.X", "Point.Y", "Size.Width", "Size.Height"}), Described(list, first));
    // The part points into the original Size, so an edit of the part changes the caller's object.
    EXPECT_EQ(&size.height, list[first + 3]->IntPtr());

    pointValue->SetFromString("10, 20");
    // The space after the comma is optional: "10, 20" above and "1024,768" here both parse.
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
    // Whole numbers keep one decimal, so -2 is shown as "-2.0", while 0.25 below keeps both of its
    // digits.
    EXPECT_EQ("1.5, -2.0", ListValueText(*flatValue));
    EXPECT_EQ("0.25, 2.0, -3.0", ListValueText(*positionValue));

    const int32_t first = list.Count();
    flatValue->Adaptor()->AddValues(list);
    positionValue->Adaptor()->AddValues(list);
    EXPECT_EQ((Strings{"Vector2.X", "Vector2.Y", "Vector3.X", "Vector3.Y", "Vector3.Z"}), Described(list, first));
    // Two parts of the Vector2 come first, then X, Y and Z of the Vector3, so offset 4 is the Z
    // field.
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
    // The name "facing" passed above is not used: a rotation is always called "Rotation", and only
    // the group comes from the caller.
    EXPECT_STREQ("Rotation", value->GetName());
    EXPECT_STREQ("Camera", value->GetGroupName());
    EXPECT_EQ("...", ListValueText(*value));
    const int32_t first = list.Count();
    value->Adaptor()->AddValues(list);
    EXPECT_EQ((Strings{"Matrix33.Yaw", "Matrix33.Pitch", "Matrix33.Roll"}), Described(list, first));
    // The angles are Objects and not Floats, because the matrix has no angle field to point at;
    // each needs an adaptor to work it out.
    EXPECT_EQ(ReflectionValueType::Object, list[first]->Type());
}

TEST(ReflectionValueListTest, BadIndexIsReported)
{
    OutputCapture capture;
    ReflectionValueList list;
    // In an empty list even index 0 is out of range. The access yields null and one assert.
    EXPECT_EQ(nullptr, list[0]);
    EXPECT_EQ((Strings{"IsIndexValid(i)"}), capture.Asserts());
}

TEST(ReflectionValueListTest, AddEnumOffersTheNamesInTableOrderAndEditsTheField)
{
    OutputCapture capture;
    ReflectionValueList list;
    ParticleEmitterDetail detail = ParticleEmitterDetail::Medium;
    // With only the field's address given, the name and group come from the entry for the
    // enumeration's type.
    ReflectionValue* value = list.AddEnum(&detail);

    EXPECT_STREQ("MinDetail", value->GetName());
    EXPECT_STREQ("ParticleEmitter", value->GetGroupName());
    // The enumeration is handled as an Int, so its text is the number and not the name: Medium is
    // shown as "1".
    EXPECT_EQ(ReflectionValueType::Int, value->Type());
    EXPECT_EQ(ReflectionValueAttribute::Enum, value->Attribute());
    EXPECT_EQ((Strings{"0=Low", "1=Medium", "2=High", "3=Ultra"}), Choices(*value));
    EXPECT_EQ("1", ListValueText(*value));

    // An edit writes the field itself.
    EXPECT_TRUE(value->SetFromString("3"));
    EXPECT_EQ(ParticleEmitterDetail::Ultra, detail);
    EXPECT_TRUE(capture.IsClean());
}

TEST(ReflectionValueListTest, AddEnumOfMeshPointIdOffersInvalidFirst)
{
    OutputCapture capture;
    ReflectionValueList list;
    MeshPointId point = MeshPointId::Face;
    ReflectionValue* value = list.AddEnum(&point);
    EXPECT_STREQ("id", value->GetName());
    EXPECT_STREQ("MeshPointId", value->GetGroupName());

    const Strings choices = Choices(*value);
    // The extra choice is Invalid at -1, placed ahead of the ids, which start at 0 and end at 40.
    ASSERT_EQ(static_cast<size_t>(kMeshPointIdCount + 1), choices.size());
    EXPECT_EQ((Strings{"-1=Invalid", "0=Addon0", "1=Addon1"}), Strings(choices.begin(), choices.begin() + 3));
    EXPECT_EQ("40=Flair3", choices.back());

    // Choosing "Invalid" clears the field.
    EXPECT_TRUE(value->SetFromString("-1"));
    EXPECT_EQ(MeshPointId::Invalid, point);
    EXPECT_TRUE(capture.IsClean());
}

TEST(ReflectionValueListTest, AddEnumTakesEachEnumerationsEntryOrTheCallersGroup)
{
    OutputCapture capture;
    ReflectionValueList list;
    FontAlignment align = FontAlignment::Left;
    ParticleNodeRotationMode rotation = ParticleNodeRotationMode::Normal;
    ShaderId shader = ShaderId::Billboard_Normal;
    ParticleEmitterTextureAnimationFirstFrame firstFrame = ParticleEmitterTextureAnimationFirstFrame::First;
    list.AddEnum(&align);
    list.AddEnum(&rotation);
    // These entries leave the group to the record that holds the field.
    ReflectionValue* shaderValue = list.AddEnum(&shader, "Billboard");
    // The group is the caller's, but the name "First Frame" still comes from the enumeration's
    // entry.
    list.AddEnum(&firstFrame, "Mesh");
    // Any named enumeration under a name and group of the caller's own.
    list.AddEnum("pointType", "WorldPoint", &align);

    EXPECT_EQ((Strings{"FontStyle.Align", "ParticleNode.Rotation", "Billboard.Shader", "Mesh.First Frame",
                       "WorldPoint.pointType"}),
              Described(list, 0));
    const Strings shaders = Choices(*shaderValue);
    // Comparing with kShaderIdCount catches an id that was added without a name in the table.
    ASSERT_EQ(static_cast<size_t>(kShaderIdCount), shaders.size());
    EXPECT_EQ("0=Prim2DBrushStateNormal", shaders.front());
    EXPECT_EQ("82=Font", shaders.back());
    // Index 3 is the fourth value added, "First Frame".
    EXPECT_EQ((Strings{"0=First", "1=Sequential", "2=Random"}), Choices(*list[3]));
    EXPECT_TRUE(capture.IsClean());
}

TEST(ReflectionValueListTest, AnEnumValuesAttributeIsSetOnce)
{
    OutputCapture capture;
    ReflectionValueList list;
    FontMultiLineMode mode = FontMultiLineMode::Disabled;
    ReflectionValue* value = list.AddEnum(&mode);
    // Checked before the misuse below, so that the asserts counted later cannot stem from AddEnum,
    // which sets the attribute itself.
    EXPECT_TRUE(capture.IsClean());

    // SetNamedValues also sets the attribute, which is already Enum. Both calls therefore raise
    // the same assert, and its text is expected twice.
    value->SetNamedValues(value->NamedValues());
    value->SetAttribute(ReflectionValueAttribute::ColorComponent);
    EXPECT_EQ(
        (Strings{"attribute == ReflectionValueAttribute::Invalid", "attribute == ReflectionValueAttribute::Invalid"}),
        capture.Asserts());
    // A second naming keeps the choices it was given.
    EXPECT_EQ((Strings{"0=Disabled", "1=EnabledWithWordWrap"}), Choices(*value));
}
