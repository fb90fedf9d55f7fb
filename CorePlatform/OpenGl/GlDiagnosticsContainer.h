// One container of the diagnostics report: named text properties in the order
// they were gathered, and child containers (one per device where there are
// several). Stands in for the diagnostic provider's containers.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct GlDiagnosticsContainer
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> properties;
    std::vector<GlDiagnosticsContainer> children;

    void Add(const char* property, std::string value) { properties.emplace_back(property, std::move(value)); }
    GlDiagnosticsContainer& AddChild(std::string childName)
    {
        children.push_back(GlDiagnosticsContainer{std::move(childName), {}, {}});
        return children.back();
    }
    const std::string* FindProperty(const std::string& property) const
    {
        for (const auto& entry : properties)
        {
            if (entry.first == property)
                return &entry.second;
        }
        return nullptr;
    }
    const GlDiagnosticsContainer* FindChild(const std::string& childName) const
    {
        for (const GlDiagnosticsContainer& child : children)
        {
            if (child.name == childName)
                return &child;
        }
        return nullptr;
    }
};
