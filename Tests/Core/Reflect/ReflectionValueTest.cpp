/*
 * Checks single reflection values: what they carry, how a text edit reaches the variable behind
 * them, and which settings can be made only once. SetFromString parses the text by the value's
 * type, writes through the pointer given to the list and tells the changed callback. Text that
 * does not parse returns false and does neither. The list creates the values, and the tests work
 * with the pointers it returns.
 */
#include "Core/Reflect/ReflectionValue.h"

#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Reflect/ReflectionValueChangedCallback.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/Render/Color.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Collects the names of changed values, so that both the number and the order of the notifications
// can be compared.
struct CountingCallback : public ReflectionValueChangedCallback
{
    std::vector<std::string> changed;
    void OnValueChanged(ReflectionValue& value) override { changed.emplace_back(value.GetName()); }
};

std::string ReflectionValueText(const ReflectionValue& value)
{
    char text[ReflectionValue::kTextCapacity];
    return value.ToString(text);
}
}

TEST(ReflectionValueTest, AttributeAndValueNamesAreSetOnce)
{
    OutputCapture capture;
    ReflectionValueList list;
    int32_t quality = 1;
    float scale = 1.0f;
    ReflectionValue* named = list.AddInt("quality", "Render", &quality);
    const char* const names[] = {"Low", "Medium", "High"};
    // The names are numbered from 0 in array order, so "High" at index 2 gets the value 2. The
    // count has to match the array, which carries no length of its own.
    named->SetValueNames(names, 3);
    EXPECT_EQ(ReflectionValueAttribute::NamedValues, named->Attribute());
    ASSERT_EQ(3, named->NamedValues().Count());
    EXPECT_EQ(2, named->NamedValues()[2].value);
    EXPECT_STREQ("High", named->NamedValues()[2].name);
    EXPECT_TRUE(capture.IsClean());

    // Naming the values has already set the attribute to NamedValues, so this second setting is
    // reported.
    named->SetAttribute(ReflectionValueAttribute::ColorComponent);
    // Names stand for whole numbers, so a Float value refuses them with an assert on its type.
    list.AddFloat("scale", "Render", &scale)->SetValueNames(names, 3);
    EXPECT_EQ((Strings{"attribute == ReflectionValueAttribute::Invalid", "valueType == ReflectionValueType::Int"}),
              capture.Asserts());
}

TEST(ReflectionValueTest, ValuesCarryTheirTypeAndTheListOwner)
{
    OutputCapture capture;
    int owner = 0;
    // The list hands the owner pointer on to its values. Only the address is compared, so any
    // object can serve as the owner.
    ReflectionValueList list(&owner);
    bool shown = true;
    ReflectionValue* value = list.AddBool("shown", "Debug", &shown);
    EXPECT_EQ(&owner, value->Owner());
    EXPECT_STREQ("shown", value->GetName());
    EXPECT_STREQ("Debug", value->GetGroupName());
    EXPECT_EQ(ReflectionValueType::Bool, value->Type());
    EXPECT_EQ(&shown, value->BoolPtr());
    EXPECT_EQ(nullptr, value->IntPtr()) << "no access as another type";
    EXPECT_EQ(ReflectionValueAttribute::Invalid, value->Attribute());

    // The missing group and name are each reported, the group first. The null variable pointer
    // raises no assert at this point.
    list.AddInt(nullptr, nullptr, nullptr);
    EXPECT_EQ((Strings{"_groupName != NULL", "_name != NULL"}), capture.Asserts());
}

