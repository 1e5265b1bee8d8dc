#pragma once

namespace platform {

// The game's own face of the store-rating prompt (its rating popup). The
// prompt shows it when its conditions allow and hides it once answered.
class IRatingAlert {
 public:
  virtual ~IRatingAlert() = default;
  virtual void ShowRatingAlert() = 0;
  virtual void HideRatingAlert() = 0;
};

// When the prompt may ask. Custom events are the game's own milestones (none
// are needed by default); the cool-down follows a "later"; the launch delay
// keeps the prompt away from the first minutes of a run.
struct StoreRatingSettings {
  int minimumCustomEvents = 0;
  double postponeCooldownHours = 8.0;
  double delayAfterLaunchHours = 0.0;
};

// The store-rating prompt: decides when the player is asked to rate the game,
// opens the store page on yes and remembers the answers across runs.
class IStoreRatingPrompt {
 public:
  virtual ~IStoreRatingPrompt() = default;
  virtual void Configure(const StoreRatingSettings& settings) = 0;
  // Starts the launch delay from now; nothing is shown before.
  virtual void Initialize() = 0;
  // The popup to show; null: none (the prompt then never shows).
  virtual void SetAlert(IRatingAlert* alert) = 0;
  virtual void LogCustomEvent() = 0;
  // Shows the popup when every condition allows; true when it did.
  virtual bool Show() = 0;
  // Rate now: the store page opens and the player is not asked again.
  virtual void AnswerPositive() = 0;
  // No: the player is not asked again.
  virtual void AnswerNegative() = 0;
  // Later: asked again after the cool-down.
  virtual void AnswerNeutral() = 0;
};

}  // namespace platform
