// A window's visibility or enabled callback that is one const method of the window's owner: the
// owner keeps one of these per question beside the windows it answers for.
//
//     bool HasActiveHero() const;
//     WindowFlagMethod<&HeroBar::HasActiveHero> hasActiveHero{*this};
//     ...
//     abilityPanel.SetVisibleCallback(&hasActiveHero);
//
// The method takes nothing, or the window asked about when one answer serves several windows told
// apart by the window itself. It holds a reference to its owner only: nothing is allocated, and it
// lives and dies with the owner.
#pragma once

#include "Core/Type/MethodOwner.h"
#include "Core/Window/WindowFlagCallback.h"

#include <type_traits>

template <auto Method>
class WindowFlagMethod final : public WindowFlagCallback
{
public:
    using Owner = MethodOwner<Method>;
    static_assert(std::is_const_v<Owner>, "an answer changes nothing of its owner");

    explicit WindowFlagMethod(Owner& owner_)
        : owner(owner_)
    {
    }
    WindowFlagMethod(const WindowFlagMethod&) = delete;
    WindowFlagMethod& operator=(const WindowFlagMethod&) = delete;

    bool Answer(const Window& window) const override
    {
        if constexpr (std::is_invocable_v<decltype(Method), Owner&, const Window&>)
            return (owner.*Method)(window);
        else
            return (owner.*Method)();
    }

private:
    Owner& owner;
};
