/*
 * Makes overlay objects that raise the factory's `alive` count when built and lower it when
 * destroyed.
 */
#include "fakes/FakeLoadingScreenFactory.h"

namespace fakes {
namespace {

class Overlay : public platform::IHostObject {
 public:
  explicit Overlay(int& alive) : m_alive(alive) { ++m_alive; }
  ~Overlay() override { --m_alive; }
  const std::string& Name() const override { return m_name; }
  bool IsPersistent() const override { return false; }

 private:
  // Refers to the factory's own counter, so the factory must outlive its overlays.
  int& m_alive;
  std::string m_name = "LoadingScreen";
};

}  // namespace

std::unique_ptr<platform::IHostObject> FakeLoadingScreenFactory::Create() {
  ++created;
  return std::make_unique<Overlay>(alive);
}

}  // namespace fakes
