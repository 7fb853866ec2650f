#pragma once

#include <string_view>

/// The addresses of a release. Whatever leads to one that is empty is left out of the screens.
namespace Content::Links {

inline constexpr std::string_view PrivacyPolicy = "";
inline constexpr std::string_view StorePagePrefix = "";  ///< The app's identifier is appended.
inline constexpr std::string_view HomePage = "";
inline constexpr std::string_view CommunityPage = "";
inline constexpr std::string_view NewsPage = "";

}
