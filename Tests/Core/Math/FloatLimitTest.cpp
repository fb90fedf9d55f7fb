/*
 * Covers a range that can also be marked infinite, as text, in an archive and through the
 * reflection values an editor uses. The flag and the finite range are separate state: setting the
 * flag hides the range in the text but does not erase it. The tests therefore check both parts
 * after each change.
 */
#include "Core/Math/FloatLimit.h"

#include "Core/Reflect/ReflectionValue.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(FloatLimitTest, FromString)
{
    FloatLimit limit;
    // The asterisk decides, even with a number in front of it.
    limit.FromString("10*");
    EXPECT_TRUE(limit.isInfinite);

    limit.FromString("4 : 6");
    EXPECT_FALSE(limit.isInfinite);
    EXPECT_EQ(4.0f, limit.limit.min);
    EXPECT_EQ(6.0f, limit.limit.max);

    // Infinite keeps the finite value it had.
    limit.FromString("*");
    EXPECT_TRUE(limit.isInfinite);
    EXPECT_EQ(4.0f, limit.limit.min);
    EXPECT_EQ(6.0f, limit.limit.max);
}

TEST(FloatLimitTest, ToString)
{
    FloatLimit limit;
    // Equal ends print as one number instead of "3.0 : 3.0".
    limit.limit = FloatRange(3.0f, 3.0f);
    EXPECT_STREQ("3.0", limit.ToString());
    limit.isInfinite = true;
    EXPECT_STREQ("*", limit.ToString());
}

TEST(FloatLimitTest, ArchiveRoundTripNestsTheLimit)
{
    FloatLimit limit;
    limit.isInfinite = true;
    limit.limit = FloatRange(1.5f, 2.5f);
    RecordingArchive archive;
    limit.Write(archive);
    // The label "limit" appears twice because it both opens and closes the nested range around
    // "min" and "max".
    EXPECT_EQ((std::vector<std::string>{"isInfinite", "limit", "min", "max", "limit"}), archive.Labels());

    FloatLimit restored;
    restored.Read(archive);
    EXPECT_TRUE(restored.isInfinite);
    EXPECT_EQ(1.5f, restored.limit.min);
    EXPECT_EQ(2.5f, restored.limit.max);
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_TRUE(archive.MissedLabels().empty());
}

TEST(FloatLimitTest, EditorsShowTheTextAndEditTheFlagAndTheLimit)
{
    OutputCapture capture;
    FloatLimit limit;
    limit.limit = FloatRange(1.0f, 2.0f);
    ReflectionValueList list;
    // The value edits the local object through the pointer passed here, so changes made as text
    // can be checked directly on limit.
    ReflectionValue* value = list.AddObject("duration", "Emitter", &limit);
    char text[ReflectionValue::kTextCapacity];
    EXPECT_STREQ("1.0 : 2.0", value->ToString(text));
    EXPECT_TRUE(value->SetFromString("*"));
    EXPECT_TRUE(limit.isInfinite);
    EXPECT_STREQ("*", value->ToString(text));

    // Appends the members to the same list. The object itself stays at index 0, so the flag is at
    // 1 and the range at 2.
    value->Adaptor()->AddValues(list);
    ASSERT_EQ(3, list.Count());
    ReflectionValue* infinite = list[1];
    ReflectionValue* finite = list[2];
    EXPECT_STREQ("Infinite", infinite->GetName());
    EXPECT_STREQ("FloatLimit", infinite->GetGroupName());
    EXPECT_EQ(ReflectionValueType::Bool, infinite->Type());
    EXPECT_STREQ("Limit", finite->GetName());
    EXPECT_STREQ("FloatLimit", finite->GetGroupName());
    ASSERT_EQ(ReflectionValueType::Object, finite->Type());

    // The flag has to be cleared first: while it is set, the object's text is "*" whatever the
    // range holds. The range's ends, typed as 9 and 4, are then stored in order as 4 and 9.
    EXPECT_TRUE(infinite->SetFromString("false"));
    EXPECT_TRUE(finite->SetFromString("9 : 4"));
    EXPECT_EQ(4.0f, limit.limit.min);
    EXPECT_EQ(9.0f, limit.limit.max);
    EXPECT_STREQ("4.0 : 9.0", value->ToString(text));
    EXPECT_TRUE(capture.IsClean());
}
}
