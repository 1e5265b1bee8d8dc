#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "util/Singleton.h"

namespace {

// Stands in for a scene component: Awake registers, and a refused one asks to
// have its object destroyed (recorded here).
class Director : public Vantor::Utils::Singleton<Director> {
 public:
  explicit Director(std::vector<Director*>& destroyed) : m_destroyed(destroyed) {}
  void Awake() {
    if (!RegisterInstance()) m_destroyed.push_back(this);
  }

 private:
  std::vector<Director*>& m_destroyed;
};

}  // namespace

TEST(Singleton, FirstStaysTheInstanceAndLaterOnesAskToBeDestroyed) {
  std::vector<Director*> destroyed;
  EXPECT_EQ(Director::Instance(), nullptr);
  {
    auto first = std::make_unique<Director>(destroyed);
    first->Awake();
    auto second = std::make_unique<Director>(destroyed);
    second->Awake();
    EXPECT_EQ(Director::Instance(), first.get());
    EXPECT_EQ(destroyed, std::vector<Director*>{second.get()});
    second.reset();  // the refused one going away leaves the instance alone
    EXPECT_EQ(Director::Instance(), first.get());
  }
  // The instance died: it no longer answers, and a new one can take its place.
  EXPECT_EQ(Director::Instance(), nullptr);
  auto next = std::make_unique<Director>(destroyed);
  next->Awake();
  EXPECT_EQ(Director::Instance(), next.get());
}
