// A set of values of one enumeration, kept as bits by ordinal (the Pascal-style set type), and
// the ordinal range of each enumeration for range checks of stored values.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace qarn::plans {

// Specialised next to every enumeration: `count` is the number of values.
template <typename E> struct EnumTraits;

template <typename E> constexpr int EnumCount() { return EnumTraits<E>::count; }
template <typename E> constexpr int Ord(E value) { return static_cast<int>(value); }
template <typename E> constexpr bool InRange(int ordinal) { return ordinal >= 0 && ordinal < EnumCount<E>(); }
// The value of a stored ordinal, or `fallback` when it lies outside the enumeration.
template <typename E> constexpr E EnumFromOrdinal(int ordinal, E fallback)
{
    return InRange<E>(ordinal) ? static_cast<E>(ordinal) : fallback;
}

template <typename E> class EnumSet {
public:
    constexpr EnumSet() = default;
    constexpr EnumSet(std::initializer_list<E> values)
    {
        for (E v : values)
            bits_ |= bit(v);
    }
    static constexpr EnumSet FromBits(std::uint64_t bits)
    {
        EnumSet s;
        s.bits_ = bits & All().bits_;
        return s;
    }
    static constexpr EnumSet All()
    {
        EnumSet s;
        s.bits_ = EnumCount<E>() >= 64 ? ~std::uint64_t(0) : ((std::uint64_t(1) << EnumCount<E>()) - 1);
        return s;
    }

    constexpr std::uint64_t Bits() const { return bits_; }
    constexpr bool Contains(E v) const { return (bits_ & bit(v)) != 0; }
    constexpr bool IsEmpty() const { return bits_ == 0; }
    constexpr int Count() const
    {
        int n = 0;
        for (std::uint64_t b = bits_; b; b &= b - 1)
            ++n;
        return n;
    }
    constexpr EnumSet& Include(E v)
    {
        bits_ |= bit(v);
        return *this;
    }
    constexpr EnumSet& Exclude(E v)
    {
        bits_ &= ~bit(v);
        return *this;
    }
    constexpr EnumSet operator+(EnumSet o) const { return FromRaw(bits_ | o.bits_); }
    constexpr EnumSet operator-(EnumSet o) const { return FromRaw(bits_ & ~o.bits_); }
    constexpr EnumSet operator*(EnumSet o) const { return FromRaw(bits_ & o.bits_); }
    constexpr bool operator==(const EnumSet&) const = default;

private:
    static constexpr std::uint64_t bit(E v) { return std::uint64_t(1) << static_cast<int>(v); }
    static constexpr EnumSet FromRaw(std::uint64_t b)
    {
        EnumSet s;
        s.bits_ = b;
        return s;
    }
    std::uint64_t bits_ = 0;
};

} // namespace qarn::plans
