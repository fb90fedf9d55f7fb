/*
 * Checks a typed setting alone and inside a group: its default, current and saved values, its
 * checksum, its stored form and who hears of a change. SetValue moves just the current value;
 * NotifyChanged(false) tells the setting's callbacks, then the system's listener if the setting is
 * in a group, marks that group for saving and logs. Reading from an archive notifies too, but
 * leaves no mark or log line. A reflected setting also hands out values that point at its own
 * storage, so an edit through them ends in the same notification.
 */
#include "Core/Utility/Setting.h"

#include "Core/Reflect/ReflectionValue.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/Type/StringHash.h"
#include "Core/Utility/SettingGroup.h"
#include "Support/ChecksumOf.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/VectorRecordingArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Notes the name of every setting it is told about.
struct SettingNameRecorder : SettingChangedCallback
{
    void OnSettingChanged(SettingBase& setting) override { names.emplace_back(setting.GetName()); }
    Strings names;
};

// The part of a checksum that comes from the names. The two hashes are added as unsigned numbers,
// so an overflow wraps instead of being undefined.
uint32_t NameTerms(const char* name, const char* groupName)
{
    return ComputeStringHash(name) + ComputeStringHash(groupName);
}

// Locals of a test body die before the fixture's members, so the capture and the system are still
// there when a setting's destructor makes its checks.
class SettingTest : public ::testing::Test
{
protected:
    OutputCapture capture;
    ScopedSettingSystem settingSystem;
};
}

TEST_F(SettingTest, ConstructionStartsEveryValueAtTheDefault)
{
    Setting<Size> size("WindowSize", "Render-Device", Size(1280, 800));
    EXPECT_EQ(5, size.GetTypeId());
    EXPECT_STREQ("WindowSize", size.GetName());
    EXPECT_STREQ("Render-Device", size.GetGroupName());
    // A setting names its group from the start but has none until it is added to one.
    EXPECT_EQ(nullptr, size.GetGroup());
    EXPECT_EQ(nullptr, size.GetReflectionName());
    EXPECT_EQ(nullptr, size.GetReflectionGroupName());
    EXPECT_EQ(Size(1280, 800), size.GetDefaultValue());
    EXPECT_EQ(Size(1280, 800), size.GetValue());
    EXPECT_EQ(Size(1280, 800), size.GetSavedValue());
    EXPECT_FALSE(size.IsChanged());

    Setting<SettingString> text("Name", "User", "Guest");
    EXPECT_EQ(2, text.GetTypeId());
    EXPECT_STREQ("Guest", text.GetValue());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SettingTest, NamesLongerThan64CharactersAreCutAndReported)
{
    // Of these 70 characters 64 are kept: the last 6 are dropped, and the setting goes on under
    // the shorter name.
    const std::string longName(70, 'n');
    Setting<int32_t> setting(longName.c_str(), "Debug", 0);
    EXPECT_EQ(std::string(64, 'n'), setting.GetName());
    ASSERT_EQ(1u, capture.Errors().size());
    // With position 0, rfind tries a match at the start alone, so this is a prefix check that
    // leaves the rest of the message open.
    EXPECT_EQ(0u, capture.Errors()[0].rfind("StringCopy failed.", 0));
}

