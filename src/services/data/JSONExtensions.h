#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/data/ImageData.h"
#include "services/data/JSON.h"
#include "services/data/JSONBasedClass.h"

namespace Orlumi::Tools::Extensions {

using Libs::JSON::JSONBasedClass;
using Libs::JSON::JSONNode;

// A record the conversions can build: a JSONBasedClass with a default state to load into.
template <typename T>
concept JSONRecord = std::derived_from<T, JSONBasedClass> && std::default_initializable<T>;

// A place in a list that holds a record, or may hold none (a pointer, an optional).
template <typename S>
concept RecordSlot = JSONRecord<S> || requires(const S& slot) {
  static_cast<bool>(slot);
  { *slot } -> std::convertible_to<const JSONBasedClass&>;
};

// Conversions between the JSON model and records, lists and dictionaries of
// records, and pictures. The readers take JSON that may come from storage: a
// node of the wrong shape gives none (the Convert* forms) or is left out (the
// Set* forms), never an exception.
class JSONExtensions {
 public:
  // Every member of every object; a later object's member replaces an earlier
  // one. Nodes that are no objects add nothing.
  static JSONNode Fuse(const std::vector<JSONNode>& objects);

  // Two objects: each member of `addition` is added when the base lacks it,
  // merged when both are objects, array-merged when both are arrays and not
  // `replace`, else replaced only when `replace`. Two arrays: element i is
  // merged when both are objects, else put at i when `replace`, else appended.
  // Other pairs leave the base as it is. Returns `base`.
  static JSONNode& Merge(JSONNode& base, const JSONNode& addition, bool replace);

  // {"width": w, "height": h, "texture": the PNG bytes in Base64}.
  static JSONNode ConvertToJSON(const ImageData& image);
  // None unless "width" and "height" are positive and "texture" is Base64 of a
  // PNG of that size.
  static std::optional<ImageData> ConvertToImage(const JSONNode& object);

  // Each record's JSON; a slot without a record gives an empty object.
  template <RecordSlot S>
  static JSONNode ConvertIntoJSONArray(const std::vector<S>& list) {
    JSONNode array = JSONNode::array();
    for (const auto& slot : list) {
      const JSONBasedClass* record = RecordIn(slot);
      array.push_back(record ? record->ToJSON() : JSONNode::object());
    }
    return array;
  }

  // Each record's JSON, null for a slot without one; none for a missing list.
  template <RecordSlot S>
  static std::optional<JSONNode> SetIntoJSONArray(const std::vector<S>* list) {
    if (!list) return std::nullopt;
    JSONNode array = JSONNode::array();
    for (const auto& slot : *list) {
      const JSONBasedClass* record = RecordIn(slot);
      array.push_back(record ? record->ToJSON() : JSONNode());
    }
    return array;
  }

  // A new T, loaded from `object` when it is one (a dictionary's record gets its key as id).
  template <JSONRecord T>
  static T ConvertInto(const JSONNode& object) {
    return Load<T>(object, nullptr).value_or(T{});
  }
  template <JSONRecord T>
  static T ConvertInto(const JSONNode& object, const std::string& id) {
    return Load<T>(object, &id).value_or(T{});
  }

  // A record per element; none when `array` is no array or any element is no record.
  template <JSONRecord T>
  static std::optional<std::vector<T>> ConvertIntoList(const JSONNode& array) {
    if (!array.is_array()) return std::nullopt;
    std::vector<T> list;
    list.reserve(array.size());
    for (const auto& element : array) {
      auto record = Load<T>(element, nullptr);
      if (!record) return std::nullopt;
      list.push_back(std::move(*record));
    }
    return list;
  }

  // The records among the elements; anything else is left out.
  template <JSONRecord T>
  static std::vector<T> SetIntoList(const JSONNode& array) {
    std::vector<T> list;
    if (!array.is_array()) return list;
    for (const auto& element : array) {
      if (auto record = Load<T>(element, nullptr)) list.push_back(std::move(*record));
    }
    return list;
  }

  // Member name -> record loaded with the name as id; none when `object` is no
  // object or any member is no record.
  template <JSONRecord T>
  static std::optional<std::map<std::string, T>> ConvertIntoDictionary(const JSONNode& object) {
    if (!object.is_object()) return std::nullopt;
    std::map<std::string, T> dictionary;
    for (const auto& [name, member] : object.items()) {
      auto record = Load<T>(member, &name);
      if (!record) return std::nullopt;
      dictionary.insert_or_assign(name, std::move(*record));
    }
    return dictionary;
  }

  // The members that are records; the others are left out.
  template <JSONRecord T>
  static std::map<std::string, T> SetIntoDictionary(const JSONNode& object) {
    std::map<std::string, T> dictionary;
    if (!object.is_object()) return dictionary;
    for (const auto& [name, member] : object.items()) {
      if (auto record = Load<T>(member, &name)) dictionary.insert_or_assign(name, std::move(*record));
    }
    return dictionary;
  }

  // Member name -> list of records; none when any member is not an array of records.
  template <JSONRecord T>
  static std::optional<std::map<std::string, std::vector<T>>> ConvertIntoListedDictionary(
      const JSONNode& object) {
    if (!object.is_object()) return std::nullopt;
    std::map<std::string, std::vector<T>> dictionary;
    for (const auto& [name, member] : object.items()) {
      auto list = ConvertIntoList<T>(member);
      if (!list) return std::nullopt;
      dictionary.insert_or_assign(name, std::move(*list));
    }
    return dictionary;
  }

  // The members that are arrays, each with the records among its elements.
  template <JSONRecord T>
  static std::map<std::string, std::vector<T>> SetIntoListedDictionary(const JSONNode& object) {
    std::map<std::string, std::vector<T>> dictionary;
    if (!object.is_object()) return dictionary;
    for (const auto& [name, member] : object.items()) {
      if (member.is_array()) dictionary.insert_or_assign(name, SetIntoList<T>(member));
    }
    return dictionary;
  }

  template <RecordSlot S>
  static const JSONBasedClass* RecordIn(const S& slot) {
    if constexpr (JSONRecord<S>) {
      return &slot;
    } else {
      return slot ? &static_cast<const JSONBasedClass&>(*slot) : nullptr;
    }
  }

 private:
  // None when `node` is no object, or the record refuses it by throwing a
  // JSON type error (a record reading a member with the wrong type).
  template <JSONRecord T>
  static std::optional<T> Load(const JSONNode& node, const std::string* id) {
    if (!node.is_object()) return std::nullopt;
    T record;
    JSONBasedClass& base = record;  // through the base: a record may hide the overload it does not override
    try {
      if (id) {
        base.Init(node, *id);
      } else {
        base.Init(node);
      }
    } catch (const JSONNode::exception&) {
      return std::nullopt;
    }
    return record;
  }
};

}  // namespace Orlumi::Tools::Extensions
