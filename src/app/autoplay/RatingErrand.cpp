/*
 * Maps the page the rating popup shows to the button to press, checking the like page first; other
 * popups give null.
 */
#include "app/autoplay/RatingErrand.h"

#include "menus/RatingPopup.h"
#include "ui/PushButton.h"

namespace Vantor {

engine::ui::Button* RatingErrand::Answer(UI::AUIPopup& popup) {
  auto* rating = dynamic_cast<Scene::MainScene::UI::RatingPopup*>(&popup);
  if (rating == nullptr) return nullptr;
  if (rating->IsLikePageShown()) return &rating->YesLikeButton();
  if (rating->IsRatePageShown()) return &rating->NoRateButton();
  return nullptr;
}

}  // namespace Vantor
