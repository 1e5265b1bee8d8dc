#pragma once

#include <concepts>
#include <optional>
#include <ranges>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "services/data/JSON.h"
#include "services/data/JSONExtensions.h"

namespace Orlumi::Tools::Extensions {

// A key-value container: std::map, std::unordered_map and the like.
template <typename M>
concept Dictionary = requires(M dictionary, const typename M::key_type& key) {
  typename M::key_type;
  typename M::mapped_type;
  dictionary.find(key);
  dictionary.insert_or_assign(key, std::declval<typename M::mapped_type>());
};

// A dictionary whose keys can name JSON members.
template <typename M>
concept NamedDictionary = Dictionary<M> && std::convertible_to<typename M::key_type, std::string>;

class DictionnaryExtensions {
 public:
  // Every entry of every dictionary; for a key met more than once the first value wins.
  template <Dictionary M, std::same_as<M>... More>
  static M Fuse(const M& first, const More&... more) {
    M fused = first;
    (Add(fused, more, false), ...);
    return fused;
  }
  template <Dictionary M>
  static M Fuse(const std::vector<M>& dictionaries) {
    M fused;
    for (const auto& dictionary : dictionaries) Add(fused, dictionary, false);
    return fused;
  }

  // Adds each entry of `other` whose key is absent; an existing key is overwritten only when `replace`.
  template <Dictionary M>
  static void Add(M& dictionary, const M& other, bool replace) {
    for (const auto& [key, value] : other) {
      if (replace || dictionary.find(key) == dictionary.end()) dictionary.insert_or_assign(key, value);
    }
  }

  // "Directory<K, V> :" and a line "Key : k - Value : v" per entry, for logs.
  template <Dictionary M>
  static std::string IntoString(const M& dictionary) {
    std::string text = "Directory<" + TypeName(typeid(typename M::key_type)) + ", " +
                       TypeName(typeid(typename M::mapped_type)) + "> :";
    for (const auto& [key, value] : dictionary) {
      text += "\nKey : " + Text(key) + " - Value : " + Text(value);
    }
    return text;
  }

  // An object with a member per entry: numbers, strings, booleans and JSON as
  // they are, records as their JSON, lists as arrays, dictionaries as objects.
  // A slot without a record becomes null.
  template <NamedDictionary M>
  static JSONNode ConvertToJSON(const M& dictionary) {
    JSONNode object = JSONNode::object();
    for (const auto& [key, value] : dictionary) object[std::string(key)] = ToNode(value);
    return object;
  }
  // None for a missing dictionary.
  template <NamedDictionary M>
  static std::optional<JSONNode> ConvertToJSON(const M* dictionary) {
    if (!dictionary) return std::nullopt;
    return ConvertToJSON(*dictionary);
  }

  // Empties every list (also lists shared through pointers), then the dictionary.
  template <Dictionary M>
  static void DeepClear(M& dictionary) {
    for (auto& entry : dictionary) {
      auto& list = entry.second;
      if constexpr (requires { list->clear(); }) {
        if (list) list->clear();
      } else {
        list.clear();
      }
    }
    dictionary.clear();
  }

  // A readable type name: the usual names for strings and numbers, otherwise
  // the compiler's own.
  static std::string TypeName(const std::type_info& type);

  template <typename V>
  static JSONNode ToNode(const V& value) {
    if constexpr (std::same_as<V, JSONNode>) {
      return value;
    } else if constexpr (RecordSlot<V>) {
      const JSONBasedClass* record = JSONExtensions::RecordIn(value);
      return record ? record->ToJSON() : JSONNode();
    } else if constexpr (std::convertible_to<const V&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (NamedDictionary<V>) {
      return ConvertToJSON(value);
    } else if constexpr (std::ranges::range<V>) {
      JSONNode array = JSONNode::array();
      for (const auto& element : value) array.push_back(ToNode(element));
      return array;
    } else {
      return JSONNode(value);
    }
  }

 private:
  template <typename V>
  static std::string Text(const V& value) {
    if constexpr (std::convertible_to<const V&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (std::is_arithmetic_v<V>) {
      std::ostringstream stream;
      stream << std::boolalpha << value;
      return stream.str();
    } else {
      return Libs::JSON::JSON::ToText(ToNode(value));
    }
  }
};

}  // namespace Orlumi::Tools::Extensions
