#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantor {

// The one way the game stops game time: a rewarded video, a popup, a screen
// that pauses. Each takes a hold; game time stands (time scale 0) while any
// hold is taken and runs again only when the last one is released, so one
// pause ending never un-pauses another. Real time, and so the deferred save,
// runs on throughout.
//
//   m_pause = GamePause::Acquire("gem popup");  // game time stops
//   m_pause.Release();                          // or let the hold go out of scope
//
// When the last hold goes, the time scale is put back to what it was when
// the first one was taken.
class GamePause {
 public:
  // A taken pause. Move-only; releasing twice, or an empty hold, does nothing.
  class Hold {
   public:
    Hold() = default;
    Hold(Hold&& other) noexcept;
    Hold& operator=(Hold&& other) noexcept;
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold();

    void Release();
    bool IsHeld() const;

   private:
    friend class GamePause;
    explicit Hold(std::uint64_t id) : m_id(id) {}

    std::uint64_t m_id = 0;  // 0: nothing held
  };

  // `reason` names the holder in the log and in Holders().
  [[nodiscard]] static Hold Acquire(std::string reason);
  static bool IsPaused();
  static std::size_t HoldCount();
  // The reasons of the holds taken now, oldest first.
  static std::vector<std::string> Holders();
  // Forgets every hold without touching the time scale (a new run starts
  // with a new application, whose time scale is 1). Holds taken before stay
  // released for good.
  static void Reset();

 private:
  static void Release(std::uint64_t id);
};

}  // namespace Vantor
