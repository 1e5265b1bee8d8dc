#pragma once

#include <cstdint>
#include <memory>

#include "util/Event.h"

namespace engine {

class GameObject;
class Component;

// What scene objects and components share: an id, a lifeline that weak handles
// watch, and a "destroyed" event so tweens and subscriptions bound to a target
// can end with it.
class Object {
 public:
  // Shared with every Handle to this object; cleared when the object dies.
  struct Lifeline {
    Object* target = nullptr;
  };

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t Id() const { return m_id; }

  // Raised once, just before the object is freed (after OnDestroy for
  // components). Created on first use: most objects never need it.
  Vantor::Utils::Event<>& Destroyed();

  const std::shared_ptr<Lifeline>& GetLifeline();

  // Deferred to the end of the frame; children go with their parent.
  static void Destroy(GameObject& object);
  static void Destroy(Component& component);
  // At once. For engine internals: never on an object whose hook is running.
  static void DestroyImmediate(GameObject& object);
  static void DestroyImmediate(Component& component);
  // Moves a root object (and its children) to the persistent area.
  static void DontDestroyOnLoad(GameObject& object);

 protected:
  Object();
  ~Object();

  // Called by the engine right before the memory goes: raises Destroyed and
  // cuts every handle.
  void ReleaseLifeline();

 private:
  std::uint64_t m_id;
  std::shared_ptr<Lifeline> m_lifeline;
  std::unique_ptr<Vantor::Utils::Event<>> m_destroyed;
};

}  // namespace engine
