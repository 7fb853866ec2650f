#pragma once

#include <vector>

namespace Game {

/// A list that content fills once and components share.
template <class T>
struct BaseListScriptable {
    std::vector<T> m_Details;

    const T& Item(int index) const { return m_Details.at(index); }
    int Count() const { return static_cast<int>(m_Details.size()); }
};

}
