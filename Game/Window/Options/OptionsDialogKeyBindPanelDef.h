// The key-binding page's definition: the panel's keys, then the group labels
// "specialUseAbilityPanelGroupLabel", "glyphUseAbilityPanelGroupLabel", "itemUseAbilityPanelGroupLabel"
// and "questUseAbilityPanelGroupLabel", each a nested label definition, the sixteen ability bar
// buttons ("useSpecialAbility0Button" ... "useItemAbility7Button", in the page's order) and last
// "listBox", the key-binding list. The windows own theirs; this names them.
#pragma once

#include "Game/Window/Options/RebindKeysListBoxDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenLabelDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <array>
#include <cstdint>

class OptionsDialogKeyBindPanelDef : public ScreenPanelDef
{
public:
    static constexpr int32_t kUseAbilityButtonCount = 16;
    // The keys of the ability bar buttons, in the page's order.
    static constexpr std::array<const char*, kUseAbilityButtonCount> kUseAbilityButtonKeys = {
        "useSpecialAbility0Button", "useSpecialAbility1Button",    "useSpecialAbility2Button",
        "useSpecialAbility3Button", "useGlyphAbility0Button",      "useGlyphAbility1Button",
        "useQuestAbilityButton",    "useQuestRewardAbilityButton", "useItemAbility0Button",
        "useItemAbility1Button",    "useItemAbility2Button",       "useItemAbility3Button",
        "useItemAbility4Button",    "useItemAbility5Button",       "useItemAbility6Button",
        "useItemAbility7Button"};

    struct Children
    {
        ScreenLabelDef& specialGroupLabel;
        ScreenLabelDef& glyphGroupLabel;
        ScreenLabelDef& itemGroupLabel;
        ScreenLabelDef& questGroupLabel;
        std::array<ScreenButtonDef*, kUseAbilityButtonCount> useAbilityButtons;
        RebindKeysListBoxDef& listBox;
    };

    explicit OptionsDialogKeyBindPanelDef(const Children& children_)
        : children(children_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("specialUseAbilityPanelGroupLabel", children.specialGroupLabel);
        io.Object("glyphUseAbilityPanelGroupLabel", children.glyphGroupLabel);
        io.Object("itemUseAbilityPanelGroupLabel", children.itemGroupLabel);
        io.Object("questUseAbilityPanelGroupLabel", children.questGroupLabel);
        for (int32_t i = 0; i < kUseAbilityButtonCount; ++i)
            io.Object(kUseAbilityButtonKeys[i], *children.useAbilityButtons[i]);
        io.Object("listBox", children.listBox);
    }

    Children children;
};
