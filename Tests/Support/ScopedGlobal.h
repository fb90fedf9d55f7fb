// A global pointer (a g_... system) pointed at a test's object for the object's scope, and put back
// to what it was however the scope ends: a failed ASSERT_ returns from the test body, and a later
// test must not find the global still pointing at this test's destroyed object. Declare it right
// after the object it points at, so it is restored before that object goes.
#pragma once

template <typename T>
class ScopedGlobal
{
public:
    template <typename U>
    ScopedGlobal(T*& global_, U* value)
        : global(global_)
        , previous(global_)
    {
        global = value;
    }
    ~ScopedGlobal() { global = previous; }
    ScopedGlobal(const ScopedGlobal&) = delete;
    ScopedGlobal& operator=(const ScopedGlobal&) = delete;

    T* Previous() const { return previous; }

private:
    T*& global;
    T* const previous;
};

template <typename T, typename U>
ScopedGlobal(T*&, U*) -> ScopedGlobal<T>;
