// The one instance of a behaviour the program runs with, which a test or a view may replace
// for a while: Set(nullptr) brings the program's own back. The replacement is not owned.
#pragma once

template <typename Behaviour, typename ProgramBehaviour = Behaviour>
class ReplaceableInstance
{
public:
    Behaviour& Get() { return replacement != nullptr ? *replacement : program; }
    void Set(Behaviour* other) { replacement = other; }

private:
    ProgramBehaviour program;
    // Null while the program's own serves: constant-initialised, so no start-up order matters.
    Behaviour* replacement = nullptr;
};
