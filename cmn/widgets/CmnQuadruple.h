#pragma once

// Four values kept together, like a pair with two more members.
template <typename T1, typename T2, typename T3, typename T4>
struct TCmnQuadruple
{
    TCmnQuadruple() = default;
    TCmnQuadruple(T1 const& a, T2 const& b, T3 const& c, T4 const& d)
        : first(a), second(b), third(c), fourth(d)
    {
    }

    T1 first{};
    T2 second{};
    T3 third{};
    T4 fourth{};
};

// Orders quadruples by their first members alone.
struct TCmnLessThanQuadrupleFirst
{
    template <typename T1, typename T2, typename T3, typename T4>
    bool operator()(TCmnQuadruple<T1, T2, T3, T4> const& a, TCmnQuadruple<T1, T2, T3, T4> const& b) const
    {
        return a.first < b.first;
    }
};