TEST_F(SettingTest, ChecksumAddsTypeNamesAndTheDefaultsTerm)
{
    const uint32_t names = NameTerms("S", "G");
    // A point or size enters the checksum as two 32-bit words, in the order its constructor takes
    // them.
    const int32_t pointWords[2] = {-3, 7};
    const int32_t sizeWords[2] = {1024, 768};

    Setting<int32_t> intSetting("S", "G", 42);
    Setting<float> floatSetting("S", "G", 0.75f);
    Setting<SettingString> stringSetting("S", "G", "Hello");
    Setting<bool> trueSetting("S", "G", true);
    Setting<bool> falseSetting("S", "G", false);
    Setting<Point> pointSetting("S", "G", Point(-3, 7));
    Setting<Size> sizeSetting("S", "G", Size(1024, 768));

    // The sum is the type number, both name hashes and a term for the default. The type number for
    // int is 0 and its default goes in as itself, which gives 0 + names + 42.
    EXPECT_EQ(static_cast<int32_t>(0u + names + 42u), ChecksumOf(intSetting));
    EXPECT_EQ(static_cast<int32_t>(1u + names + ComputeFletcher32(0.75f)), ChecksumOf(floatSetting));
    EXPECT_EQ(static_cast<int32_t>(2u + names + ComputeStringHash("Hello")), ChecksumOf(stringSetting));
    EXPECT_EQ(static_cast<int32_t>(3u + names + 1u), ChecksumOf(trueSetting));
    // For a bool the default adds 1 or 0, so the true and the false setting differ by exactly one.
    EXPECT_EQ(static_cast<int32_t>(3u + names), ChecksumOf(falseSetting));
    EXPECT_EQ(static_cast<int32_t>(4u + names + ComputeFletcher32(pointWords, 2)), ChecksumOf(pointSetting));
    EXPECT_EQ(static_cast<int32_t>(5u + names + ComputeFletcher32(sizeWords, 2)), ChecksumOf(sizeSetting));
}

TEST_F(SettingTest, ChecksumFollowsTheDefaultNotTheValue)
{
    Setting<int32_t> setting("Volume", "Sound", 5);
    const int32_t before = ChecksumOf(setting);
    setting.SetValue(9);
    // The checksum serves as a store's version number. If it followed the value, saving a new
    // volume would make the store look like another layout.
    EXPECT_EQ(before, ChecksumOf(setting));

    Setting<int32_t> otherDefault("Volume", "Sound", 6);
    Setting<int32_t> otherName("Volumes", "Sound", 5);
    Setting<int32_t> otherGroup("Volume", "Sounds", 5);
    // The number is the same but the type is not: the type number goes from 0 to 1, and a float
    // default goes through ComputeFletcher32 instead of being added directly.
    Setting<float> otherType("Volume", "Sound", 5.0f);
    EXPECT_NE(before, ChecksumOf(otherDefault));
    EXPECT_NE(before, ChecksumOf(otherName));
    EXPECT_NE(before, ChecksumOf(otherGroup));
    EXPECT_NE(before, ChecksumOf(otherType));
}

