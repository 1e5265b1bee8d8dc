/*
 * Stateless helpers that reduce shop activity to two event shapes: a resource flow, whose
 * direction is in its key, and an unlock, whose kind is in its "type" parameter.
 */
#pragma once

#include <string>

namespace Orlumi::Services::ExternalServices::Analytics {

// Resource flows and unlocks.
class ShopEvents {
 public:
  static void ResourcesEarned(const std::string& name, float amount, const std::string& itemType,
                              const std::string& itemId);
  static void ResourcesSpent(const std::string& name, float amount, const std::string& itemType,
                             const std::string& itemId);
  // "resources " + transactionType, with "name", "amount", "itemType", "itemId".
  static void ResourcesEvents(const std::string& name, float amount, const std::string& itemType,
                              const std::string& itemId, const std::string& transactionType);
  // The key is "unlock" for every kind of item, so UnlockSkin("red") sends "type" = "skin" and
  // "name" = "red".
  static void Unlock(const std::string& type, const std::string& name);
  static void UnlockSkin(const std::string& skinName) { Unlock("skin", skinName); }
};

}  // namespace Orlumi::Services::ExternalServices::Analytics
