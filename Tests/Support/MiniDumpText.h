// Reads a minidump file back for tests: the header fields, the registers, the frames with
// their modules and offsets, the threads and the module lines, and whether it ended whole.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Parses a text dump in one pass: the first line becomes the title, the following "key: value"
// lines become fields, and section headings then decide where each later line goes. The local
// section carries that state from line to line and starts empty, which means the header. A file
// that cannot be opened leaves isRead false, while one that stops before its "end" line keeps what
// was read but leaves isComplete false.
struct MiniDumpText
{
    struct Frame
    {
        uint64_t address = 0;
        std::string module;
        uint64_t offset = 0;
    };

    bool isRead = false;
    std::string title;
    // "program", "signal", "code", "address", "process", "thread".
    std::map<std::string, std::string> fields;
    std::map<std::string, uint64_t> registers;
    std::vector<Frame> frames;
    std::vector<std::string> threads;
    std::vector<std::string> modules;
    bool isComplete = false;

    static MiniDumpText Read(const std::string& path)
    {
        MiniDumpText dump;
        std::ifstream file(path);
        if (!file)
            return dump;
        dump.isRead = true;
        std::getline(file, dump.title);
        std::string line;
        std::string section;
        while (std::getline(file, line))
        {
            if (line == "end")
            {
                dump.isComplete = true;
                break;
            }
            if (line == "modules:")
            {
                section = "modules";
                continue;
            }
            const size_t colon = line.find(": ");
            const std::string key = colon == std::string::npos ? std::string() : line.substr(0, colon);
            // These headings count only with a colon and a space after the word, whereas
            // "modules:" must be the whole line. Once in the modules section no other heading is
            // looked for, so a module line that happens to begin like one stays a module line.
            if (section != "modules" && (key == "registers" || key == "frames" || key == "threads"))
            {
                section = key;
                continue;
            }
            if (section.empty())
            {
                if (colon != std::string::npos)
                    dump.fields[key] = line.substr(colon + 2);
                continue;
            }
            if (section == "registers")
            {
                std::istringstream parts(line);
                std::string name;
                std::string value;
                parts >> name >> value;
                // Base 16 takes the digits with or without "0x"; text that is not a number gives
                // 0.
                dump.registers[name] = std::strtoull(value.c_str(), nullptr, 16);
            }
            else if (section == "frames")
            {
                std::istringstream parts(line);
                std::string index;
                std::string address;
                std::string location;
                parts >> index >> address;
                std::getline(parts, location);
                location.erase(0, location.find_first_not_of(' '));
                Frame frame;
                frame.address = std::strtoull(address.c_str(), nullptr, 16);
                // The last plus splits the location, so a module name may hold plus signs itself:
                // "a++b+0x10" gives module "a++b" and offset 16. Without a plus the whole text is
                // the module and the offset is 0.
                const size_t plus = location.rfind('+');
                frame.module = location.substr(0, plus);
                frame.offset = plus == std::string::npos ? 0 : std::strtoull(location.c_str() + plus + 1, nullptr, 16);
                dump.frames.push_back(frame);
            }
            else if (section == "threads")
            {
                dump.threads.push_back(line);
            }
            else if (section == "modules")
            {
                dump.modules.push_back(line);
            }
        }
        return dump;
    }
};
