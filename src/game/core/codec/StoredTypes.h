#pragma once

#include "engine/base/OrderedMap.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What the codec can store, and the "$type" tag of each kind:
///  - bool, int, std::int64_t, float, double, std::string, Vec3, Quat, std::vector, std::array and OrderedMap;
///  - an enumeration, tagged by a `constexpr std::string_view StoredTypeOf(TheEnum)` beside it;
///  - a record: any type with `static constexpr std::string_view StoredType` and `void Describe(Archive&)`. Add
///    `static constexpr bool TakesId = true` when the format counts it as an object that is never shared;
///  - a pointer to a StoredObject, which may be shared, cyclic or of a derived kind.
namespace Game {

class Archive;

/// A record with an identity. An ObjectGraph owns it; the members that refer to it are plain pointers.
class StoredObject {
public:
    virtual ~StoredObject() = default;

    /// The `StoredType` of the most derived class.
    virtual std::string_view RuntimeType() const = 0;
    /// Lists the stored members: its own first, then its base's.
    virtual void Describe(Archive& archive) = 0;
};

template <class T>
concept StoredRecord = requires(T record, Archive& archive) { record.Describe(archive); };
template <class T>
concept StoredReference = std::is_pointer_v<T> && std::derived_from<std::remove_pointer_t<T>, StoredObject>;
template <class T>
concept StoredScalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

template <class T>
concept StoredMap = requires { typename T::mapped_type; };
template <class T>
concept StoredTextMap = StoredMap<T> && std::same_as<typename T::key_type, std::string>;

namespace TypeTags {
inline constexpr std::string_view Bool = "System.Boolean";
inline constexpr std::string_view Int = "System.Int32";
inline constexpr std::string_view Long = "System.Int64";
inline constexpr std::string_view Float = "System.Single";
inline constexpr std::string_view Double = "System.Double";
inline constexpr std::string_view Text = "System.String";

bool IsScalar(std::string_view tag);
/// The generic tag of a map, with its two arguments qualified by their library.
std::string Map(std::string_view key, std::string_view value);
/// Whether two tags name one kind. Maps are told apart by their arguments alone, whichever library version wrote them.
bool Match(std::string_view first, std::string_view second);
}

template <class T>
std::string TypeTagOf() {
    using std::same_as, std::string;
    if constexpr (same_as<T, bool>)
        return string(TypeTags::Bool);
    else if constexpr (same_as<T, int>)
        return string(TypeTags::Int);
    else if constexpr (same_as<T, std::int64_t>)
        return string(TypeTags::Long);
    else if constexpr (same_as<T, float>)
        return string(TypeTags::Float);
    else if constexpr (same_as<T, double>)
        return string(TypeTags::Double);
    else if constexpr (same_as<T, string>)
        return string(TypeTags::Text);
    else if constexpr (std::is_enum_v<T>)
        return string(StoredTypeOf(T{}));
    else if constexpr (StoredReference<T>)
        return string(std::remove_pointer_t<T>::StoredType);
    else if constexpr (StoredRecord<T>)
        return string(T::StoredType);
    else if constexpr (StoredMap<T>) {
        return TypeTags::Map(TypeTagOf<typename T::key_type>(), TypeTagOf<typename T::mapped_type>());
    } else
        return TypeTagOf<typename T::value_type>() + "[]";
}

}
