#include "CorePlatform/Posix/ErrorDialog.h"

#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"

ErrorDialog::ErrorDialog()
    : errorDialogSize("ErrorDialogSize", "User", Point(kDefaultWidth, kDefaultHeight))
{
}

ErrorDialog::~ErrorDialog()
{
    ASSERT(caption == NULL);
    ASSERT(text == NULL);
}

ErrorBoxAnswer ErrorDialog::Show(const char*, const char*)
{
    return ErrorBoxAnswer::Continue;
}

void ErrorDialog::RegisterSettings()
{
    if (ASSERT(g_settingSystem != NULL))
        g_settingSystem->AddSetting(&errorDialogSize);
}

void ErrorDialog::UnregisterSettings()
{
    if (ASSERT(g_settingSystem != NULL))
        g_settingSystem->RemoveSetting(&errorDialogSize);
}
