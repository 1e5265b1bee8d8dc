/*
 * Turns command-line words into a filled LaunchOptions. Parse walks the words once, splits off an
 * inline value, and looks the flag up in one of two tables: switches, which stand alone, and value
 * flags, whose handler gets the text to convert. The handlers check that text through the small
 * parsers at the top, which report a bad one through Refuse. Rules that involve two flags are
 * checked after the walk, so the order of flags on the command line does not matter. An exception
 * leaves the caller with no half-filled options.
 */
#include "desktop/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

namespace Vantor::Desktop {

namespace {

// Being noreturn, it lets the parsers below call it in a failed check and carry on without a dummy
// return value.
[[noreturn]] void Refuse(std::string_view flag, std::string_view expected, std::string_view got) {
  throw std::invalid_argument(std::string(flag) + ": expected " + std::string(expected) + ", got '" +
                              std::string(got) + "'");
}

// Both bounds are inclusive. The parser is strict: from_chars skips no leading spaces, takes no
// plus sign, and takes a minus only for signed types, so "-1" is refused as a seed.
template <typename Int>
Int ParseInteger(std::string_view flag, std::string_view text, Int minimum, Int maximum,
                 std::string_view what) {
  Int value{};
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // An error code alone would miss trailing text: "12abc" converts to 12 without error, but ptr
  // stops at the "a" instead of the end. A number too large for Int comes back as an error, not as
  // a wrapped value.
  if (text.empty() || error != std::errc() || ptr != end || value < minimum || value > maximum) {
    Refuse(flag, what, text);
  }
  return value;
}

double ParseNumber(std::string_view flag, std::string_view text, std::string_view what) {
  // std::from_chars for double is missing from this standard library; strtod
  // with a full-consumption check is as strict.
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // strtod also reads "inf" and "nan" as complete numbers, and turns an overflow such as "1e999"
  // into infinity, so the finite check is what refuses them.
  if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(value)) Refuse(flag, what, text);
  return value;
}

std::filesystem::path ParsePath(std::string_view flag, std::string_view text) {
  if (text.empty()) Refuse(flag, "a path", text);
  return std::filesystem::path(std::string(text));
}

// For "540x960" the x is at index 3, which gives "540" and "960". In "540x960x2" the second half
// is "960x2" and fails on its leftover text; "x960" fails on an empty width. The message then
// quotes only the half that failed.
engine::IVec2 ParseWindow(std::string_view flag, std::string_view text) {
  constexpr std::string_view kWhat = "WIDTHxHEIGHT, each 64 to 8192 pixels (like 540x960)";
  const auto x = text.find('x');
  if (x == std::string_view::npos) Refuse(flag, kWhat, text);
  const int width = ParseInteger<int>(flag, text.substr(0, x), 64, 8192, kWhat);
  const int height = ParseInteger<int>(flag, text.substr(x + 1), 64, 8192, kWhat);
  return {width, height};
}

// Checks the shape alone, not whether a translation exists. The language part must be lower case,
// so "EN" is refused.
bool IsLanguageCode(std::string_view code) {
  // "en", "fr", "pt-BR", "zh-Hans": a 2-3 letter language, an optional subtag.
  const auto dash = code.find('-');
  // Without a dash, the count is npos and substr returns the whole code.
  const std::string_view language = code.substr(0, dash);
  if (language.size() < 2 || language.size() > 3) return false;
  for (char c : language) {
    if (c < 'a' || c > 'z') return false;
  }
  if (dash == std::string_view::npos) return true;
  const std::string_view subtag = code.substr(dash + 1);
  // "en-" fails here on an empty subtag. "zh-Hans-CN" passes the length check with "Hans-CN" but
  // fails below, because a second dash is not alphanumeric.
  if (subtag.size() < 2 || subtag.size() > 8) return false;
  for (char c : subtag) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

using ValueHandler = std::function<void(LaunchOptions&, std::string_view flag, std::string_view value)>;
using SwitchHandler = std::function<void(LaunchOptions&)>;

// Built on the first call and then shared. The keys are views of string literals, which outlive
// the map.
const std::map<std::string_view, ValueHandler>& ValueFlags() {
  static const std::map<std::string_view, ValueHandler> flags = {
      {"--data-dir", [](LaunchOptions& o, auto f, auto v) { o.dataDir = ParsePath(f, v); }},
      {"--assets-dir", [](LaunchOptions& o, auto f, auto v) { o.assetsDir = ParsePath(f, v); }},
      {"--autoplay",
       [](LaunchOptions& o, auto f, auto v) {
         o.autoplay = ParseInteger<int>(f, v, 1, 100000, "a number of cases from 1 to 100000");
       }},
      {"--seed",
       [](LaunchOptions& o, auto f, auto v) {
         o.seed = ParseInteger<std::uint64_t>(f, v, 0, std::numeric_limits<std::uint64_t>::max(),
                                              "a whole number from 0 to 18446744073709551615");
       }},
      {"--fixed-dt",
       [](LaunchOptions& o, auto f, auto v) {
         constexpr std::string_view kWhat = "seconds per frame, above 0 and at most 1";
         const double seconds = ParseNumber(f, v, kWhat);
         // Zero is refused and exactly 1 is accepted.
         if (!(seconds > 0.0 && seconds <= 1.0)) Refuse(f, kWhat, v);
         o.fixedDt = seconds;
       }},
      {"--max-frames",
       [](LaunchOptions& o, auto f, auto v) {
         o.maxFrames = ParseInteger<std::uint64_t>(f, v, 1, std::numeric_limits<std::uint64_t>::max(),
                                                   "a number of frames, at least 1");
       }},
      {"--screenshot-dir", [](LaunchOptions& o, auto f, auto v) { o.screenshotDir = ParsePath(f, v); }},
      {"--record-input", [](LaunchOptions& o, auto f, auto v) { o.recordInput = ParsePath(f, v); }},
      {"--replay-input", [](LaunchOptions& o, auto f, auto v) { o.replayInput = ParsePath(f, v); }},
      {"--lang",
       [](LaunchOptions& o, auto f, auto v) {
         if (!IsLanguageCode(v)) Refuse(f, "a language code like en, fr or pt-BR", v);
         o.lang = std::string(v);
       }},
      {"--time-offset",
       [](LaunchOptions& o, auto f, auto v) {
         // Ten thousand years either way is more than any test needs, and
         // keeps the millisecond clock far from overflow.
         constexpr std::int64_t kLimit = 315'360'000'000;
         // 10,000 years of 365 days of 86,400 seconds give the limit; in milliseconds it is about
         // 3.2e14, against an int64 maximum of about 9.2e18.
         o.timeOffsetSeconds =
             ParseInteger<std::int64_t>(f, v, -kLimit, kLimit, "a whole number of seconds (may be negative)");
       }},
      {"--window", [](LaunchOptions& o, auto f, auto v) { o.window = ParseWindow(f, v); }},
      {"--log-level",
       [](LaunchOptions& o, auto f, auto v) {
         const auto level = engine::Log::ParseLevel(v);
         if (!level) Refuse(f, "debug, info, warning or error", v);
         o.logLevel = *level;
       }},
      {"--ads-fill",
       [](LaunchOptions& o, auto f, auto v) {
         constexpr std::string_view kWhat = "a probability from 0 to 1";
         const double rate = ParseNumber(f, v, kWhat);
         // Unlike the frame step, both ends are valid here: 0 and 1 are accepted.
         if (rate < 0.0 || rate > 1.0) Refuse(f, kWhat, v);
         o.adsFill = rate;
       }},
      {"--raster-cache-mb",
       [](LaunchOptions& o, auto f, auto v) {
         o.rasterCacheMegabytes = ParseInteger<std::uint32_t>(f, v, 0, 4096, "megabytes from 0 to 4096");
       }},
  };
  return flags;
}

const std::map<std::string_view, SwitchHandler>& SwitchFlags() {
  static const std::map<std::string_view, SwitchHandler> flags = {
      {"--headless", [](LaunchOptions& o) { o.headless = true; }},
      {"--offline", [](LaunchOptions& o) { o.offline = true; }},
      {"--no-ads", [](LaunchOptions& o) { o.noAds = true; }},
      {"--autoplay-lose", [](LaunchOptions& o) { o.autoplayLose = true; }},
      {"--autoplay-station", [](LaunchOptions& o) { o.autoplayStation = true; }},
      {"--help", [](LaunchOptions& o) { o.help = true; }},
      {"--version", [](LaunchOptions& o) { o.version = true; }},
      {"-h", [](LaunchOptions& o) { o.help = true; }},
  };
  return flags;
}

}  // namespace

// A repeated value flag overwrites the earlier one. --help and --version do not end the walk, so a
// bad word after them still throws.
LaunchOptions LaunchOptions::Parse(std::span<const std::string_view> args) {
  LaunchOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view flag = args[i];
    std::optional<std::string_view> inlineValue;
    // Splits at the first equals sign, so "--data-dir=a=b" gives the value "a=b". A single-dash
    // word is not split: "-h=1" stays whole and ends as an unknown option.
    if (const auto equals = flag.find('='); flag.starts_with("--") && equals != std::string_view::npos) {
      inlineValue = flag.substr(equals + 1);
      flag = flag.substr(0, equals);
    }
    // Handled before the tables because its value is optional, which neither table can express.
    if (flag == "--check-content") {
      // The folder is optional: a following word that is not a flag is it.
      if (!inlineValue && i + 1 < args.size() && !args[i + 1].starts_with("-")) inlineValue = args[++i];
      // The bare flag stores an empty path, which still differs from an unset option. An explicit
      // but empty value, as in "--check-content=", is refused by ParsePath.
      options.checkContent = inlineValue ? ParsePath(flag, *inlineValue) : std::filesystem::path();
      continue;
    }
    if (auto it = SwitchFlags().find(flag); it != SwitchFlags().end()) {
      if (inlineValue) throw std::invalid_argument(std::string(flag) + " takes no value");
      it->second(options);
      continue;
    }
    auto it = ValueFlags().find(flag);
    if (it == ValueFlags().end()) {
      if (!flag.starts_with("-"))
        throw std::invalid_argument("unexpected argument '" + std::string(flag) + "'");
      throw std::invalid_argument("unknown option " + std::string(flag));
    }
    // The next word is taken even if it starts with a dash, which "--time-offset -3600" depends
    // on. "--seed=" counts as having a value, an empty one, and the handler refuses it.
    if (!inlineValue) {
      if (i + 1 >= args.size()) throw std::invalid_argument(std::string(flag) + " needs a value");
      inlineValue = args[++i];
    }
    it->second(options, flag, *inlineValue);
  }
  if (options.recordInput && options.replayInput) {
    // A run has one input journal: the replay would win and the asked-for
    // recording would silently never be written (or, on the same file,
    // truncate the journal being replayed).
    throw std::invalid_argument("--record-input and --replay-input cannot be used together");
  }
  if (options.autoplayLose && !options.autoplay) {
    // Asked for alone it would do nothing, and a test relying on it would pass by playing nothing.
    throw std::invalid_argument("--autoplay-lose needs --autoplay N");
  }
  if (options.autoplayStation && !options.autoplay) {
    // The station is built with the coins of the cases played first.
    throw std::invalid_argument("--autoplay-station needs --autoplay N");
  }
  return options;
}

