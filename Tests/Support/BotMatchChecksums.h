// The kept checksum sequence of a bot match: what the simulation computed for the match when the
// file was written, so that a change meant to leave every result alone (a faster tick, a leaner
// checksum) shows the first stretch of ticks at which it did not.
//
// A line per hundredth tick: the tick, the four values of its whole checksum, and a digest of the
// checksums (tick and values) of the 99 ticks before it, which the match takes with the default
// parameters. A match whose checksums are kept with SetWholeChecksumInterval(100) fills them.
//
// `make bot-match-checksums` writes the files anew from the code as it stands (the tests that
// compare run with KESTU_WRITE_BOT_MATCH_CHECKSUMS=1 and write instead of comparing): a change
// that alters results on purpose runs it and says so in its commit.
#pragma once

#include "Game/World/WorldChecksum.h"
#include "Support/TestPaths.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class BotMatchChecksums
{
public:
    static constexpr int32_t kLineInterval = 100;

    // The lines of checksums, kept from tick 1 on (checksums[i] is tick i + 1's).
    static std::vector<std::string> Lines(const std::vector<WorldChecksum>& checksums)
    {
        std::vector<std::string> lines;
        uint32_t digest = kDigestStart;
        for (const WorldChecksum& checksum : checksums)
        {
            if (checksum.tick % kLineInterval != 0)
            {
                for (const uint32_t value : {static_cast<uint32_t>(checksum.tick), checksum.random, checksum.systems,
                                             checksum.entities, checksum.grids})
                    digest = (digest ^ value) * kDigestPrime;
                continue;
            }
            std::ostringstream line;
            line << checksum.tick << " " << checksum.random << " " << checksum.systems << " " << checksum.entities
                 << " " << checksum.grids << " " << digest;
            lines.push_back(line.str());
            digest = kDigestStart;
        }
        return lines;
    }

    // Compares checksums with the kept file named (in Tests/Support/BotMatchChecksums/), or writes
    // the file when KESTU_WRITE_BOT_MATCH_CHECKSUMS is set. Empty when they agree or the file was
    // written, else what differs first. The checksums of a match played only part of the way are
    // compared with the kept match's start, and never written over it.
    static std::string Compare(const char* fileName, const std::vector<WorldChecksum>& checksums,
                               bool isWholeMatch = true)
    {
        const std::string path = std::string(TestPaths::SourceDir()) + "/Tests/Support/BotMatchChecksums/" + fileName;
        const std::vector<std::string> lines = Lines(checksums);
        if (isWholeMatch && std::getenv("KESTU_WRITE_BOT_MATCH_CHECKSUMS") != nullptr)
            return Write(path, lines);
        std::ifstream file(path);
        if (!file)
            return "no kept checksums in " + path + "; `make bot-match-checksums` writes them";
        std::string kept;
        for (size_t i = 0; i < lines.size(); ++i)
        {
            if (!std::getline(file, kept))
                return "the kept match ends before tick " + TickOf(lines[i]) + ", which it now reaches";
            if (kept != lines[i])
                return "the checksums part in the 100 ticks up to tick " + TickOf(lines[i]) + ": kept \"" + kept +
                       "\", now \"" + lines[i] + "\"";
        }
        if (isWholeMatch && std::getline(file, kept))
            return "the kept match goes on to tick " + TickOf(kept) + ", past the match's last tick now";
        return "";
    }

private:
    static constexpr uint32_t kDigestStart = 2166136261u;
    static constexpr uint32_t kDigestPrime = 16777619u;

    static std::string TickOf(const std::string& line) { return line.substr(0, line.find(' ')); }

    static std::string Write(const std::string& path, const std::vector<std::string>& lines)
    {
        std::ofstream file(path, std::ios::trunc);
        for (const std::string& line : lines)
            file << line << "\n";
        file.close();
        return file ? "" : "could not write " + path;
    }
};
