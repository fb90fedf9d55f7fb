/*
 * Carries out what a setting does with its value: reading and writing it through an archive,
 * offering it for editing, resetting or reverting it, and telling others that it changed. The
 * overloaded helpers at the top hide the differences between the value types, so each template
 * method is written once. A setting keeps a default, a current and a saved value, and the methods
 * move values between these three. Resetting, reverting, loading and window edits end in
 * NotifyChanged, which runs the callbacks and, unless silent, marks the group. The default also
 * feeds the checksum, while the current value never does.
 */
#include "Core/Utility/Setting.h"

#include "Core/Reflect/ReflectionValue.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/Type/StringHash.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingGroup.h"
#include "Core/Utility/SettingSystem.h"

namespace
{
// Each value type's archive form, comparison and checksum term of its default.

void ReadValue(Archive& archive, const char* label, int32_t& value)
{
    archive.ReadInt(label, value);
}
void ReadValue(Archive& archive, const char* label, float& value)
{
    archive.ReadFloat(label, value);
}
void ReadValue(Archive& archive, const char* label, bool& value)
{
    archive.ReadBool(label, value);
}
void ReadValue(Archive& archive, const char* label, Point& value)
{
    archive.ReadPoint(label, value);
}
void ReadValue(Archive& archive, const char* label, Size& value)
{
    archive.ReadSize(label, value);
}
void ReadValue(Archive& archive, const char* label, SettingString& value)
{
    archive.ReadStringOrEmpty(label, value.GetBuffer(), SettingString::kCapacity);
}

void WriteValue(Archive& archive, const char* label, const int32_t& value)
{
    archive.WriteInt(label, value);
}
void WriteValue(Archive& archive, const char* label, const float& value)
{
    archive.WriteFloat(label, value);
}
void WriteValue(Archive& archive, const char* label, const bool& value)
{
    archive.WriteBool(label, value);
}
void WriteValue(Archive& archive, const char* label, const Point& value)
{
    archive.WritePoint(label, value);
}
void WriteValue(Archive& archive, const char* label, const Size& value)
{
    archive.WriteSize(label, value);
}
void WriteValue(Archive& archive, const char* label, const SettingString& value)
{
    archive.WriteString(label, value.GetBuffer(), SettingString::kCapacity);
}

// Each value type's reflection value.
ReflectionValue* AddValue(ReflectionValueList& list, const char* name, const char* group, int32_t& value)
{
    // The address of the setting's own value is handed over, not a copy, so the setting has to
    // stay alive as long as the list uses the entry.
    return list.AddInt(name, group, &value);
}
ReflectionValue* AddValue(ReflectionValueList& list, const char* name, const char* group, float& value)
{
    return list.AddFloat(name, group, &value);
}
ReflectionValue* AddValue(ReflectionValueList& list, const char* name, const char* group, bool& value)
{
    return list.AddBool(name, group, &value);
}
ReflectionValue* AddValue(ReflectionValueList& list, const char* name, const char* group, Point& value)
{
    return list.AddPoint(name, group, &value);
}
ReflectionValue* AddValue(ReflectionValueList& list, const char* name, const char* group, Size& value)
{
    return list.AddSize(name, group, &value);
}
ReflectionValue* AddValue(ReflectionValueList& list, const char* name, const char* group, SettingString& value)
{
    return list.AddString(name, group, value.GetBuffer(), SettingString::kCapacity);
}

bool AreEqual(int32_t a, int32_t b)
{
    return a == b;
}
// A NaN differs from everything, itself included, so it always counts as a change.
bool AreEqual(float a, float b)
{
    return a == b;
}
bool AreEqual(bool a, bool b)
{
    return a == b;
}
bool AreEqual(const Point& a, const Point& b)
{
    return a.x == b.x && a.y == b.y;
}
bool AreEqual(const Size& a, const Size& b)
{
    return a.width == b.width && a.height == b.height;
}
bool AreEqual(const SettingString& a, const SettingString& b)
{
    return AreStringsEqual(a, b);
}

// Two 32-bit values as the little-endian bytes the stored checksums were made from.
uint32_t ComputePairChecksum(int32_t first, int32_t second)
{
    unsigned char bytes[8];
    const uint32_t words[2] = {static_cast<uint32_t>(first), static_cast<uint32_t>(second)};
    for (int w = 0; w < 2; ++w)
    {
        // Shifting gives the same bytes whatever the machine's byte order: 258 becomes 2, 1, 0, 0,
        // and -1 becomes four bytes of 255.
        for (int i = 0; i < 4; ++i)
            bytes[4 * w + i] = static_cast<unsigned char>(words[w] >> (8 * i));
    }
    return ComputeFletcher32(bytes, 2);
}

uint32_t ChecksumTerm(int32_t value)
{
    // A negative default wraps, so -1 contributes 4294967295; the sum it joins is unsigned too.
    return static_cast<uint32_t>(value);
}
uint32_t ChecksumTerm(float value)
{
    return ComputeFletcher32(value);
}
uint32_t ChecksumTerm(bool value)
{
    return value ? 1u : 0u;
}
uint32_t ChecksumTerm(const Point& value)
{
    return ComputePairChecksum(value.x, value.y);
}
uint32_t ChecksumTerm(const Size& value)
{
    return ComputePairChecksum(value.width, value.height);
}
uint32_t ChecksumTerm(const SettingString& value)
{
    return ComputeStringHash(value);
}
}

