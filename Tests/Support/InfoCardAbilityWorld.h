// The info card's test bed beside the abilities' test world, for the cards of abilities, buffs and
// items. Its data adds, beside AbilityUnitWorld's, the abilities a test describes with
// CardAbilityText: the shipped Ability_Marrowind_BoneLance (four levels from Internal, an active
// action, its cooldown from "AbilityCooldown") under another name and without its icons, with the
// test's value tables, resource costs and description sections in place of its own. The card's string table holds the
// test's texts beside the label format "{0}:"; Texts draws a filling and gives back what it queued.
#pragma once

#include "Game/Entity/Entity.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/InfoCardTestBed.h"
#include "Support/ReadWholeFile.h"
#include "Support/TestPaths.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

class InfoCardAbilityWorld : public AbilityUnitWorld
{
public:
    using Strings = std::vector<std::string>;
    using StringTable = std::vector<std::pair<std::string, std::string>>;

    // The template ability renamed, its "actionValueCount" block replaced by valueLines, its
    // resource costs by costLines (which start at "resourceCostCount") and its description
    // sections by sectionLines (which start at "descriptionSectionCount"). Lines without their
    // indentation's first tab: each is written one level inside the definition.
    static std::string CardAbilityText(const char* name, const std::vector<std::string>& valueLines,
                                       const std::vector<std::string>& costLines,
                                       const std::vector<std::string>& sectionLines)
    {
        const std::string abilities = ReadWholeFile(std::string(TestPaths::DataDir()) + "/Entity/Abilities.entity");
        const size_t begin = abilities.find("entityName \"Ability_Marrowind_BoneLance\"");
        const size_t end = abilities.find("entityName \"", begin + 1);
        std::string text = abilities.substr(begin, end - begin);
        text.replace(0, std::string("entityName \"Ability_Marrowind_BoneLance\"").size(),
                     std::string("entityName \"") + name + "\"");
        // The shipped icons are not the test bed's brushes: a card asking for one would report it.
        for (const char* icon : {"\t\tabilityBarIcon \"", "\t\tinfoCardIcon \""})
        {
            const size_t at = text.find(icon);
            if (at != std::string::npos)
                text.replace(at, text.find('"', at + std::strlen(icon)) + 1 - at, std::string(icon) + "\"");
        }
        Replace(text, "\tactionValueCount", "\tactionVector3Count", valueLines);
        Replace(text, "\tresourceCostCount", "\trequiresChargeToUse", costLines);
        Replace(text, "\t\tdescriptionSectionCount", "", sectionLines, "\t");
        return text;
    }

    // A fixed table of the given values (one a level) and ratio lines (each "type coefficients...").
    static std::vector<std::string> Table(const char* valueType, const std::vector<float>& values,
                                          const std::vector<std::pair<const char*, std::vector<float>>>& ratios = {})
    {
        std::vector<std::string> lines = {std::string("actionValueType \"") + valueType + "\"",
                                          "\ttransformType \"Fixed\""};
        for (float value : values)
            lines.push_back("\tvalues " + Number(value));
        lines.push_back("\tratioCount " + std::to_string(ratios.size()));
        for (const auto& [type, coefficients] : ratios)
        {
            lines.push_back("\tratio");
            lines.push_back(std::string("\t\tratioType \"") + type + "\"");
            for (float coefficient : coefficients)
                lines.push_back("\t\tratioValues " + Number(coefficient));
            lines.push_back("\t\tratioActor \"CurrentSpawner\"");
        }
        return lines;
    }

    static std::string Number(float value)
    {
        std::string text = std::to_string(value);
        return text;
    }

    static std::vector<std::string> Join(const std::vector<std::vector<std::string>>& parts)
    {
        std::vector<std::string> lines;
        for (const std::vector<std::string>& part : parts)
            lines.insert(lines.end(), part.begin(), part.end());
        return lines;
    }

protected:
    explicit InfoCardAbilityWorld(const std::vector<std::string>& entities)
        : AbilityUnitWorld(entities)
    {
    }

    // The texts the fill queued, in order.
    Strings Texts(const InfoCardTestBed::Fill& fill)
    {
        card.Draw(fill, Rect(0, 0, 600, 1000));
        return card.recording.TextStrings();
    }

    void LoadStrings(StringTable table)
    {
        table.emplace_back("LabelFormat", "{0}:");
        card.strings.LoadTable(table);
    }

    InfoCardTestBed card;

private:
    // The lines from the one starting with from up to (not with) the one starting with to (the end
    // when to is empty) replaced by lines, each indented by indent.
    static void Replace(std::string& text, const std::string& from, const std::string& to,
                        const std::vector<std::string>& lines, const std::string& indent = "")
    {
        const size_t begin = text.find(from);
        const size_t end = to.empty() ? text.size() : text.find(to, begin);
        std::string replacement;
        for (const std::string& line : lines)
            replacement += "\t" + indent + line + "\r\n";
        text.replace(begin, end - begin, replacement);
    }
};
