// The shipped style libraries and the front end's definitions ("FrontEnd", "FrontEnd-Lan",
// "ShopWindow", "FrontEnd-Load", "FrontEnd-MenuDialog", "FrontEnd-QuitMatchDialog", "FrontEnd-MessageDialog",
// "FrontEnd-FloatingMenu", "FrontEnd-AccountWarningAlertDialog", "FrontEnd-AccountWarningAppealDialog",
// "OptionsDialog", "FrontEnd-ChangeMappingDialog", "OptionsDialog-SaveVideoSettingsDialog") copied into a screen
// test bed's data folder, registered for the front end and read, and the front end attached to the bed's root.
#pragma once

#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Support/ScreenTestBed.h"

inline void LoadShippedFrontEnd(ScreenTestBed& screen, FrontEnd& frontEnd)
{
    for (int32_t i = 0; i < kScreenStyleComponentTypeCount; ++i)
        screen.bed.UseShippedWindowFile(ScreenLibraryDefName(static_cast<ScreenStyleComponentType>(i)));
    for (const char* set :
         {FrontEndDef::kSetName, LanPanelDef::kSetName, ShopWindow::kSetName, LoadPanelDef::kSetName,
          MenuDialogDef::kSetName, QuitMatchDialogDef::kSetName, MessageDialogDef::kSetName, FloatingMenuDef::kSetName,
          AccountWarningAlertDialogDef::kSetName, AccountWarningAppealDialogDef::kSetName, OptionsDialogDef::kSetName,
          KeybindChangeMappingDialogDef::kSetName, OptionsDialogSaveVideoSettingsDialog::Def::kSetName})
        screen.bed.UseShippedWindowFile(set);
    frontEnd.RegisterDefs(screen.bed.Registrations());
    screen.bed.LoadAllDefs();
    screen.bed.Attach(frontEnd);
}
