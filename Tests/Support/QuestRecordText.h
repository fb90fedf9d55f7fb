// Texts of a quest test's data: a type's record nested below its quest definition, and the
// map's world points and point groups files.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPointGroup.h"
#include "Game/World/WorldPointGroups.h"
#include "Game/World/WorldPoints.h"
#include "Support/ArchiveRoundTrip.h"

#include <initializer_list>
#include <sstream>
#include <string>

// The record's text lines under key, one level below the quest definition.
inline std::string NestedRecordText(const std::string& key, Archivable& record)
{
    std::string text = "\t" + key + "\r\n";
    std::istringstream lines(RoundTrip::Write(RoundTrip::Form::Text, record));
    for (std::string line; std::getline(lines, line);)
        text += "\t\t" + line + "\n";
    return text;
}

// A type's record as a default-made one, under key below the quest definition.
template <typename Record>
std::string EmptyTypeRecord(const std::string& key)
{
    Record record;
    return NestedRecordText(key, record);
}

// A point turned as the identity, at x and z.
inline WorldPoint NamedPoint(const char* name, float x, float z)
{
    WorldPoint point;
    point.name = name;
    point.position = Vector2(x, z);
    return point;
}

inline std::string WorldPointsText(std::initializer_list<WorldPoint> list)
{
    WorldPoints points;
    for (const WorldPoint& point : list)
        points.Add(point);
    return "TXT\r\nversionNumber 0\r\n" + RoundTrip::Write(RoundTrip::Form::Text, points);
}

// One group of the names, or none for an empty name.
inline std::string WorldPointGroupText(const char* name, std::initializer_list<const char*> pointNames)
{
    WorldPointGroups groups;
    WorldPointGroup group;
    group.name = name;
    for (const char* pointName : pointNames)
        group.pointNames.PushBack(pointName);
    if (name[0] != '\0')
        groups.Add(group);
    return "TXT\r\nversionNumber 0\r\n" + RoundTrip::Write(RoundTrip::Form::Text, groups);
}
