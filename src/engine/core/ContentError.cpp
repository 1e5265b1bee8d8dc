/*
 * Builds the error text from file, optional field and problem.
 */
#include "engine/core/ContentError.h"

namespace engine {

namespace {
std::string Compose(const std::string& file, const std::string& field, const std::string& problem) {
  if (field.empty()) return file + ": " + problem;
  return file + ": field '" + field + "': " + problem;
}
}  // namespace

// The base is built first, so Compose reads both strings before they are moved.
ContentError::ContentError(std::string file, std::string field, const std::string& problem)
    : std::runtime_error(Compose(file, field, problem)), m_file(std::move(file)), m_field(std::move(field)) {}

}  // namespace engine
