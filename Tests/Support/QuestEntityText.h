// The text of one quest definition for a test's entity file: its type, the schedule places it may
// take (maxIndex -1 for any), its time limit (0 for none) and at most one locked-out quest type.
#pragma once

#include <cstdint>
#include <string>

inline std::string QuestEntityText(const char* name, const char* type, int32_t minIndex, int32_t maxIndex,
                                   float timeLimit, const char* lockedOut = nullptr)
{
    std::string text = std::string("entityName \"") + name + "\"\r\nentityType \"Quest\"\r\niQuestDef\r\n";
    text += "\tname \"\"\r\n\tdesc \"\"\r\n\tquestIcons\r\n\t\tNormal \"\"\r\n\t\tWon \"Icon_QuestWon\"\r\n"
            "\t\tLost \"\"\r\n\t\tExpired \"\"\r\n\tobjectiveSummaryIcon \"\"\r\n\trewardSummaryIcon \"\"\r\n"
            "\tstartSoundId \"\"\r\n\tsuccessSoundId \"\"\r\n\tfailureSoundId \"\"\r\n\texpiredSoundId \"\"\r\n";
    text += "\tminWorldQuestIndex " + std::to_string(minIndex) + "\r\n\tmaxWorldQuestIndex " +
            std::to_string(maxIndex) + "\r\n\ttriggersMajorAlerts true\r\n\ttimeLimit " + std::to_string(timeLimit) +
            "\r\n\tassetReward 100\r\n\tmissionDefId \"\"\r\n\tquestType \"" + type + "\"\r\n";
    text += lockedOut == nullptr ? "\tlockedOutQuestCount 0\r\n"
                                 : std::string("\tlockedOutQuestCount 1\r\n\tlockedOutQuest \"") + lockedOut + "\"\r\n";
    return text;
}
