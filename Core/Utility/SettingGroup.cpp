#include "Core/Utility/SettingGroup.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/Setting.h"

SettingGroup::SettingGroup(const char* name_)
    : name(name_)
{
}

SettingGroup::~SettingGroup()
{
    ASSERT(settings.Count() == 0);
    // Settings left behind must not keep pointing at a group that is gone.
    for (SettingBase* setting : settings)
        setting->group = nullptr;
}

DEFINE_READ_WRITE_THROUGH_VISIT(SettingGroup)

template <typename Io>
void SettingGroup::Visit(Io& io)
{
    for (SettingBase* setting : settings)
        io.Field(setting->GetName(), *setting);
}

void SettingGroup::AddValues(ReflectionValueList& list)
{
    for (SettingBase* setting : settings)
        setting->AddValues(list);
}

void SettingGroup::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = 0;
    for (int32_t i = 0; i < settings.Count(); ++i)
    {
        int32_t settingChecksum = 0;
        settings[i]->GetChecksum(settingChecksum);
        const uint32_t position = static_cast<uint32_t>(i);
        sum += (position + 1u) * static_cast<uint32_t>(settingChecksum) + position;
    }
    checksum = static_cast<int32_t>(sum);
}

void SettingGroup::AddSetting(SettingBase* setting)
{
    if (!ASSERT(setting != NULL))
        return;
    // A setting listed twice, or in two groups, would be left behind in one of
    // them when it is removed and then reached after it is gone.
    if (!ASSERT(!settings.Contains(setting)))
        return;
    if (!ASSERT_AS(setting->group == nullptr, "group == NULL"))
        return;
    settings.PushBack(setting);
    setting->group = this;
}

void SettingGroup::RemoveSetting(SettingBase* setting)
{
    if (!ASSERT(setting != NULL))
        return;
    if (!ASSERT_AS(setting->group == this, "group == _group"))
        return;
    setting->group = nullptr;
    settings.Remove(setting);
}
