/*
 * Reads or receives JSON text, parses it into a shared immutable document and hands out its root
 * as a JsonField, turning parse errors into ContentErrors.
 */
#include "engine/assets/JsonContent.h"

#include <fstream>
#include <sstream>

#include "engine/core/ContentError.h"

namespace engine {

JsonContent::JsonContent(std::shared_ptr<const nlohmann::json> document, std::string file)
    : m_document(std::move(document)), m_file(std::move(file)) {}

JsonContent JsonContent::LoadFile(const std::filesystem::path& path) {
  const std::string name = path.string();
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) throw ContentError(name, "", "file not found");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(name, "", "cannot open file");
  std::ostringstream text;
  // An empty file gets through here as empty text and is then reported by Parse as invalid JSON.
  text << in.rdbuf();
  if (in.bad()) throw ContentError(name, "", "cannot read file");
  return Parse(text.str(), name);
}

JsonContent JsonContent::Parse(std::string_view text, std::string sourceName) {
  try {
    auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
    return JsonContent(std::move(document), std::move(sourceName));
  } catch (const nlohmann::json::parse_error& error) {
    throw ContentError(std::move(sourceName), "", std::string("invalid JSON: ") + error.what());
  }
}

// The field shares ownership of the document, so it stays usable after this object is gone. The
// empty path marks the root.
JsonField JsonContent::Root() const { return JsonField(m_document, m_document.get(), m_file, ""); }

}  // namespace engine
