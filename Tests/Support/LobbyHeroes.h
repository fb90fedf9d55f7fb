// Worlds of heroes for lobby tests: the shipped data, or the shipped data with a roster of the
// test's own heroes (clones of the shipped Hero_Marrowind with their own attack type, roles and
// positions) listed in the hero section in place of the shipped list. The program's random
// stream is the test's for the scope.
#pragma once

#include "Core/Math/RandomStream.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/WorldConst.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TestPaths.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// One hero of a test's roster: its name, attack type and the AI's roles and positions.
struct LobbyTestHero
{
    std::string name;
    // A borrowed pointer, read while the LobbyHeroes constructor builds the unit text, so the
    // string has to live at least that long.
    const char* attackType;
    std::vector<std::string> roles;
    std::vector<std::string> positions;
    // Written to the hero section only. A pre-release hero still gets its entity definition, but
    // PickableHeroes leaves it out.
    bool isPreRelease = false;
};

// Both constructors finish loading before Use() swaps the random stream, so draws made during
// loading don't come from the test's stream. Scopes that overlap must end in reverse order,
// because each destructor puts back whatever pointer it found.
class LobbyHeroes
{
public:
    // The shipped data.
    LobbyHeroes()
        : systems(std::make_unique<ScopedWorldSystems>())
    {
        Use();
    }

    // The shipped data with these heroes as the hero section's list, and items of these names
    // (clones of the shipped Item_IronBlade) for gear.
    explicit LobbyHeroes(const std::vector<LobbyTestHero>& roster, const std::vector<std::string>& gearItems = {})
        : systems(std::make_unique<ScopedWorldSystems>(false))
    {
        // The systems were created with false, and loading waits for the explicit Load() below, by
        // which time the data folder holds the edited files.
        const std::filesystem::path dataDir(TestPaths::DataDir());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir))
        {
            // rfind(prefix, 0) == 0 matches only at the start of the path: "Entity/Units.entity"
            // is copied, while an "Entity/" folder deeper in the tree is not.
            const std::string relative = std::filesystem::relative(entry.path(), dataDir).string();
            if (entry.is_regular_file() && (relative.rfind("Entity/", 0) == 0 ||
                                            relative.rfind("WorldConst/", 0) == 0 || relative.rfind("String/", 0) == 0))
                systems->Data().Write(relative, ReadFile(entry.path().string()));
        }
        // These three writes come after the copy loop because they use paths the loop also writes.
        // In the other order the shipped text would replace the roster's.
        systems->Data().Write("Entity/Units.entity",
                              UnitsWith(roster, ReadFile((dataDir / "Entity/Units.entity").string())));
        systems->Data().Write("Entity/Items.entity",
                              ItemsWith(gearItems, ReadFile((dataDir / "Entity/Items.entity").string())));
        systems->Data().Write("WorldConst/hero.worldConst",
                              HeroSectionWith(roster, ReadFile((dataDir / "WorldConst/hero.worldConst").string())));
        systems->Load();
        Use();
    }

    // Runs before the member stream is destroyed, so the global never points at a dead stream.
    ~LobbyHeroes() { g_randomStream = previousStream; }
    LobbyHeroes(const LobbyHeroes&) = delete;
    LobbyHeroes& operator=(const LobbyHeroes&) = delete;

    // The object g_randomStream points to during the scope: seeding it or drawing from it here
    // changes what the program draws next.
    RandomStream& Stream() { return stream; }
    WorldConst& Constants() { return systems->EntitySystems().Constants(); }

    // The heroes of the hero section that a random choice may give.
    std::vector<std::string> PickableHeroes()
    {
        std::vector<std::string> names;
        for (const HeroEntry& entry : Constants().hero.hero)
        {
            if (!entry.isPreRelease && entry.id.IsValid())
                names.emplace_back(entry.id.GetName());
        }
        return names;
    }

