/*
 * Defines the enumerations used in analytics events and turns their values into event text. The
 * numbers are written out, so reordering members does not change them. Each ToString returns the
 * member's name as a literal, so a renamed member needs its text looked at as well, and changing
 * the text changes what the events carry.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Orlumi::Services::ExternalServices::Analytics {

// Where a parameter carries one of these, it carries the member's name.
enum class AD_TYPE : std::int32_t {
  Banner = 0,
  Interstitial = 1,
  Rewarded = 2,
  Ads = 3,
  CrossPromoInterstitial = 4
};
enum class AD_LOCATION : std::int32_t { END_GAMES = 0, STAGE = 1, INFINITE = 2, SHOP = 3, SKIN = 4 };
enum class INIT_STATE : std::int32_t { START = 0, FAILED = 1, DONE = 2, RETRY = 3 };
enum class COMPLETION_STATUS : std::int32_t { FAIL = 0, COMPLETE = 1 };

inline std::string ToString(AD_TYPE type) {
  switch (type) {
    case AD_TYPE::Banner:
      return "Banner";
    case AD_TYPE::Interstitial:
      return "Interstitial";
    case AD_TYPE::Rewarded:
      return "Rewarded";
    case AD_TYPE::Ads:
      return "Ads";
    case AD_TYPE::CrossPromoInterstitial:
      return "CrossPromoInterstitial";
  }
  // Reached by a value cast from a number outside the list: 7 gives "7". Without a default case,
  // compilers can warn when a new member is not handled above.
  return std::to_string(static_cast<std::int32_t>(type));
}

inline std::string ToString(AD_LOCATION location) {
  switch (location) {
    case AD_LOCATION::END_GAMES:
      return "END_GAMES";
    case AD_LOCATION::STAGE:
      return "STAGE";
    case AD_LOCATION::INFINITE:
      return "INFINITE";
    case AD_LOCATION::SHOP:
      return "SHOP";
    case AD_LOCATION::SKIN:
      return "SKIN";
  }
  return std::to_string(static_cast<std::int32_t>(location));
}

inline std::string ToString(INIT_STATE state) {
  switch (state) {
    case INIT_STATE::START:
      return "START";
    case INIT_STATE::FAILED:
      return "FAILED";
    case INIT_STATE::DONE:
      return "DONE";
    case INIT_STATE::RETRY:
      return "RETRY";
  }
  return std::to_string(static_cast<std::int32_t>(state));
}

inline std::string ToString(COMPLETION_STATUS status) {
  // There is no numeric fallback here: a value other than FAIL reads as "COMPLETE".
  return status == COMPLETION_STATUS::FAIL ? "FAIL" : "COMPLETE";
}

}  // namespace Orlumi::Services::ExternalServices::Analytics
