#pragma once

#include <algorithm>
#include <functional>
#include <ranges>

/// Searches over the keys of a sorted list of key-value pairs.
namespace Game::SortedListExtensions {

template <class List, class Key, class Comparer>
auto FirstNotBelow(const List& list, const Key& key, Comparer comparer) {
    return std::ranges::lower_bound(list, key, comparer, [](const auto& entry) -> const auto& { return entry.first; });
}

/// The index of the key, or the bitwise complement of the index of the first larger key.
template <class List, class Key, class Comparer = std::less<>>
int BinarySearch(const List& list, const Key& key, Comparer comparer = {}) {
    const auto found = FirstNotBelow(list, key, comparer);
    const auto index = static_cast<int>(std::ranges::distance(list.begin(), found));
    return found != list.end() && !comparer(key, found->first) ? index : ~index;
}

/// A view of every key from low up to but not including high.
template <class List, class Key, class Comparer = std::less<>>
auto GetKeyRangeBetween(const List& list, const Key& low, const Key& high, Comparer comparer = {}) {
    const auto start = FirstNotBelow(list, low, comparer);
    const auto stop = comparer(low, high) ? FirstNotBelow(list, high, comparer) : start;
    return std::ranges::subrange(start, stop) | std::views::keys;
}

}
