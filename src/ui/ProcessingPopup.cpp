/*
 * Builds a dimmed card in Awake, then shows and hides it by switching its game object on and off.
 * Create adds the component and hides it at once; Show sets the message before activating, so the
 * card doesn't appear with old text. Show, Message and Update use the pointers that Awake fills,
 * so Awake has to run before them.
 */
#include "ui/ProcessingPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GamePalette.h"
#include "ui/ViewBuilder.h"

namespace Vantor::UI {

using engine::ui::RectTransform;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};

}  // namespace

ProcessingPopup& ProcessingPopup::Create(engine::Transform& parent) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "ProcessingPopup");
  auto& popup = rect.GetGameObject().AddComponent<ProcessingPopup>();
  popup.Hide();
  return popup;
}

void ProcessingPopup::Awake() {
  engine::Transform& root = GetTransform();
  ViewBuilder::AddImage(ViewBuilder::AddStretched(root, "Dim"), GamePalette::kInk.WithAlpha(0.75f), true);
  RectTransform& card = ViewBuilder::AddRect(root, "Card", kCentre, {0, 0}, {760, 420});
  ViewBuilder::AddImage(card, GamePalette::kSlate, true);
  m_busyMark = &ViewBuilder::AddRect(card.GetTransform(), "BusyMark", kCentre, {0, 70}, {110, 110});
  ViewBuilder::AddImage(*m_busyMark, GamePalette::kGold, false);
  RectTransform& text = ViewBuilder::AddRect(card.GetTransform(), "Message", kCentre, {0, -100}, {700, 120});
  m_message = &ViewBuilder::AddText(text, "", 60.0f, GamePalette::kPaper, true);
}

void ProcessingPopup::Update() {
  // Real time: the game's clock is stopped while an ad is asked for.
  m_angle += kTurnDegreesPerSecond * engine::Time::UnscaledDeltaTime();
  // One subtraction is enough while a frame turns less than a full circle: at 358, a 0.02 s frame
  // adds 6 and 364 is kept as 4. Wrapping also keeps the float small, so small steps stay exact on
  // a long wait.
  if (m_angle >= 360.0f) m_angle -= 360.0f;
  m_busyMark->SetLocalEulerAngles({0, 0, -m_angle});
}

void ProcessingPopup::Show(const std::string& message) {
  m_message->SetText(message);
  GetGameObject().SetActive(true);
}

void ProcessingPopup::Hide() { GetGameObject().SetActive(false); }

bool ProcessingPopup::IsShown() const { return GetGameObject().ActiveSelf(); }

const std::string& ProcessingPopup::Message() const { return m_message->GetText(); }

}  // namespace Vantor::UI
