/*
 * Turns a type_info into a name for log text, from a fixed table first and the demangler
 * otherwise.
 */
#include "services/data/DictionnaryExtensions.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Orlumi::Tools::Extensions {

std::string DictionnaryExtensions::TypeName(const std::type_info& type) {
  static const std::unordered_map<std::type_index, std::string> kNames = {
      {typeid(std::string), "string"},    {typeid(bool), "bool"},          {typeid(int), "int"},
      {typeid(unsigned), "unsigned int"}, {typeid(std::int64_t), "int64"}, {typeid(std::uint64_t), "uint64"},
      {typeid(float), "float"},           {typeid(double), "double"},      {typeid(JSONNode), "JSONNode"},
  };
  if (const auto it = kNames.find(type); it != kNames.end()) return it->second;
  int status = 0;
  // The demangler allocates its result with malloc, so the pointer must release it with std::free,
  // not delete.
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  // When demangling fails, the raw mangled name is returned, so the result is still usable in a
  // log.
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace Orlumi::Tools::Extensions
