// The settings stored together as one file: those that name the group, in the
// order they were added. The group's checksum is the stored file's version, so
// adding, removing, reordering, renaming, moving, retyping or giving another
// default to any of its settings makes the stored file be recreated.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/String/FixedString.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class SettingBase;

class SettingGroup : public Archivable, public Checksummable, public ReflectionAdaptor
{
public:
    explicit SettingGroup(const char* name);
    // The group must be empty by now.
    virtual ~SettingGroup();
    SettingGroup(const SettingGroup&) = delete;
    SettingGroup& operator=(const SettingGroup&) = delete;

    // One labelled value per setting, labelled with the setting's name, in order.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The sum over the settings, i from 0, of (i + 1) x checksum(i) + i, wrapping at 32 bits.
    void GetChecksum(int32_t& checksum) const override;

    // What each setting of the group offers the debug and settings windows, in order.
    void AddValues(ReflectionValueList& list) override;

    // A setting belongs to at most one group, once.
    void AddSetting(SettingBase* setting);
    void RemoveSetting(SettingBase* setting);

    const char* GetName() const { return name; }
    int32_t SettingCount() const { return settings.Count(); }
    SettingBase* GetSetting(int32_t i) const { return settings[i]; }

    // A setting of the group changed since the group was last saved.
    bool HasChanged() const { return hasChanged; }
    void SetHasChanged(bool changed) { hasChanged = changed; }

private:
    FixedString<65> name;
    DynamicVector<SettingBase*> settings;
    bool hasChanged = false;

    template <typename Io>
    void Visit(Io& io);
};
