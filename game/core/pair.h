// Two small records that carry a couple of values: Pair<T1, T2>, a typed value (copied on assignment, so
// a pair taken out of a container changes the stored one only when written back), and ObjectPair, two
// untyped values shared by reference (hold it through std::shared_ptr; it cannot be copied).
#pragma once

#include <any>
#include <utility>

namespace Quillory {

template <class T1, class T2>
class Pair {
public:
    Pair() = default;
    Pair(T1 f, T2 s) : m_First(std::move(f)), m_Second(std::move(s)) {}

    const T1& First() const { return m_First; }
    void SetFirst(T1 value) { m_First = std::move(value); }
    const T2& Second() const { return m_Second; }
    void SetSecond(T2 value) { m_Second = std::move(value); }

private:
    T1 m_First{};
    T2 m_Second{};
};

class ObjectPair {
public:
    ObjectPair(std::any first, std::any second) : m_First(std::move(first)), m_Second(std::move(second)) {}
    ObjectPair(const ObjectPair&) = delete;
    ObjectPair& operator=(const ObjectPair&) = delete;

    const std::any& First() const { return m_First; }
    void SetFirst(std::any value) { m_First = std::move(value); }
    const std::any& Second() const { return m_Second; }
    void SetSecond(std::any value) { m_Second = std::move(value); }

private:
    std::any m_First;
    std::any m_Second;
};

}  // namespace Quillory