SettingBase::SettingBase(int32_t typeId_, const char* name_, const char* groupName_, bool isReflected_)
    : typeId(typeId_)
    , name(name_)
    , groupName(groupName_)
    , isReflected(isReflected_)
{
}

SettingBase::~SettingBase()
{
    // Still in a group, the setting leaves it after the report, so the group
    // never reaches a setting that is gone.
    if (!ASSERT(group == NULL))
        group->RemoveSetting(this);
    ASSERT_AS(changedCallbacks.Count() == 0, "changedCallbacks.IsEmpty()");
}

// The sum is kept unsigned because signed overflow would be undefined. Raising an int setting's
// default from 5 to 6 raises the checksum by exactly 1, whereas a user's change of the value
// leaves it alone, so stored files stay valid.
void SettingBase::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = static_cast<uint32_t>(typeId);
    sum += ComputeStringHash(name);
    sum += ComputeStringHash(groupName);
    sum += GetDefaultChecksumTerm();
    checksum = static_cast<int32_t>(sum);
}

// Meant to be called once: a second call is reported, yet still replaces both names. Passing null
// for one of them leaves the setting's own name showing in its place.
void SettingBase::SetReflectionNames(const char* newReflectionName, const char* newReflectionGroupName)
{
    ASSERT(reflectionGroupName == NULL);
    ASSERT(reflectionName == NULL);
    reflectionName = newReflectionName;
    reflectionGroupName = newReflectionGroupName;
}

const char* SettingBase::GetShownName() const
{
    return reflectionName != nullptr ? reflectionName : name.GetBuffer();
}

const char* SettingBase::GetShownGroupName() const
{
    return reflectionGroupName != nullptr ? reflectionGroupName : groupName.GetBuffer();
}

// The edit has already written the new value in place, so only the notification remains and the
// argument is not needed.
void SettingBase::OnValueChanged(ReflectionValue&)
{
    NotifyChanged(false);
}

void SettingBase::AddChangedCallback(SettingChangedCallback* callback)
{
    if (!ASSERT(callback != NULL))
        return;
    changedCallbacks.PushBack(callback);
}

void SettingBase::RemoveChangedCallback(SettingChangedCallback* callback)
{
    changedCallbacks.Remove(callback);
}

// The value must be in place before this runs, because callbacks receive the setting and read it
// from there. The setting's own callbacks come first, then the system's listener, and the group is
// marked last.
void SettingBase::NotifyChanged(bool silent)
{
    for (int32_t i = 0; i < changedCallbacks.Count(); ++i)
        changedCallbacks[i]->OnSettingChanged(*this);
    // A setting without a group skips the system's listener and has nothing to mark; its own
    // callbacks and the log line still work.
    if (group != nullptr)
    {
        if (g_settingSystem != nullptr && g_settingSystem->GetSettingChangedCallback() != nullptr)
            g_settingSystem->GetSettingChangedCallback()->OnSettingChanged(*this);
        if (!silent)
            group->SetHasChanged(true);
    }
    if (!silent)
        OUTPUT_PRINT("Setting Changed: %s", name.GetBuffer());
}

