// A volume row's definition: the panel's keys, then "nameLabel", "toggleActiveButton" and
// "volumeSlider" (each its child's own definition) and "infoCardDef" with the card's texts "desc",
// "volumeLabel" and "volumeWhenToggledOff". The children own theirs.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"
#include "Game/Window/Screen/ScreenLabelDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"
#include "Game/Window/Screen/ScreenSliderDef.h"
#include "Game/Window/Screen/ScreenToggleButtonDef.h"

class VolumePanelInfoCardDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("desc", desc);
        io.Field("volumeLabel", volumeLabel);
        io.Field("volumeWhenToggledOff", volumeWhenToggledOff);
    }

    StringId desc;
    StringId volumeLabel;
    StringId volumeWhenToggledOff;
};

class VolumePanelDef : public ScreenPanelDef
{
public:
    struct Children
    {
        ScreenLabelDef& nameLabel;
        ScreenToggleButtonDef& toggleActiveButton;
        ScreenSliderDef& volumeSlider;
    };

    explicit VolumePanelDef(const Children& children_)
        : children(children_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("nameLabel", children.nameLabel);
        io.Object("toggleActiveButton", children.toggleActiveButton);
        io.Object("volumeSlider", children.volumeSlider);
        io.Object("infoCardDef", infoCardDef);
    }

    Children children;
    VolumePanelInfoCardDef infoCardDef;
};
