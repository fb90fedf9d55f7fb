// The text of a skin entity for test entity files: no mesh, its black list, whether it ignores
// sharing, its animator (EmptyAnimatorLines when not given) and its effects (EmptyEffectsLines).
#pragma once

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

inline std::string SkinText(const char* name, const std::vector<std::string>& blacklist,
                            bool ignoreShareWarnings = false, const std::string& animatorLines = EmptyAnimatorLines(),
                            const std::string& effectsLines = EmptyEffectsLines())
{
    std::string text = std::string("entityName \"") + name + "\"\r\nentityType \"Skin\"\r\niSkinDef\r\n" +
                       "\tignoreShareWarnings " + (ignoreShareWarnings ? "true" : "false") +
                       "\r\n\tmesh\r\n\t\tmeshId \"\"\r\n\t\tshaderType \"\"\r\n\t\tmeshPointGroupCount 0\r\n"
                       "\t\tblackListedVisibleAnimatorStateCount 0\r\n\tabilities\r\n" +
                       "\t\tblacklistedAbilityCount " + std::to_string(blacklist.size()) + "\r\n";
    for (const std::string& ability : blacklist)
        text += "\t\tblacklistedAbility \"" + ability + "\"\r\n";
    return text + animatorLines +
           "\taddons\r\n\t\tidCount 0\r\n\tui\r\n\t\tinGameOverrideName \"\"\r\n\t\tinGameOverrideDesc \"\"\r\n" +
           effectsLines +
           "\tfrontEnd\r\n\t\tambientSoundId \"\"\r\n\t\tselectedSoundId \"\"\r\n\t\tlockedInSoundId \"\"\r\n";
}