private:
    // Binary mode keeps each \r\n as it is, which the edits below search for and write. A file
    // that can't be opened reads as an empty string.
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }

    // Changes the first match only, and returns the text unchanged when there is none.
    static std::string Replace(std::string text, const std::string& from, const std::string& to)
    {
        const size_t at = text.find(from);
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        return text;
    }

    // The entity count of a definition file raised by added.
    static void RaiseEntityCount(std::string& text, size_t added)
    {
        // 12 is the length of "entityCount ". With added = 3, "entityCount 40" becomes
        // "entityCount 43", and the line's own \r\n stays because the replaced range ends before
        // it.
        const size_t countAt = text.find("entityCount ");
        const size_t countEnd = text.find("\r\n", countAt);
        const int count = std::stoi(text.substr(countAt + 12, countEnd - countAt - 12));
        text.replace(countAt, countEnd - countAt, "entityCount " + std::to_string(count + static_cast<int>(added)));
    }

    // The definition named first, up to the next one.
    static std::string EntityText(const std::string& text, const std::string& first)
    {
        // The text must contain first, or substr throws std::out_of_range. Searching from begin +
        // 1 skips this definition's own entityName; the last definition runs to the end of the
        // text.
        const size_t begin = text.find(first);
        const size_t end = text.find("entityName \"", begin + 1);
        return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    }

    static std::string ItemsWith(const std::vector<std::string>& names, std::string items)
    {
        // The closing quote is part of the match, so a longer name with the same beginning is not
        // taken for the template.
        const std::string first = "entityName \"Item_IronBlade\"";
        const std::string template_ = EntityText(items, first);
        RaiseEntityCount(items, names.size());
        for (const std::string& name : names)
            items += Replace(template_, first, "entityName \"" + name + "\"");
        return items;
    }

    static std::string UnitsWith(const std::vector<LobbyTestHero>& roster, std::string units)
    {
        const std::string first = "entityName \"Hero_Marrowind\"";
        const std::string template_ = EntityText(units, first);
        // The count must grow by exactly the number of clones appended below. The template's own
        // definition stays in the file.
        RaiseEntityCount(units, roster.size());
        for (const LobbyTestHero& hero : roster)
        {
            std::string text = Replace(template_, first, "entityName \"" + hero.name + "\"");
            text = Replace(text, "attackType \"PhysicalMelee\"", std::string("attackType \"") + hero.attackType + "\"");
            // Found anew for each clone, after the name and attack type are replaced, since those
            // change the offsets. The span covers the role and position lines and stops before
            // recommendedGlyphPairCount, which is kept. Two roles and one position give a count of
            // 2, two role lines, a count of 1 and one position line.
            const size_t aiBegin = text.find("\t\theroAiRolesCount");
            const size_t aiEnd = text.find("\t\trecommendedGlyphPairCount");
            std::string ai = "\t\theroAiRolesCount " + std::to_string(hero.roles.size()) + "\r\n";
            for (const std::string& role : hero.roles)
                ai += "\t\trole \"" + role + "\"\r\n";
            ai += "\t\theroAiPositionsCount " + std::to_string(hero.positions.size()) + "\r\n";
            for (const std::string& position : hero.positions)
                ai += "\t\tposition \"" + position + "\"\r\n";
            text.replace(aiBegin, aiEnd - aiBegin, ai);
            units += text;
        }
        return units;
    }

    static std::string HeroSectionWith(const std::vector<LobbyTestHero>& roster, std::string section)
    {
        // Everything from heroCount to the end of the section is replaced, so only settings placed
        // before the list survive. An empty roster leaves "heroCount 0" with no entries.
        const size_t at = section.find("heroCount ");
        std::string list = "heroCount " + std::to_string(roster.size()) + "\r\n";
        for (const LobbyTestHero& hero : roster)
            list += "hero\r\n\tid \"" + hero.name + "\"\r\n\tisPreRelease " + (hero.isPreRelease ? "true" : "false") +
                    "\r\n";
        section.replace(at, std::string::npos, list);
        return section;
    }

    void Use()
    {
        // Saved before the global is overwritten; a null pointer is saved and restored like any
        // other.
        previousStream = g_randomStream;
        g_randomStream = &stream;
    }

    std::unique_ptr<ScopedWorldSystems> systems;
    RandomStream stream;
    RandomStream* previousStream = nullptr;
};

inline PlayerSlotHumanDetails HumanDetails(int64_t accountId, const char* name, int32_t level = 0)
{
    PlayerSlotHumanDetails details;
    details.accountId = accountId;
    // The details are newly made, so appending to the name sets it whole.
    details.playerName.Append(name);
    details.playerLevel = level;
    return details;
}

inline EntityDefId DefId(const char* name)
{
    EntityDefId id;
    id.SetName(name);
    return id;
}
