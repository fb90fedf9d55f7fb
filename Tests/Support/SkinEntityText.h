// The text of a skin entity for test entity files: no mesh, its black list, whether it ignores
// sharing, its animator (EmptyAnimatorLines when not given), its effects (EmptyEffectsLines) and its
// feet (EmptyFootstepsLines) and its voice lines (EmptyDialogLines).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// An animator with timing only: no animation groups, moves or ability entries. Lines end in CR LF.
inline std::string EmptyAnimatorLines()
{
    return "\tanimator\r\n\t\tblendTime 0.2\r\n\t\tfidgetMinWaitTime 6\r\n\t\tfidgetMaxWaitTime 12\r\n"
           "\t\tstumbleAnimationSpeed 1\r\n\t\tlookSpeed 3\r\n\t\tlookType \"AngleToTarget\"\r\n"
           "\t\tcanLookForAbilityUse false\r\n\t\tshouldMoveStartOnRandomFrame false\r\n"
           "\t\tshouldMoveBlendWithIdle false\r\n\t\tanimationTypeCount 0\r\n\t\tmoves\r\n"
           "\t\t\tstandardMoveCount 0\r\n\t\t\thasAlternates false\r\n\t\tabilityCount 0\r\n";
}

// Effects without flair effects or aliases. Lines end in CR LF.
inline std::string EmptyEffectsLines()
{
    return "\teffects\r\n\t\teffectRenderScale 1\r\n\t\tdefenseType \"\"\r\n\t\tflairEffectDefCount 0\r\n"
           "\t\taliasTable\r\n\t\t\taliasCount 0\r\n\t\tgroundTypeAliasTable\r\n\t\t\taliasCount 0\r\n";
}

// No foot definitions. Lines end in CR LF.
inline std::string EmptyFootstepsLines()
{
    return "\tfootsteps\r\n\t\tfootDefCount 0\r\n";
}

// No voice lines. Lines end in CR LF.
inline std::string EmptyDialogLines()
{
    return "\tdialog\r\n\t\tdialogTypeCount 0\r\n";
}

inline std::string SkinText(const char* name, const std::vector<std::string>& blacklist,
                            bool ignoreShareWarnings = false, const std::string& animatorLines = EmptyAnimatorLines(),
                            const std::string& effectsLines = EmptyEffectsLines(),
                            const std::string& footstepsLines = EmptyFootstepsLines(),
                            const std::string& dialogLines = EmptyDialogLines())
{
    std::string text = std::string("entityName \"") + name + "\"\r\nentityType \"Skin\"\r\niSkinDef\r\n" +
                       "\tignoreShareWarnings " + (ignoreShareWarnings ? "true" : "false") +
                       "\r\n\tmesh\r\n\t\tmeshId \"\"\r\n\t\tshaderType \"\"\r\n\t\tmeshPointGroupCount 0\r\n"
                       "\t\tblackListedVisibleAnimatorStateCount 0\r\n\tabilities\r\n" +
                       "\t\tblacklistedAbilityCount " + std::to_string(blacklist.size()) + "\r\n";
    for (const std::string& ability : blacklist)
        text += "\t\tblacklistedAbility \"" + ability + "\"\r\n";
    return text + animatorLines + dialogLines +
           "\taddons\r\n\t\taddons\r\n\t\t\tidCount 0\r\n\t\taddonGroupCount 0\r\n\tui\r\n\t\tinGameOverrideName "
           "\"\"\r\n\t\tinGameOverrideDesc \"\"\r\n" +
           effectsLines + footstepsLines +
           "\tfrontEnd\r\n\t\tambientSoundId \"\"\r\n\t\tselectedSoundId \"\"\r\n\t\tlockedInSoundId \"\"\r\n";
}

// A named skin group of a unit and the ids of its skins.
struct SkinGroupText
{
    std::string name;
    std::vector<std::string> skins;
};

// unitText (a unit entity whose "skins" record precedes "captureSource") wearing the given skin
// groups instead.
inline std::string WithSkinGroups(std::string unitText, const std::vector<SkinGroupText>& groups)
{
    std::string skins = "\tskins\r\n\t\tskinGroupCount " + std::to_string(groups.size()) + "\r\n";
    for (const SkinGroupText& group : groups)
    {
        skins += "\t\tskinGroup\r\n\t\t\tgroupName \"" + group.name + "\"\r\n\t\t\tui\r\n\t\t\t\tname \"\"\r\n";
        for (const char* brush :
             {"storeIcon", "smallWideIcon", "largeWideIcon", "overviewIcon", "selectionIcon", "overviewPainting"})
            skins += std::string("\t\t\t\t") + brush + " \"\"\r\n";
        skins += "\t\t\tskins\r\n\t\t\t\tidCount " + std::to_string(group.skins.size()) + "\r\n";
        for (const std::string& skin : group.skins)
            skins += "\t\t\t\tid \"" + skin + "\"\r\n";
    }
    const size_t begin = unitText.find("\r\n\tskins\r\n") + 2;
    const size_t end = unitText.find("\tcaptureSource\r\n");
    unitText.replace(begin, end - begin, skins);
    return unitText;
}
