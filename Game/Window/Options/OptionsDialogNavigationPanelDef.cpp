/*
 * Reads and writes the navigation panel's keys followed by a nested object with one button
 * definition per page. The buttons are only referenced, so reading fills their own definitions in
 * place.
 */
#include "Game/Window/Options/OptionsDialogNavigationPanelDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Options/NavButton.h"

DEFINE_READ_WRITE_THROUGH_VISIT(OptionsDialogNavigationPanelDef)

OptionsDialogNavigationPanelDef::OptionsDialogNavigationPanelDef(
    std::array<NavButton, kOptionsDialogPageCount>& buttons)
    : navButtons(buttons)
{
}

template <typename Io>
void OptionsDialogNavigationPanelDef::Visit(Io& io)
{
    VisitPanelKeys(io);
    io.Object("navButtons", navButtons);
}

void OptionsDialogNavigationPanelDef::NavButtonDefs::Read(Archive& archive)
{
    // The page's name is the key, and Write uses the same names in the same order, so what it
    // writes can be read back.
    for (int32_t page = 0; page < kOptionsDialogPageCount; ++page)
        archive.ReadObject(ToString(static_cast<OptionsDialogPage>(page)), buttons[page].GetDef());
}

void OptionsDialogNavigationPanelDef::NavButtonDefs::Write(Archive& archive)
{
    for (int32_t page = 0; page < kOptionsDialogPageCount; ++page)
        archive.WriteObject(ToString(static_cast<OptionsDialogPage>(page)), buttons[page].GetDef());
}
