// A typed, named value that the system using it owns: a window size, a sound
// volume, a debug switch. Each setting joins the group its group name names
// (Core/Utility/SettingGroup.h); the setting system loads and saves whole
// groups. A setting keeps its default, its current value and the value last
// loaded or saved, so options windows can reset, revert and tell changes.
//
// SettingBase is the interface every setting shares; Setting<T> holds the
// value of one of the six value types.
//
// A setting is also the reflection adaptor through which the debug and
// settings windows list it. A plain setting offers nothing there; a setting
// constructed as reflected offers its value and is that value's callback: an
// edit in a window reaches the setting like any other change.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Reflect/ReflectionValueAttribute.h"
#include "Core/Reflect/ReflectionValueChangedCallback.h"
#include "Core/String/FixedString.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"
#include "Core/Utility/SettingRange.h"

#include <cstdint>
#include <type_traits>

class SettingBase;
class SettingGroup;

// Told, with the setting, after its value changed or was loaded.
class SettingChangedCallback
{
public:
    virtual void OnSettingChanged(SettingBase& setting) = 0;

protected:
    ~SettingChangedCallback() = default;
};

using SettingString = FixedString<256>;

// The value type ids; each enters the setting's checksum.
template <typename T>
struct SettingTypeId;
template <>
struct SettingTypeId<int32_t>
{
    static constexpr int32_t value = 0;
};
template <>
struct SettingTypeId<float>
{
    static constexpr int32_t value = 1;
};
template <>
struct SettingTypeId<SettingString>
{
    static constexpr int32_t value = 2;
};
template <>
struct SettingTypeId<bool>
{
    static constexpr int32_t value = 3;
};
template <>
struct SettingTypeId<Point>
{
    static constexpr int32_t value = 4;
};
template <>
struct SettingTypeId<Size>
{
    static constexpr int32_t value = 5;
};

// Constructs a setting that offers its value to the debug and settings windows.
struct ReflectedSetting
{
};
inline constexpr ReflectedSetting kReflectedSetting{};

class SettingBase : public ArchivableField,
                    public Checksummable,
                    public ReflectionAdaptor,
                    public ReflectionValueChangedCallback
{
public:
    static constexpr int32_t kNameCapacity = 65;
    static constexpr int32_t kMaxChangedCallbacks = 2;
    using Name = FixedString<kNameCapacity>;

    // Names longer than 64 characters are cut and reported.
    SettingBase(int32_t typeId, const char* name, const char* groupName, bool isReflected);
    // The setting must have left its group and lost its callbacks by now.
    ~SettingBase() override;
    SettingBase(const SettingBase&) = delete;
    SettingBase& operator=(const SettingBase&) = delete;

    // Read loads the value under the label silently and takes it as saved;
    // Write stores the value under the label.
    void Read(const char* label, Archive& archive) override = 0;
    void Write(const char* label, Archive& archive) override = 0;
    // Each of the three notifies (not silently) only when the value changes.
    virtual void ResetToDefault() = 0;
    virtual void RevertToSaved() = 0;
    virtual void MarkSaved() = 0;
    // The value differs from the one last loaded or saved.
    virtual bool IsChanged() const = 0;

    // Type id + name hash + group name hash + the default's term, wrapping at 32 bits.
    // A group stores its file under the sum of its settings' checksums.
    void GetChecksum(int32_t& checksum) const override;

    int32_t GetTypeId() const { return typeId; }
    const char* GetName() const { return name; }
    const char* GetGroupName() const { return groupName; }
    SettingGroup* GetGroup() const { return group; }

    // Display names for the debug and settings windows; both texts must outlive the setting.
    void SetReflectionNames(const char* newReflectionName, const char* newReflectionGroupName);
    const char* GetReflectionName() const { return reflectionName; }
    const char* GetReflectionGroupName() const { return reflectionGroupName; }
    // The names a window shows: each display name when given, else the setting's own.
    const char* GetShownName() const;
    const char* GetShownGroupName() const;
    bool IsReflected() const { return isReflected; }
    // What a window makes of a reflected text setting's value (a key, a file name);
    // none (Invalid) until set. Only text settings use it.
    void SetReflectionAttribute(ReflectionValueAttribute attribute) { reflectionAttribute = attribute; }
    ReflectionValueAttribute GetReflectionAttribute() const { return reflectionAttribute; }

    // An edit of the value the setting added to a reflection list: notifies (not silently).
    void OnValueChanged(ReflectionValue& value) override;

    // At most kMaxChangedCallbacks; the owner removes its callback before the setting goes.
    void AddChangedCallback(SettingChangedCallback* callback);
    void RemoveChangedCallback(SettingChangedCallback* callback);

    // Owners call it after assigning the value themselves. The changed callbacks
    // and the system's listener always run; unless silent (loading), the group
    // is marked for saving and "Setting Changed: %s" is logged.
    void NotifyChanged(bool silent);

    // Saves the setting's group now, through the system's archiver.
    void SaveGroup();

protected:
    virtual uint32_t GetDefaultChecksumTerm() const = 0;

private:
    friend class SettingGroup;

    int32_t typeId;
    Name name;
    Name groupName;
    FixedVector<SettingChangedCallback*, kMaxChangedCallbacks> changedCallbacks;
    SettingGroup* group = nullptr;
    const char* reflectionGroupName = nullptr;
    const char* reflectionName = nullptr;
    bool isReflected;
    ReflectionValueAttribute reflectionAttribute = ReflectionValueAttribute::Invalid;
};

