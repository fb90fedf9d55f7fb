// The text side of paths, with no look at the disk: separators, joining, and a
// file name's folder, name and extension. Paths from data use backslashes; every
// result uses forward slashes.
#pragma once

#include <string>

class FilePathText
{
public:
    // The parts of a file name: folder (with its last separator), name, extension (with its dot).
    struct Parts
    {
        std::string folder;
        std::string name;
        std::string extension;
    };

    static std::string WithForwardSlashes(const char* path);
    // The name under the folder, with one separator between them.
    static std::string Join(const std::string& folder, const std::string& name);
    static Parts Split(const char* fileName);
    // The leaf under the base (a leaf that starts at the root stands alone), with "." and
    // ".." resolved in the text; a trailing separator stays only when the leaf has one.
    static std::string Combine(const std::string& base, const std::string& leaf);
};
