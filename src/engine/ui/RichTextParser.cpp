/*
 * Cuts a markup string into runs of one style each. Parse goes from one '<' to the next, passes
 * the text between to a RunBuilder and asks ReadTag whether a known tag starts there. If the tag
 * is unreadable or the builder refuses it, its '<' stays as text and the scan resumes one
 * character later. The builder keeps a stack of styles with the caller's base at the bottom, and
 * pending text becomes a run just before the style changes. Finish comes last, as it moves the
 * runs out.
 */
#include "engine/ui/RichTextParser.h"

#include <charconv>
#include <optional>

namespace engine::ui {

namespace {

enum class TagKind { Bold, Color, Size };

struct Tag {
  TagKind kind = TagKind::Bold;
  bool closing = false;
  Color color;
  float size = 0.0f;
  // Characters from '<' through '>', which is how far Parse skips: 3 for "<b>".
  size_t length = 0;
};

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

std::optional<Color> ParseHexColor(std::string_view value) {
  // Quotes are optional. The size check keeps a lone quote from counting as both ends, which would
  // make size() - 2 wrap around.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  if (value.empty() || value[0] != '#') return std::nullopt;
  value.remove_prefix(1);
  // Six or eight digits, so the pairwise loop below can read value[i + 1] without passing the end.
  if (value.size() != 6 && value.size() != 8) return std::nullopt;
  // Alpha starts opaque and is overwritten only by an eight-digit value: "#FF8000" gives 255, 128,
  // 0, 255.
  unsigned channels[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < value.size(); i += 2) {
    auto high = HexDigit(value[i]);
    auto low = HexDigit(value[i + 1]);
    if (!high || !low) return std::nullopt;
    channels[i / 2] = static_cast<unsigned>(*high * 16 + *low);
  }
  return Color::FromRgba8(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<float> ParseSize(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  int size = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  // from_chars stops at the first character it can't use, so the end check is what rejects "12px"
  // and "1.5". A number too big for int comes back as an error.
  if (error != std::errc() || end != value.data() + value.size() || size <= 0) return std::nullopt;
  return std::min(static_cast<float>(size), RichTextParser::kMaxSize);
}

// Reads the tag starting at markup[0] == '<', if it is one we know.
std::optional<Tag> ReadTag(std::string_view markup) {
  size_t close = markup.find('>');
  if (close == std::string_view::npos) return std::nullopt;
  // Matched exactly, so "<B>" or "< b>" stays text. In "<a <b>" the body is "a <b", which fails,
  // and Parse then finds the "<b>" on its next step.
  std::string_view body = markup.substr(1, close - 1);
  auto make = [&](TagKind kind, bool closing) {
    Tag tag;
    tag.kind = kind;
    tag.closing = closing;
    tag.length = close + 1;
    return tag;
  };
  if (body == "/b") return make(TagKind::Bold, true);
  if (body == "/color") return make(TagKind::Color, true);
  if (body == "/size") return make(TagKind::Size, true);
  if (body == "b") return make(TagKind::Bold, false);
  if (body.starts_with("color=")) {
    auto color = ParseHexColor(body.substr(6));
    if (!color) return std::nullopt;
    Tag tag = make(TagKind::Color, false);
    tag.color = *color;
    return tag;
  }
  if (body.starts_with("size=")) {
    auto size = ParseSize(body.substr(5));
    if (!size) return std::nullopt;
    Tag tag = make(TagKind::Size, false);
    tag.size = *size;
    return tag;
  }
  return std::nullopt;
}

class RunBuilder {
 public:
  // The base's TagKind is a filler: Close refuses to pop the last entry before looking at it.
  explicit RunBuilder(const TextRun& base) { m_styles.push_back({base, TagKind::Bold}); }

  void Append(std::string_view text) { m_pending.append(text); }

  // Returns false when the tag cannot apply (a closing tag with nothing open of its kind).
  bool Apply(const Tag& tag) {
    if (tag.closing) return Close(tag.kind);
    // Text gathered so far belongs to the old style, so it has to leave before the new one is
    // pushed.
    Flush();
    // Starting from the innermost style lets nested tags add up.
    TextRun style = m_styles.back().run;
    if (tag.kind == TagKind::Bold) style.bold = true;
    if (tag.kind == TagKind::Color) {
      style.color = tag.color;
      style.colored = true;
    }
    if (tag.kind == TagKind::Size) style.size = tag.size;
    m_styles.push_back({style, tag.kind});
    return true;
  }

  std::vector<TextRun> Finish() {
    Flush();
    return std::move(m_runs);
  }

 private:
  struct Style {
    TextRun run;
    TagKind openedBy;
  };

  // In "<b><size=20>x</b>" the innermost tag is the size, so "</b>" is refused and shown.
  bool Close(TagKind kind) {
    // Only the innermost tag closes; a mismatched close is shown as text, like other typos.
    if (m_styles.size() <= 1 || m_styles.back().openedBy != kind) return false;
    Flush();
    m_styles.pop_back();
    return true;
  }

  void Flush() {
    if (m_pending.empty()) return;
    TextRun run = m_styles.back().run;
    run.text = std::move(m_pending);
    m_pending.clear();
    // A tag pair around nothing leaves equal neighbours: "a<b></b>c" ends as the single run "ac".
    if (!m_runs.empty() && SameStyle(m_runs.back(), run)) {
      m_runs.back().text += run.text;
      return;
    }
    m_runs.push_back(std::move(run));
  }

  static bool SameStyle(const TextRun& a, const TextRun& b) {
    return a.bold == b.bold && a.color == b.color && a.size == b.size && a.colored == b.colored;
  }

  std::vector<Style> m_styles;
  std::vector<TextRun> m_runs;
  std::string m_pending;
};

}  // namespace

std::vector<TextRun> RichTextParser::Parse(std::string_view markup, const TextRun& base) {
  RunBuilder builder(base);
  size_t i = 0;
  while (i < markup.size()) {
    size_t open = markup.find('<', i);
    if (open == std::string_view::npos) {
      builder.Append(markup.substr(i));
      break;
    }
    builder.Append(markup.substr(i, open - i));
    auto tag = ReadTag(markup.substr(open));
    if (tag && builder.Apply(*tag)) {
      i = open + tag->length;
      continue;
    }
    builder.Append("<");
    i = open + 1;
  }
  return builder.Finish();
}

std::string RichTextParser::StripTags(std::string_view markup) {
  std::string plain;
  for (const TextRun& run : Parse(markup, TextRun{})) plain += run.text;
  return plain;
}

}  // namespace engine::ui
