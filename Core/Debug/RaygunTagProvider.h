// The source of the tags a crash report carries (the game object supplies them).
#pragma once

class DynamicString;
template <typename T>
class DynamicVector;

class RaygunTagProvider
{
public:
    // Appends the tags, in the order the report lists them. Called on the reporting thread.
    virtual void GetTags(DynamicVector<DynamicString>& tags) = 0;

protected:
    ~RaygunTagProvider() = default;
};
