// The class a member function belongs to, const for a const member function: what an adaptor that
// calls one method of its owner holds a reference to.
//
//     MethodOwner<&Panel::IsOpen>   // const Panel, for bool Panel::IsOpen() const
#pragma once

template <typename Method>
struct MethodOwnerOf;

template <typename Result, typename Owner, typename... Arguments>
struct MethodOwnerOf<Result (Owner::*)(Arguments...)>
{
    using Type = Owner;
};

template <typename Result, typename Owner, typename... Arguments>
struct MethodOwnerOf<Result (Owner::*)(Arguments...) const>
{
    using Type = const Owner;
};

template <auto Method>
using MethodOwner = typename MethodOwnerOf<decltype(Method)>::Type;
