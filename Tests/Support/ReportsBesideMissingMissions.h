// Test packages without mission definitions, whose quests name none: each side's team AI reports
// the first missing standing mission as it looks for them, and asserts as each quest starts.
#pragma once

#include "Support/OutputCapture.h"

#include <string>
#include <vector>

// Every other assertion of the capture, in order.
inline std::vector<std::string> AssertsBesideMissingMissions(const OutputCapture& capture)
{
    std::vector<std::string> others;
    for (const std::string& text : capture.Asserts())
    {
        if (text != "!questDef->missionDefId.IsEmpty()")
            others.push_back(text);
    }
    return others;
}

// Every other assertion, then every other error of the capture, in order.
inline std::vector<std::string> ReportsBesideMissingMissions(const OutputCapture& capture)
{
    std::vector<std::string> others = AssertsBesideMissingMissions(capture);
    for (const std::string& text : capture.Errors())
    {
        if (text.find("Requested by: the team AI") == std::string::npos)
            others.push_back(text);
    }
    return others;
}
