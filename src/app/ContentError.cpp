/*
 * Builds an error whose text joins file, field and message with colons.
 */
#include "app/ContentError.h"

#include <utility>

namespace Vantor {

namespace {

std::string Describe(const std::string& file, const std::string& field, const std::string& message) {
  if (field.empty()) return file + ": " + message;
  return file + ": " + field + ": " + message;
}

}  // namespace

// The base class is initialised first, so Describe reads both strings before they are moved from.
ContentError::ContentError(std::string file, std::string field, const std::string& message)
    : std::runtime_error(Describe(file, field, message)),
      m_file(std::move(file)),
      m_field(std::move(field)) {}

}  // namespace Vantor