TEST_F(SettingTest, WriteStoresTheValueUnderTheLabelInTheTypesForm)
{
    // The settings' own names differ from the labels passed to Write below, so the check shows
    // that the label decides where a value lands.
    Setting<int32_t> intSetting("I", "G", 0);
    Setting<float> floatSetting("F", "G", 0.0f);
    Setting<SettingString> stringSetting("S", "G", "");
    Setting<bool> boolSetting("B", "G", false);
    Setting<Point> pointSetting("P", "G", Point());
    Setting<Size> sizeSetting("Z", "G", Size());
    intSetting.SetValue(-17);
    floatSetting.SetValue(2.5f);
    stringSetting.SetValue("text with spaces");
    boolSetting.SetValue(true);
    pointSetting.SetValue(Point(10, -20));
    sizeSetting.SetValue(Size(640, 480));

    VectorRecordingArchive archive;
    intSetting.Write("a", archive);
    floatSetting.Write("b", archive);
    stringSetting.Write("c", archive);
    boolSetting.Write("d", archive);
    // Point and Size fill one entry with two numbers separated by a space, so Point(10, -20) is
    // stored as "10 -20".
    pointSetting.Write("e", archive);
    sizeSetting.Write("f", archive);

    ASSERT_EQ(6u, archive.Entries().size());
    const Strings expected[] = {{"a", "-17"},  {"b", "2.5"},    {"c", "text with spaces"},
                                {"d", "true"}, {"e", "10 -20"}, {"f", "640 480"}};
    for (size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ(expected[i][0], archive.Entries()[i].label);
        EXPECT_EQ(expected[i][1], archive.Entries()[i].value);
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SettingTest, ReadLoadsEveryTypeAndTakesTheValueAsSaved)
{
    VectorRecordingArchive archive;
    archive.AddEntry("a", "-17");
    archive.AddEntry("b", "2.5");
    archive.AddEntry("c", "loaded");
    archive.AddEntry("d", "true");
    archive.AddEntry("e", "10 -20");
    archive.AddEntry("f", "640 480");

    // Each default differs from its stored text, so a Read that did nothing would be caught.
    Setting<int32_t> intSetting("I", "G", 3);
    Setting<float> floatSetting("F", "G", 1.0f);
    Setting<SettingString> stringSetting("S", "G", "default");
    Setting<bool> boolSetting("B", "G", false);
    Setting<Point> pointSetting("P", "G", Point(1, 1));
    Setting<Size> sizeSetting("Z", "G", Size(1, 1));
    intSetting.Read("a", archive);
    floatSetting.Read("b", archive);
    stringSetting.Read("c", archive);
    boolSetting.Read("d", archive);
    pointSetting.Read("e", archive);
    sizeSetting.Read("f", archive);

    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_EQ(-17, intSetting.GetValue());
    EXPECT_EQ(2.5f, floatSetting.GetValue());
    EXPECT_STREQ("loaded", stringSetting.GetValue());
    EXPECT_TRUE(boolSetting.GetValue());
    EXPECT_EQ(Point(10, -20), pointSetting.GetValue());
    EXPECT_EQ(Size(640, 480), sizeSetting.GetValue());
    const SettingBase* all[] = {&intSetting, &floatSetting, &stringSetting, &boolSetting, &pointSetting, &sizeSetting};
    for (const SettingBase* setting : all)
        EXPECT_FALSE(setting->IsChanged()) << setting->GetName();
    EXPECT_EQ(Size(640, 480), sizeSetting.GetSavedValue());
    // Read replaces the current and the saved value but leaves the default, so ResetToDefault
    // still has (1, 1) to go back to.
    EXPECT_EQ(Size(1, 1), sizeSetting.GetDefaultValue());
    EXPECT_TRUE(capture.Prints().empty());
}

TEST_F(SettingTest, ReadingIsSilentButStillTellsCallbacksAndTheListener)
{
    Setting<int32_t> setting("Volume", "Sound", 5);
    ScopedSettingMembership membership(setting);
    SettingNameRecorder callback, listener;
    setting.AddChangedCallback(&callback);
    settingSystem->SetSettingChangedCallback(&listener);

    // The same value as before still counts as a load.
    RecordingArchive archive;
    archive.AddEntry("Volume", "5");
    setting.Read("Volume", archive);

    EXPECT_EQ(Strings{"Volume"}, callback.names);
    EXPECT_EQ(Strings{"Volume"}, listener.names);
    // A value that came from the store needs no saving, so the group stays unmarked.
    EXPECT_FALSE(setting.GetGroup()->HasChanged());
    EXPECT_TRUE(capture.Prints().empty());

    // A callback left in the list would raise an assert when the setting is destroyed.
    setting.RemoveChangedCallback(&callback);
    settingSystem->ClearSettingChangedCallback(&listener);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SettingTest, NotifyChangedRunsCallbacksInOrderThenTheListenerMarksAndLogs)
{
    Setting<float> setting("Gamma", "Render-Device", 1.0f);
    ScopedSettingMembership membership(setting);
    Strings calls;
    // All three recorders write to one shared list, because separate lists could not show who was
    // called first.
    struct Recorder : SettingChangedCallback
    {
        Recorder(Strings& calls_, const char* name_)
            : calls(calls_)
            , name(name_)
        {
        }
        void OnSettingChanged(SettingBase&) override { calls.emplace_back(name); }
        Strings& calls;
        const char* name;
    } first(calls, "first"), second(calls, "second"), listener(calls, "listener");
    setting.AddChangedCallback(&first);
    setting.AddChangedCallback(&second);
    settingSystem->SetSettingChangedCallback(&listener);

    setting.SetValue(1.5f);
    setting.NotifyChanged(false);

    EXPECT_EQ((Strings{"first", "second", "listener"}), calls);
    EXPECT_TRUE(setting.GetGroup()->HasChanged());
    EXPECT_EQ(Strings{"Setting Changed: Gamma\n"}, capture.Prints());
    // Notifying is not saving: the value is 1.5 while the saved one is still 1.0.
    EXPECT_TRUE(setting.IsChanged());

    setting.RemoveChangedCallback(&first);
    setting.RemoveChangedCallback(&second);
    settingSystem->ClearSettingChangedCallback(&listener);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SettingTest, ASettingWithoutAGroupTellsItsCallbacksAndLogsButNotTheListener)
{
    // This setting joins no group, so the system's listener stays silent; the setting's own
    // callbacks and the log line do not depend on one.
    Setting<bool> setting("Loose", "Nowhere", false);
    SettingNameRecorder callback, listener;
    setting.AddChangedCallback(&callback);
    settingSystem->SetSettingChangedCallback(&listener);

    setting.SetValue(true);
    setting.NotifyChanged(false);
    EXPECT_EQ(Strings{"Loose"}, callback.names);
    EXPECT_TRUE(listener.names.empty());
    EXPECT_EQ(Strings{"Setting Changed: Loose\n"}, capture.Prints());

    setting.RemoveChangedCallback(&callback);
    settingSystem->ClearSettingChangedCallback(&listener);
}

TEST_F(SettingTest, ResetRevertAndMarkNotifyOnlyWhenTheValueMoves)
{
    Setting<int32_t> setting("Volume", "Sound", 5);
    ScopedSettingMembership membership(setting);
    SettingNameRecorder callback;
    setting.AddChangedCallback(&callback);

    // At the default and at the saved value nothing happens.
    setting.ResetToDefault();
    setting.RevertToSaved();
    EXPECT_TRUE(callback.names.empty());
    EXPECT_TRUE(capture.Prints().empty());
    EXPECT_FALSE(setting.GetGroup()->HasChanged());

    setting.SetValue(8);
    EXPECT_TRUE(setting.IsChanged());
    // MarkSaved takes the current 8 as the saved value and leaves the current one alone, so nobody
    // is told.
    setting.MarkSaved();
    EXPECT_FALSE(setting.IsChanged());
    EXPECT_EQ(8, setting.GetSavedValue());
    EXPECT_TRUE(callback.names.empty());

    setting.SetValue(9);
    // Goes from 9 back to the saved 8, not to the default 5, and causes the first of the two
    // notifications.
    setting.RevertToSaved();
    EXPECT_EQ(8, setting.GetValue());
    EXPECT_FALSE(setting.IsChanged());

    // Goes to 5 while the saved value stays 8. This is the second notification, and the setting
    // counts as changed again although it is at its default.
    setting.ResetToDefault();
    EXPECT_EQ(5, setting.GetValue());
    EXPECT_TRUE(setting.IsChanged());
    EXPECT_EQ((Strings{"Volume", "Volume"}), callback.names);
    EXPECT_EQ((Strings{"Setting Changed: Volume\n", "Setting Changed: Volume\n"}), capture.Prints());
    EXPECT_TRUE(setting.GetGroup()->HasChanged());

    setting.RemoveChangedCallback(&callback);
}

TEST_F(SettingTest, IsChangedComparesEveryMemberAndANaNAlwaysDiffers)
{
    // Each step below leaves one member as it was and moves the other, so a comparison that
    // skipped a member would be caught.
    Setting<Point> point("P", "G", Point(1, 2));
    point.SetValue(Point(1, 3));
    EXPECT_TRUE(point.IsChanged());
    point.SetValue(Point(0, 2));
    EXPECT_TRUE(point.IsChanged());

    Setting<Size> size("Z", "G", Size(1, 2));
    size.SetValue(Size(1, 3));
    EXPECT_TRUE(size.IsChanged());

    Setting<SettingString> text("S", "G", "abc");
    // Text is compared with regard to case, so "ABC" differs from "abc".
    text.SetValue("ABC");
    EXPECT_TRUE(text.IsChanged());
    text.SetValue("abc");
    EXPECT_FALSE(text.IsChanged());

    Setting<float> number("F", "G", 0.0f);
    // Floats are compared as numbers, not as bits, so -0.0 equals the saved 0.0.
    number.SetValue(-0.0f);
    EXPECT_FALSE(number.IsChanged());
    number.SetValue(std::nanf(""));
    // MarkSaved cannot settle a NaN: the saved value is now a NaN as well, but a NaN is unequal
    // even to itself.
    number.MarkSaved();
    EXPECT_TRUE(number.IsChanged());
}

TEST_F(SettingTest, AThirdCallbackIsRefused)
{
    Setting<int32_t> setting("S", "G", 0);
    SettingNameRecorder a, b, c;
    setting.AddChangedCallback(&a);
    setting.AddChangedCallback(&b);
    // There is room for two callbacks. The third is dropped after the assert, so it hears nothing
    // from NotifyChanged and needs no removal at the end.
    setting.AddChangedCallback(&c);
    EXPECT_EQ(Strings{"CanPushBack()"}, capture.Asserts());

    setting.NotifyChanged(true);
    EXPECT_EQ(1u, a.names.size());
    EXPECT_EQ(1u, b.names.size());
    EXPECT_TRUE(c.names.empty());

    setting.RemoveChangedCallback(&a);
    setting.RemoveChangedCallback(&b);
}

TEST_F(SettingTest, ReflectionNamesAreGivenOnce)
{
    Setting<int32_t> setting("S", "G", 0);
    setting.SetReflectionNames("Shown", "Shown Group");
    EXPECT_STREQ("Shown", setting.GetReflectionName());
    EXPECT_STREQ("Shown Group", setting.GetReflectionGroupName());
    EXPECT_TRUE(capture.IsClean());

    // The repeated call checks both names, the group name first, and reports each one that is
    // already set.
    setting.SetReflectionNames("Again", "Again Group");
    EXPECT_EQ((Strings{"reflectionGroupName == NULL", "reflectionName == NULL"}), capture.Asserts());
}

TEST_F(SettingTest, DestroyingASettingStillInUseIsReported)
{
    SettingNameRecorder callback;
    auto withCallback = std::make_unique<Setting<int32_t>>("S", "G", 0);
    withCallback->AddChangedCallback(&callback);
    // Destroying the setting through reset makes the assert fall inside the test, before the
    // comparison.
    withCallback.reset();
    EXPECT_EQ(Strings{"changedCallbacks.IsEmpty()"}, capture.Asserts());

    capture.Clear();
    SettingGroup group("G");
    auto inGroup = std::make_unique<Setting<int32_t>>("S", "G", 0);
    group.AddSetting(inGroup.get());
    // The group outlives the setting, so a pointer left in its list would dangle. The destructor
    // reports the membership and also ends it.
    inGroup.reset();
    EXPECT_EQ(Strings{"group == NULL"}, capture.Asserts());
    // The group no longer lists the setting that is gone.
    EXPECT_EQ(0, group.SettingCount());
}

TEST_F(SettingTest, SaveGroupSavesTheSettingsGroupAtOnce)
{
    RecordingSettingArchiver archiver;
    settingSystem->SetArchiver(&archiver);
    Setting<int32_t> setting("Volume", "Sound", 5);
    ScopedSettingMembership membership(setting);
    setting.SetValue(7);
    setting.NotifyChanged(false);
    ASSERT_TRUE(setting.GetGroup()->HasChanged());

    // The save reaches the archiver during this call, with no need of SaveChangedGroups, and
    // clears the group's mark.
    setting.SaveGroup();
    EXPECT_EQ(Strings{"Sound"}, archiver.savedGroups);
    EXPECT_FALSE(setting.GetGroup()->HasChanged());
    ASSERT_EQ(1u, archiver.StoreOf("Sound").Entries().size());
    EXPECT_EQ("7", archiver.StoreOf("Sound").Entries()[0].value);

    // Without a group there is nothing to save.
    Setting<int32_t> loose("Loose", "Nowhere", 0);
    loose.SaveGroup();
    EXPECT_EQ(1u, archiver.savedGroups.size());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SettingTest, AReflectedSettingAddsItsValueUnderItsOwnNamesAPlainOneNothing)
{
    Setting<bool> flag("ShowFps", "Debug", false, kReflectedSetting);
    Setting<int32_t> count("MaxLines", "Debug", 20, kReflectedSetting);
    Setting<float> volume("Volume", "Sound", 0.5f, kReflectedSetting);
    Setting<Point> topLeft("WindowTopLeft", "Render-Device", Point(10, 20), kReflectedSetting);
    Setting<Size> size("WindowSize", "Render-Device", Size(1280, 800), kReflectedSetting);
    Setting<SettingString> text("Name", "User", "Guest", kReflectedSetting);
    Setting<int32_t> plain("Hidden", "Debug", 3);
    // Seven settings go in but six values come out, as the plain one was made without the
    // reflected flag.
    SettingBase* settings[] = {&flag, &count, &volume, &topLeft, &size, &text, &plain};
    ReflectionValueList list;
    for (SettingBase* setting : settings)
        setting->AddValues(list);

    ASSERT_EQ(6, list.Count());
    // The rows follow the order of the settings above, so row i describes list entry i. Point and
    // Size both show up as Object.
    const struct
    {
        const char* name;
        const char* group;
        ReflectionValueType type;
        SettingBase* setting;
    } expected[] = {
        {"ShowFps", "Debug", ReflectionValueType::Bool, &flag},
        {"MaxLines", "Debug", ReflectionValueType::Int, &count},
        {"Volume", "Sound", ReflectionValueType::Float, &volume},
        {"WindowTopLeft", "Render-Device", ReflectionValueType::Object, &topLeft},
        {"WindowSize", "Render-Device", ReflectionValueType::Object, &size},
        {"Name", "User", ReflectionValueType::String, &text},
    };
    for (int32_t i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(expected[i].name, list[i]->GetName());
        EXPECT_STREQ(expected[i].group, list[i]->GetGroupName());
        EXPECT_EQ(expected[i].type, list[i]->Type());
        // Each value carries its setting as the callback, which is how an edit finds its way back.
        EXPECT_EQ(expected[i].setting, list[i]->ValueChangedCallback());
        EXPECT_EQ(ReflectionValueAttribute::Invalid, list[i]->Attribute());
    }
    // The values are the settings' own, not copies.
    EXPECT_EQ(&flag.GetValue(), list[0]->BoolPtr());
    // Equal addresses mean that the list reads live storage, so the settings must stay alive while
    // the list is used.
    EXPECT_EQ(&count.GetValue(), list[1]->IntPtr());
    EXPECT_EQ(&volume.GetValue(), list[2]->FloatPtr());
    EXPECT_EQ(text.GetValue().GetBuffer(), list[5]->StringPtr());
    // ToString works with a buffer that the caller provides. Its text for a size has a comma,
    // unlike the archive form "640 480".
    char shown[ReflectionValue::kTextCapacity];
    EXPECT_STREQ("1280, 800", list[4]->ToString(shown));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SettingTest, AReflectedTextSettingGivesItsValueItsAttribute)
{
    Setting<SettingString> key("ToggleKey", "Input", "F1", kReflectedSetting);
    // Set before AddValues, so the value comes out with this attribute and not with the Invalid of
    // a setting that was given none.
    key.SetReflectionAttribute(ReflectionValueAttribute::NamedValues);
    ReflectionValueList list;
    key.AddValues(list);
    ASSERT_EQ(1, list.Count());
    EXPECT_EQ(ReflectionValueAttribute::NamedValues, list[0]->Attribute());
    EXPECT_EQ(&key, list[0]->ValueChangedCallback());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SettingTest, GroupsAndTheSystemPassTheirSettingsValuesOnInOrder)
{
    Setting<int32_t> first("First", "Video", 1, kReflectedSetting);
    Setting<int32_t> hidden("Hidden", "Video", 2);
    // Second joins before Third, yet its group was made after Video, so it comes behind Third in
    // the system's list.
    Setting<bool> second("Second", "Audio", true, kReflectedSetting);
    Setting<int32_t> third("Third", "Video", 3, kReflectedSetting);
    ScopedSettingMembership firstMembership(first);
    ScopedSettingMembership hiddenMembership(hidden);
    ScopedSettingMembership secondMembership(second);
    ScopedSettingMembership thirdMembership(third);

    ReflectionValueList groupList;
    first.GetGroup()->AddValues(groupList);
    // The hidden setting is a member of the group but adds no value, so the count is 2 and not 3.
    ASSERT_EQ(2, groupList.Count());
    EXPECT_STREQ("First", groupList[0]->GetName());
    EXPECT_STREQ("Third", groupList[1]->GetName());

    // Group by group in the order the groups were made, each group's settings in order.
    ReflectionValueList systemList;
    settingSystem->AddValues(systemList);
    ASSERT_EQ(3, systemList.Count());
    EXPECT_STREQ("First", systemList[0]->GetName());
    EXPECT_STREQ("Third", systemList[1]->GetName());
    EXPECT_STREQ("Second", systemList[2]->GetName());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SettingTest, DisplayNamesReplaceTheOwnNamesWhenGiven)
{
    Setting<int32_t> both("S", "G", 0, kReflectedSetting);
    Setting<int32_t> nameOnly("T", "G", 0, kReflectedSetting);
    both.SetReflectionNames("Shown", "Shown Group");
    // The null group name leaves that one unset, and the value falls back to the setting's own
    // group name, "G".
    nameOnly.SetReflectionNames("Shown Too", nullptr);
    ReflectionValueList list;
    both.AddValues(list);
    nameOnly.AddValues(list);
    EXPECT_STREQ("Shown", list[0]->GetName());
    EXPECT_STREQ("Shown Group", list[0]->GetGroupName());
    EXPECT_STREQ("Shown Too", list[1]->GetName());
    EXPECT_STREQ("G", list[1]->GetGroupName());
    // The archive still knows the setting by its own name.
    EXPECT_STREQ("S", both.GetName());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SettingTest, AnEditInAWindowReachesTheSettingAsAChange)
{
    Setting<int32_t> volume("Volume", "Sound", 5, kReflectedSetting);
    Setting<Size> size("WindowSize", "Render-Device", Size(1280, 800), kReflectedSetting);
    ScopedSettingMembership volumeMembership(volume);
    ScopedSettingMembership sizeMembership(size);
    SettingNameRecorder callback, listener;
    volume.AddChangedCallback(&callback);
    size.AddChangedCallback(&callback);
    settingSystem->SetSettingChangedCallback(&listener);

    ReflectionValueList list;
    volume.AddValues(list);
    size.AddValues(list);
    // SetFromString changes the setting's own storage and then calls the setting back, which goes
    // through the same steps as NotifyChanged(false), mark and log line included.
    EXPECT_TRUE(list[0]->SetFromString("7"));
    EXPECT_TRUE(list[1]->SetFromString("1024, 768"));

    EXPECT_EQ(7, volume.GetValue());
    EXPECT_EQ(Size(1024, 768), size.GetValue());
    EXPECT_TRUE(volume.IsChanged());
    EXPECT_EQ((Strings{"Volume", "WindowSize"}), callback.names);
    EXPECT_EQ((Strings{"Volume", "WindowSize"}), listener.names);
    EXPECT_TRUE(volume.GetGroup()->HasChanged());
    EXPECT_TRUE(size.GetGroup()->HasChanged());
    EXPECT_EQ((Strings{"Setting Changed: Volume\n", "Setting Changed: WindowSize\n"}), capture.Prints());

    // A text that is no value changes nothing and tells no one.
    EXPECT_FALSE(list[0]->SetFromString("loud"));
    EXPECT_EQ(7, volume.GetValue());
    EXPECT_EQ(2u, callback.names.size());

    // Locals die in reverse order, so the callback and the listener go before the settings. Their
    // pointers are taken back first.
    volume.RemoveChangedCallback(&callback);
    size.RemoveChangedCallback(&callback);
    settingSystem->ClearSettingChangedCallback(&listener);
    EXPECT_TRUE(capture.IsClean());
}
