#include "Core/File/FilePathText.h"

#include <algorithm>
#include <filesystem>

std::string FilePathText::WithForwardSlashes(const char* path)
{
    std::string text = path != nullptr ? path : "";
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

std::string FilePathText::Join(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

FilePathText::Parts FilePathText::Split(const char* fileName)
{
    const std::string text = WithForwardSlashes(fileName);
    Parts parts;
    const size_t slash = text.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    parts.folder = text.substr(0, nameStart);
    const std::string leaf = text.substr(nameStart);
    const size_t dot = leaf.rfind('.');
    if (dot == std::string::npos)
    {
        parts.name = leaf;
    }
    else
    {
        parts.name = leaf.substr(0, dot);
        parts.extension = leaf.substr(dot);
    }
    return parts;
}

std::string FilePathText::Combine(const std::string& base, const std::string& leaf)
{
    const std::string combined = !leaf.empty() && leaf[0] == '/' ? leaf : Join(base, leaf);
    std::string normal = std::filesystem::path(combined).lexically_normal().string();
    if (normal.size() > 1 && normal.back() == '/' && (leaf.empty() || leaf.back() != '/'))
        normal.pop_back();
    return normal;
}
