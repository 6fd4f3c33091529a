#pragma once

// Three values kept together, like a pair with one more member.
template <typename T1, typename T2, typename T3>
struct TCmnTriple
{
    TCmnTriple() = default;
    TCmnTriple(T1 const& a, T2 const& b, T3 const& c)
        : first(a), second(b), third(c)
    {
    }

    bool operator==(TCmnTriple const& other) const
    {
        return first == other.first && second == other.second && third == other.third;
    }
    bool operator!=(TCmnTriple const& other) const { return !(*this == other); }

    T1 first{};
    T2 second{};
    T3 third{};
};
