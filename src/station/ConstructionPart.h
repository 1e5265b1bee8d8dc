#pragma once

namespace engine {
class GameObject;
}

namespace Vantor {

// The scaffolding where the next part will stand; shown for the first marker
// whose level is at least the station's.
struct ConstructionPart {
  engine::GameObject* constructionPartGO = nullptr;
  int constructionPartLevel = 0;
};

}  // namespace Vantor
