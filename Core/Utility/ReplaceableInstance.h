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
    // Null while the program's own serves. Replacing it from another file's static set-up is not
    // supported: this object's own set-up may run after it.
    Behaviour* replacement = nullptr;
};