// One setting of value type T: int32_t, float, SettingString, bool, Point or Size.
template <typename T>
class Setting final : public SettingBase
{
public:
    static constexpr int32_t kTypeId = SettingTypeId<T>::value;

    Setting(const char* name, const char* groupName, const T& defaultValue)
        : Setting(name, groupName, defaultValue, false)
    {
    }
    Setting(const char* name, const char* groupName, const T& defaultValue, ReflectedSetting)
        : Setting(name, groupName, defaultValue, true)
    {
    }

    // A value the file holds whole and within the setting's range replaces the value; any other
    // (a bad value, a field missing or past the end of a cut file) is refused, with the archive's
    // report, and the setting keeps its value: its default at start-up.
    void Read(const char* label, Archive& archive) override;
    void Write(const char* label, Archive& archive) override;
    // The values a file may give an int or float setting, where its meaning bounds them; a setting
    // of another kind takes every value it can read, and asking it for a range is a fault.
    void SetRange(const T& minimum, const T& maximum);
    const SettingRange<T>& GetRange() const { return range; }
    // Reflected only: the value under the shown names, with the setting as its value-changed
    // callback; bool, int, float and text as plain values (text with the setting's reflection
    // attribute), a point or a size as a composite. A plain setting adds nothing.
    void AddValues(ReflectionValueList& list) override;
    void ResetToDefault() override;
    void RevertToSaved() override;
    void MarkSaved() override;
    bool IsChanged() const override;

    const T& GetValue() const { return value; }
    const T& GetDefaultValue() const { return defaultValue; }
    const T& GetSavedValue() const { return savedValue; }
    // Assigns only: the owner calls NotifyChanged when it is done.
    void SetValue(const T& newValue) { value = newValue; }

protected:
    uint32_t GetDefaultChecksumTerm() const override;

private:
    Setting(const char* name, const char* groupName, const T& defaultValue, bool isReflected)
        : SettingBase(kTypeId, name, groupName, isReflected)
        , defaultValue(defaultValue)
        , value(defaultValue)
        , savedValue(defaultValue)
    {
    }

    T defaultValue;
    T value;
    T savedValue;
    SettingRange<T> range;
};

// The six forms are compiled once, in Setting.cpp.
extern template class Setting<int32_t>;
extern template class Setting<float>;
extern template class Setting<SettingString>;
extern template class Setting<bool>;
extern template class Setting<Point>;
extern template class Setting<Size>;
