#pragma once

namespace engine {

// Anything with an opacity of its own (a canvas group) that animation clips may
// fade. Graphics with a colour are faded through IColorTarget instead.
class IAlphaTarget {
 public:
  virtual ~IAlphaTarget() = default;
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