// Does nothing while the setting has no group or no setting system exists.
void SettingBase::SaveGroup()
{
    if (group != nullptr && g_settingSystem != nullptr)
        g_settingSystem->SaveGroup(*group);
}

template <typename T>
void Setting<T>::Read(const char* label, Archive& archive)
{
    // Past the end of a cut file a read gives its fallback without a report: that it failed is
    // told by the archive's failure, a refused value by its report.
    const bool hadFailed = archive.HasFailed();
    const int32_t reportCount = archive.GetReportCount();
    // Reading goes into a copy, so a failed or partial read never touches the live value.
    T read = value;
    ReadValue(archive, label, read);
    // An archive that had failed earlier is refused even if this read added no report. A count
    // going from 3 to 4 also refuses the value, though the archive itself may not have failed.
    bool isTaken = !hadFailed && !archive.HasFailed() && archive.GetReportCount() == reportCount;
    // With a range of 0 to 100 and a current value of 80, a stored 150 is reported and 80 stays.
    // Marking the archive as failed also makes the settings read after this one keep their values.
    if (isTaken && !range.Allows(read))
    {
        range.ReportRefused(archive, label, read);
        archive.MarkFailed();
        isTaken = false;
    }
    if (isTaken)
        value = read;
    // Runs even when the value was refused, so callbacks can rely on hearing of each load. The
    // saved value is taken afterwards, so a correction made by a callback counts as saved and
    // IsChanged returns false.
    NotifyChanged(true);
    savedValue = value;
}

template <typename T>
void Setting<T>::SetRange(const T& minimum, const T& maximum)
{
    // Every kind is instantiated whole below, so the kinds without a range are told apart here.
    if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, float>)
    {
        // A range that refuses the default would refuse the file written from it.
        ASSERT(minimum <= defaultValue && defaultValue <= maximum);
        // The range is stored even after a failed assertion. Only Read checks it here: the current
        // value is not clamped to it, nor does SetValue consult it.
        range.minimum = minimum;
        range.maximum = maximum;
    }
    else
    {
        ASSERT_AS(false, "a range for an int or float setting");
        static_cast<void>(minimum);
        static_cast<void>(maximum);
    }
}

template <typename T>
void Setting<T>::Write(const char* label, Archive& archive)
{
    WriteValue(archive, label, value);
}

template <typename T>
void Setting<T>::AddValues(ReflectionValueList& list)
{
    if (!IsReflected())
        return;
    // Without an entry there is nothing to attach the callback or attribute to, so a null result
    // ends the method.
    ReflectionValue* added = AddValue(list, GetShownName(), GetShownGroupName(), value);
    if (added == nullptr)
        return;
    added->SetValueChangedCallback(this);
    if (GetReflectionAttribute() != ReflectionValueAttribute::Invalid)
        added->SetAttribute(GetReflectionAttribute());
}

template <typename T>
void Setting<T>::ResetToDefault()
{
    if (AreEqual(value, defaultValue))
        return;
    // The saved value is left alone: with default 10 and value and saved value 30, a reset gives
    // 10 and IsChanged stays true until the setting is saved or loaded.
    value = defaultValue;
    NotifyChanged(false);
}

template <typename T>
void Setting<T>::RevertToSaved()
{
    if (AreEqual(value, savedValue))
        return;
    // The group is marked as changed here too, although this setting now matches its saved value
    // again.
    value = savedValue;
    NotifyChanged(false);
}

template <typename T>
void Setting<T>::MarkSaved()
{
    // Only records the current value as the saved one; nothing is written to an archive and no
    // callback runs.
    savedValue = value;
}

template <typename T>
bool Setting<T>::IsChanged() const
{
    return !AreEqual(value, savedValue);
}

template <typename T>
uint32_t Setting<T>::GetDefaultChecksumTerm() const
{
    return ChecksumTerm(defaultValue);
}

// The header declares these forms extern, so their code has to come from here. A further value
// type needs its own type id, an overload of each helper above, and a line both here and in the
// header.
template class Setting<int32_t>;
template class Setting<float>;
template class Setting<SettingString>;
template class Setting<bool>;
template class Setting<Point>;
template class Setting<Size>;