TEST(ReflectionValueTest, EditsWriteThroughAndNotify)
{
    OutputCapture capture;
    ReflectionValueList list;
    bool shown = false;
    int32_t count = 0;
    float speed = 0.0f;
    char title[8] = "Old";
    CountingCallback callback;
    // The string needs its buffer size as well, since a char pointer alone does not tell how much
    // an edit may write.
    ReflectionValue* values[] = {list.AddBool("shown", "G", &shown), list.AddInt("count", "G", &count),
                                 list.AddFloat("speed", "G", &speed),
                                 list.AddString("title", "G", title, sizeof(title))};
    for (ReflectionValue* value : values)
        value->SetValueChangedCallback(&callback);

    EXPECT_TRUE(values[0]->SetFromString("true"));
    EXPECT_TRUE(values[1]->SetFromString("-42"));
    EXPECT_TRUE(values[2]->SetFromString("2.5"));
    EXPECT_TRUE(values[3]->SetFromString("New"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(-42, count);
    EXPECT_EQ(2.5f, speed);
    EXPECT_STREQ("New", title);
    // Each successful edit notifies exactly once, in the order of the edits.
    EXPECT_EQ((Strings{"shown", "count", "speed", "title"}), callback.changed);
    EXPECT_EQ("true", ReflectionValueText(*values[0]));
    EXPECT_EQ("-42", ReflectionValueText(*values[1]));
    EXPECT_EQ("2.5", ReflectionValueText(*values[2]));
    EXPECT_EQ("New", ReflectionValueText(*values[3]));

    // Texts that are no value of the type change nothing and tell no one.
    callback.changed.clear();
    EXPECT_FALSE(values[0]->SetFromString("yes"));
    // A leading number is not enough: the whole text has to parse, so "12abc" leaves count at -42.
    EXPECT_FALSE(values[1]->SetFromString("12abc"));
    EXPECT_FALSE(values[2]->SetFromString("fast"));
    EXPECT_TRUE(callback.changed.empty());
    EXPECT_EQ(-42, count);
    EXPECT_TRUE(capture.IsClean());
}

TEST(ReflectionValueTest, AStringEditNeverPassesTheBuffer)
{
    OutputCapture capture;
    // The two arrays lie next to each other, so a write past the end of title would show up in
    // after.
    struct Guarded
    {
        char title[8] = "Old";
        char after[8] = "intact";
    } guarded;
    ReflectionValueList list;
    ReflectionValue* value = list.AddString("title", "User", guarded.title, sizeof(guarded.title));
    EXPECT_EQ(8, value->StringCapacity());
    EXPECT_TRUE(value->SetFromString("A much longer title"));
    // Eight bytes hold seven characters and the terminator, so the text is cut to "A much " with
    // its trailing space. The edit still returns true, and the cut is reported as one error.
    EXPECT_STREQ("A much ", guarded.title);
    EXPECT_STREQ("intact", guarded.after);
    ASSERT_EQ(1u, capture.Errors().size());
    // A find result of 0 means that the message begins with this text; what follows it is left
    // open.
    EXPECT_EQ(0u, capture.Errors()[0].find("StringCopy failed."));
}

TEST(ReflectionValueTest, ValueChangedCallbackIsSetOnce)
{
    OutputCapture capture;
    ReflectionValueList list;
    int32_t count = 0;
    CountingCallback first;
    CountingCallback second;
    ReflectionValue* value = list.AddInt("count", "G", &count);
    value->SetValueChangedCallback(&first);
    // The first callback is already in place, so replacing it raises the assert.
    value->SetValueChangedCallback(&second);
    EXPECT_EQ((Strings{"valueChangedCallback == NULL"}), capture.Asserts());
}

TEST(ReflectionValueTest, DefaultAdaptorShowsEllipsisAndWhite)
{
    ReflectionAdaptor adaptor;
    ReflectionValueList list;
    ReflectionValue* value = list.AddObject("thing", "G", &adaptor);
    EXPECT_EQ("...", ReflectionValueText(*value));
    Color color;
    adaptor.GetDisplayColor(color);
    EXPECT_EQ(1.0f, color.r);
    EXPECT_EQ(1.0f, color.g);
    EXPECT_EQ(1.0f, color.b);
    EXPECT_EQ(1.0f, color.a);
    // The default adaptor accepts any text although it has nothing to write, so true does not
    // prove that something changed.
    EXPECT_TRUE(value->SetFromString("anything"));
    const int32_t before = list.Count();
    // The default AddValues appends nothing, so the count stays the same.
    adaptor.AddValues(list);
    EXPECT_EQ(before, list.Count());
}
