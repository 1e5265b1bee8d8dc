#pragma once

#include <memory>
#include <vector>

namespace engine {
class RenderTexture;
}

namespace Vantor {

// The off-screen pictures of the case's evidence: a photo step draws its
// pieces into them as it starts, and a later find step of the same case shows
// one again. One list for the whole run, sized by the content tables
// (photoEvidencesRenderTexture), so every step of every case shares it.
class EvidenceSnapshots {
 public:
  // The picture at `index`, or null when the content tables have none there.
  static std::shared_ptr<engine::RenderTexture> Get(int index);
  static int Count();
  // Drops the pictures (a new root with other content tables builds them anew).
  static void Reset();

 private:
  static std::vector<std::shared_ptr<engine::RenderTexture>>& Targets();
};

}  // namespace Vantor
