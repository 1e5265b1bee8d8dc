/*
 * Turns a type's runtime name into a readable dotted one: demangled through the C++ ABI, "::"
 * swapped for dots, and the short name cut from that.
 */
#include "ui/UIViewType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Vantor::UI {

namespace {

std::string Demangled(const char* mangled) {
  int status = 0;
  // The demangler hands back a malloc'd buffer, so free must release it, not delete.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

}  // namespace

std::string UIViewType::DottedName(std::string_view qualified) {
  std::string dotted;
  dotted.reserve(qualified.size());
  for (std::size_t i = 0; i < qualified.size(); ++i) {
    // Only a pair of colons becomes a dot; a single one is copied.
    if (qualified[i] == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
      dotted += '.';
      ++i;
      continue;
    }
    dotted += qualified[i];
  }
  return dotted;
}

std::string UIViewType::FullName() const { return DottedName(Demangled(m_index.name())); }

std::string UIViewType::Name() const {
  const std::string full = FullName();
  // Without a dot the full name already is the class name.
  const std::size_t dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace Vantor::UI