// Skips the program name. The views point into argv, but the handlers copy what they keep, so the
// result does not depend on argv staying alive.
LaunchOptions LaunchOptions::Parse(int argc, const char* const* argv) {
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args);
}

// The flags and defaults here are written by hand: keep them in step with the two tables, the
// range checks and the initial values in the struct.
std::string LaunchOptions::Usage() {
  return R"(Usage: casefile [options]

  --data-dir DIR          save file, preferences and logs (default: $XDG_DATA_HOME/casefile)
  --assets-dir DIR        content folder to load (default: the installed or source assets/)
  --headless              no window on screen, no sound device
  --autoplay N            the built-in player plays N cases, then quits
  --autoplay-lose         with --autoplay: lose a minigame, take the second chance, lose the case
  --autoplay-station      with --autoplay: after the cases, build the station with the coins won,
                          wait its hour on the game's clock and collect the gems
  --seed N                seeds every random draw
  --fixed-dt S            advance the clocks by S seconds per frame
  --max-frames N          quit after N frames
  --screenshot-dir DIR    save a PNG at every screen opening and minigame start and end
  --record-input FILE     journal every input event with its frame
  --replay-input FILE     replay a journal
  --lang CODE             language (en, fr, ...)
  --offline               no network
  --no-ads                ads off
  --ads-fill RATE         fill probability 0..1 of the simulated ad network
  --raster-cache-mb N     disk room for rasterised pictures (default 32, 0 keeps none)
  --time-offset S         shift the UTC clock by S seconds
  --window WxH            window size in pixels (default 540x960)
  --log-level L           debug, info, warning or error (default info)
  --check-content [DIR]   validate a content folder (default: the assets folder) and quit:
                          exit 0, or 2 with the file and the field at fault
  --version               print the version and quit
  --help                  this text
)";
}

}  // namespace Vantor::Desktop
