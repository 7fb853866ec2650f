#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

template <class Key>
concept HashableKey = requires(const Key& key) {
    { std::hash<Key>{}(key) } -> std::convertible_to<std::size_t>;
};

/// A map that keeps the order of insertion. A small one looks up linearly; a large one with a hashable key keeps an
/// index, so that filling it stays linear. An insertion may move the values.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) : entries(initial) {}

    Value& operator[](const Key& key) {
        const auto found = find(key);
        if (found != end()) return found->second;
        entries.emplace_back(key, Value{});
        if constexpr (Indexed) {
            // A small map has no index; a large one keeps it up to date once it is built.
            if (!index.empty() && index.size() + 1 == entries.size()) index.emplace(key, entries.size() - 1);
        }
        return entries.back().second;
    }

    const Value& at(const Key& key) const {
        const auto found = find(key);
        if (found == end()) throw std::out_of_range("The key is not in the map");
        return found->second;
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    auto find(const Key& key) { return entries.begin() + Position(key); }
    auto find(const Key& key) const { return entries.begin() + Position(key); }
    bool contains(const Key& key) const { return find(key) != end(); }
    bool erase(const Key& key) {
        if constexpr (Indexed) {
            if (!index.empty() && index.size() == entries.size()) return EraseIndexed(key);
        }
        const bool erased = std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
        if constexpr (Indexed) {
            if (erased) index.clear();
        }
        return erased;
    }
    void clear() {
        entries.clear();
        if constexpr (Indexed) index.clear();
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    static constexpr bool Indexed = HashableKey<Key>;
    static constexpr std::size_t IndexedFrom = 32;  ///< Entries; below that a linear look-up is quicker.

    std::ptrdiff_t Position(const Key& key) const {
        if constexpr (Indexed) {
            if (entries.size() >= IndexedFrom) {
                // Rebuilt after an erasure; an index of fewer keys than entries means that some key stands twice,
                // and the first one is then the one found, as by the linear look-up.
                if (index.size() != entries.size()) Reindex();
                const auto found = index.find(key);
                return found == index.end() ? std::ssize(entries) : static_cast<std::ptrdiff_t>(found->second);
            }
        }
        return std::ranges::find(entries, key, &value_type::first) - entries.begin();
    }

    /// Only for an indexed key. Moves the later entries up, in the index too, without making it anew.
    bool EraseIndexed(const Key& key) {
        const auto found = index.find(key);
        if (found == index.end()) return false;
        const std::size_t erased = found->second;
        index.erase(found);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(erased));
        for (auto& entry : index) entry.second -= entry.second > erased ? 1 : 0;
        return true;
    }

    /// Only for an indexed key.
    void Reindex() const {
        index.clear();
        for (std::size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].first, i);
    }

    std::vector<value_type> entries;
    [[no_unique_address]] mutable std::conditional_t<Indexed, std::unordered_map<Key, std::size_t>, std::monostate>
        index;
};

}
