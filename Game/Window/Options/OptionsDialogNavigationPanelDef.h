// The navigation panel's definition: the panel's keys, then the object "navButtons" holding one
// button definition under each page's name, in page order. The buttons own their definitions.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Window/Options/OptionsDialogPage.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <array>

class NavButton;

class OptionsDialogNavigationPanelDef : public ScreenPanelDef
{
public:
    explicit OptionsDialogNavigationPanelDef(std::array<NavButton, kOptionsDialogPageCount>& buttons);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

private:
    class NavButtonDefs : public Archivable
    {
    public:
        explicit NavButtonDefs(std::array<NavButton, kOptionsDialogPageCount>& buttons_)
            : buttons(buttons_)
        {
        }
        void Read(Archive& archive) override;
        void Write(Archive& archive) override;

    private:
        std::array<NavButton, kOptionsDialogPageCount>& buttons;
    };

    template <typename Io>
    void Visit(Io& io);

    NavButtonDefs navButtons;
};
