/*
 * Plays the engine's loop by advancing the clocks and calling listener hooks on the persistent
 * objects. An object's record is shared between the host and the handle given to the caller, so it
 * stays readable after the handle is destroyed.
 */
#include "fakes/FakeServicesHost.h"

#include <algorithm>

namespace fakes {
namespace {

class FakeHostObject : public platform::IHostObject {
 public:
  explicit FakeHostObject(std::shared_ptr<FakeServicesHost::Object> object) : m_object(std::move(object)) {}
  // Clearing the listener as well leaves no pointer to an owner that may be going away.
  ~FakeHostObject() override {
    m_object->alive = false;
    m_object->listener = nullptr;
  }
  const std::string& Name() const override { return m_object->name; }
  bool IsPersistent() const override { return true; }

 private:
  std::shared_ptr<FakeServicesHost::Object> m_object;
};

}  // namespace

std::unique_ptr<platform::IHostObject> FakeServicesHost::CreatePersistentObject(
    const std::string& name, bool visible, platform::IHostObjectListener* listener) {
  auto object = std::make_shared<Object>(Object{name, visible, listener, true});
  m_objects.push_back(object);
  return std::make_unique<FakeHostObject>(object);
}

template <typename F>
void FakeServicesHost::ForEachListener(F f) {
  // Snapshot: hooks may create or destroy objects.
  const auto objects = m_objects;
  for (const auto& object : objects) {
    // Checked just before the call, so an object destroyed by an earlier hook in this pass is
    // skipped. One created in a pass joins from the next: made in OnPhysicsStep, it still gets
    // OnFrame in the same frame.
    if (object->alive && object->listener) f(*object->listener);
  }
}

void FakeServicesHost::Frame(double dt) {
  ++m_frameCount;
  m_realTime += dt;
  // At time scale 0 game time stands still, yet real time and the hooks go on.
  m_gameTime += dt * m_timeScale;
  ForEachListener([](platform::IHostObjectListener& l) { l.OnPhysicsStep(); });
  ForEachListener([](platform::IHostObjectListener& l) { l.OnFrame(); });
  ForEachListener([](platform::IHostObjectListener& l) { l.OnAfterFrame(); });
}

void FakeServicesHost::Frames(int count, double dt) {
  for (int i = 0; i < count; ++i) Frame(dt);
}

void FakeServicesHost::RunFor(double seconds, double dt) {
  // The half step absorbs rounding in the summed time, which could otherwise add a frame. From 0,
  // RunFor(1, 0.25) ends at 0.875 and runs four frames. dt must be above zero or the loop never
  // ends.
  const double end = m_realTime + seconds - dt / 2.0;
  while (m_realTime < end) Frame(dt);
}

void FakeServicesHost::Quit() {
  // Listeners are told first, so IsApplicationRunning() has not yet been changed by Quit() during
  // their hooks.
  ForEachListener([](platform::IHostObjectListener& l) { l.OnApplicationQuit(); });
  m_running = false;
}

std::size_t FakeServicesHost::AliveObjectCount() const {
  return static_cast<std::size_t>(
      std::count_if(m_objects.begin(), m_objects.end(), [](const auto& o) { return o->alive; }));
}

void FakeServicesHost::DisableObject(const std::string& name) {
  const auto objects = m_objects;
  for (const auto& object : objects) {
    // The object stays alive and goes on receiving frame hooks afterwards.
    if (object->alive && object->name == name && object->listener) object->listener->OnDisabled();
  }
}

}  // namespace fakes
