/*
 * Builds the weapon-choice screen once and refills it for each step. Create lays out the title,
 * the photo card and kMaxWeapons buttons, and Init, which needs that layout, then shows as many
 * buttons as the step has weapons. Init collapses every element and starts two routines, one that
 * opens the elements in turn and one that later bounces the right weapon. The elements share
 * m_sizeLerps, whose order, set by BuildLayout, is the entrance order. A tap goes through
 * OnClickWeapon, which reports right or wrong through onWeaponFound and leaves the consequences to
 * its listeners.
 */
#include "minigames/find/FindMinigamePanel.h"

#include <algorithm>
#include <optional>

#include "cases/FXManager.h"
#include "cases/GamePanel.h"
#include "cases/Level.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/common/EvidenceSnapshots.h"
#include "minigames/common/MinigamePanelBuilder.h"
#include "minigames/common/TapRingEffect.h"
#include "minigames/find/FindMinigameManager.h"
#include "ui/GamePalette.h"
#include "ui/ScenePicture.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"
#include "ui/motion/SizeLerp.h"

namespace Vantor::Scene::MainScene::UI {

namespace {

using Vantor::UI::UIStyle;

// In reference units from the screen's centre; the top 180 stay for the in-case bar.
constexpr engine::Vec2 kTitlePos{0.0f, 700.0f};
// Centred at 700, the title spans 630 to 770, so its lower edge meets the top of the photo card at
// 360 + 270 = 630.
constexpr engine::Vec2 kTitleSize{1000.0f, 140.0f};
// Everything stays above the in-case screen's skip button.
constexpr engine::Vec2 kPhotoPos{0.0f, 360.0f};
constexpr engine::Vec2 kPhotoSize{500.0f, 540.0f};
// Two rows of this height leave a gap of 40: the upper one ends at -140 - 170 = -310 and the lower
// one starts at -520 + 170 = -350.
constexpr engine::Vec2 kWeaponSize{460.0f, 340.0f};
constexpr float kColumnX = 250.0f;
constexpr float kRowY[2] = {-140.0f, -520.0f};
// Halfway between the two rows, so a single row sits in the middle of the same area.
constexpr float kSingleRowY = -330.0f;

engine::ui::RectTransform& AddChild(engine::Transform& parent, const char* name) {
  engine::GameObject& object = parent.GetGameObject().GetScene().CreateObject(name, &parent);
  return object.AddComponent<engine::ui::RectTransform>();
}

// With no size of its own the child fills exactly the given fraction of its parent, so it grows
// along when a SizeLerp opens the parent.
engine::ui::RectTransform& AddFraction(engine::Transform& parent, const char* name, engine::Vec2 min,
                                       engine::Vec2 max) {
  auto& rect = AddChild(parent, name);
  rect.SetAnchors(min, max);
  rect.SetSizeDelta({0.0f, 0.0f});
  return rect;
}

// The image ignores raycasts, so a panel laid over a button does not take the button's taps.
engine::ui::Image& AddPanel(engine::ui::RectTransform& rect, engine::AssetManager* assets,
                            engine::Color color) {
  auto& image = rect.GetGameObject().AddComponent<engine::ui::Image>();
  image.SetRaycastTarget(false);
  UIStyle::StyleRoundedPanel(image, assets, color);
  return image;
}

// Where button `i` of `count` stands: one row for two, two rows otherwise.
engine::Vec2 WeaponPosition(int i, int count) {
  // One weapon stands at x 0, two stand at -250 and 250.
  if (count <= 2) return {count == 1 ? 0.0f : (i == 0 ? -kColumnX : kColumnX), kSingleRowY};
  const int row = i / 2;
  // The third of three would hang to the left of its row, so it is centred: i = 2 gives row 1 and
  // x 0. With four, i = 2 goes to -250 and i = 3 to 250.
  const bool alone = row == 1 && count == 3;
  return {alone ? 0.0f : (i % 2 == 0 ? -kColumnX : kColumnX), kRowY[row]};
}

// Under the in-case screen: its bar and skip button are drawn over the dim and
// stay readable and tappable; nothing of the panel lies where they are. The
// panel goes just before it, or before the first child that is not a panel
// (the popups) when there is no in-case screen.
void PlaceUnderCaseScreen(engine::Transform& parent, engine::Transform& panel) {
  // Walks the siblings in order and stops at the first one the panel must precede. Other panels
  // are passed over, and if no child qualifies the panel keeps its place.
  const auto& children = parent.Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i] == &panel) continue;
    const engine::GameObject& child = children[i]->GetGameObject();
    if (child.GetComponent<GamePanel>() != nullptr || child.GetComponent<Vantor::UI::AUIPanel>() == nullptr) {
      // Indices past our own place shift by one once we leave it.
      panel.SetSiblingIndex(panel.GetSiblingIndex() < i ? i - 1 : i);
      // The move has just reordered the list being walked, so the loop must not go on.
      return;
    }
  }
}

}  // namespace

// Adds the component first, then places it and builds its children. The panel shows no step until
// Init is called, and the choice effect keeps the assets pointer, so the assets must outlive the
// panel.
FindMinigamePanel& FindMinigamePanel::Create(engine::Transform& parent, engine::AssetManager* assets) {
  engine::ui::RectTransform& rect = Vantor::UI::ViewBuilder::AddStretched(parent, "FindMinigamePanel");
  auto& panel = rect.GetGameObject().AddComponent<FindMinigamePanel>();
  PlaceUnderCaseScreen(parent, rect);
  panel.m_assets = assets;
  panel.BuildLayout(assets);
  panel.m_choiceFX = [assets](engine::Transform& canvasRoot, engine::Vec2 canvasPoint) {
    TapRingEffect::Spawn(canvasRoot, canvasPoint, assets, "ChoiceFX");
  };
  return panel;
}

// Creation order matters twice here: later siblings are drawn over earlier ones, and each
// AddSizeLerp call takes the next turn in the entrance (title, photo card, then the weapons from 0
// up).
void FindMinigamePanel::BuildLayout(engine::AssetManager* assets) {
  engine::Transform& root = GetTransform();
  auto& dim = AddChild(root, "Dim");
  dim.Stretch();
  auto& dimImage = dim.GetGameObject().AddComponent<engine::ui::Image>();
  dimImage.SetColor(GamePalette::kInk.WithAlpha(0.55f));
  dimImage.SetRaycastTarget(false);

  auto& title = AddChild(root, "Title");
  title.SetAnchoredPosition(kTitlePos);
  auto& titleText = title.GetGameObject().AddComponent<engine::ui::Text>();
  UIStyle::StyleTitle(titleText, GamePalette::kPaper);
  titleText.SetAlignment(engine::ui::Alignment::MiddleCenter);
  titleText.SetWrap(false);
  titleText.SetRaycastTarget(false);
  // With wrapping off, a long translation shrinks toward 56 instead of breaking into a second
  // line.
  titleText.SetBestFit(true, 56.0f, UIStyle::kTitleSize);
  m_title = &titleText;
  AddSizeLerp(title.GetGameObject(), kTitleSize);

  // The photo from the scene, pinned like a print with a gold tab.
  auto& card = AddChild(root, "PhotoCard");
  card.SetAnchoredPosition(kPhotoPos);
  // Made before the paper, so only its overhang shows: on the 500 by 540 card that is 10 units to
  // the right and 13.5 below.
  AddPanel(AddFraction(card, "Shadow", {0.0f, -0.025f}, {1.02f, 0.9875f}), assets, GamePalette::kPanelShadow);
  AddPanel(AddFraction(card, "Paper", {0.0f, 0.0f}, {1.0f, 1.0f}), assets, GamePalette::kPanel);
  // Leaves 430 by 432 units for the picture, nearly square, and keeps the strip above 0.87 free
  // for the tab.
  auto& photoRect = AddFraction(card, "Photo", {0.07f, 0.07f}, {0.93f, 0.87f});
  auto& photo = photoRect.GetGameObject().AddComponent<engine::ui::RawImage>();
  photo.SetRaycastTarget(false);
  m_evidenceRawImage = &photo;
  auto& tab = AddFraction(card, "Tab", {0.22f, 0.885f}, {0.78f, 0.975f});
  AddPanel(tab, assets, GamePalette::kGold);
  auto& tabText =
      AddFraction(tab, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}).GetGameObject().AddComponent<engine::ui::Text>();
  UIStyle::StyleButtonLabel(tabText, GamePalette::kInk);
  tabText.SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kCaptionSize + 8.0f);
  m_photoLabel = &tabText;
  AddSizeLerp(card.GetGameObject(), kPhotoSize);

  // All the buttons are made up front and live as long as the panel; Init only shows, hides and
  // moves them. A button's place in m_weapons is the weapon index used everywhere else.
  for (int i = 0; i < kMaxWeapons; ++i) {
    Vantor::UI::PushButton& button = UIStyle::CreateButton(root, "Weapon" + std::to_string(i), "",
                                                           UIStyle::ButtonKind::Primary, assets, kWeaponSize);
    auto& rect = static_cast<engine::ui::RectTransform&>(button.GetTransform());
    if (auto* face = button.GetGameObject().GetComponent<engine::ui::Image>())
      face->SetColor(GamePalette::kPanel);
    // The picture stands for the weapon, so the caption is switched off.
    if (engine::ui::Text* label = button.Label()) label->GetGameObject().SetActive(false);
    AddPanel(AddFraction(rect, "Back", {0.06f, 0.07f}, {0.94f, 0.93f}), assets, GamePalette::kMist);
    auto& icon = AddFraction(rect, "Icon", {0.1f, 0.08f}, {0.9f, 0.92f})
                     .GetGameObject()
                     .AddComponent<engine::ui::Image>();
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    // Init fetches the picture back through IconImage(), so without this the weapon would never be
    // drawn.
    button.SetIconImage(&icon);
    // These parts came with the button, before the backing and the icon, which would otherwise
    // cover them. Disable is raised second and so ends up above ShineClip.
    for (const char* part : {"ShineClip", "Disable"}) {
      for (engine::Transform* child : rect.Children()) {
        if (child->GetGameObject().Name() == part) child->SetAsLastSibling();
      }
    }
    m_weapons.push_back(&button);
    AddSizeLerp(button.GetGameObject(), kWeaponSize);
  }
}

// Gives an object two sizes, nothing at index 0 and full at index 1, and enlists it for the
// entrance. Init sends it to 0, Entrance to 1, and EntranceDone waits for it to rest there. The
// object must already have a RectTransform.
Vantor::UI::SizeLerp& FindMinigamePanel::AddSizeLerp(engine::GameObject& object, engine::Vec2 size) {
  auto& rect = *object.GetComponent<engine::ui::RectTransform>();
  rect.SetSizeDelta(size);
  auto& lerp = object.AddComponent<Vantor::UI::SizeLerp>();
  lerp.SetRect(&rect);
  lerp.SetSizes({{0.0f, 0.0f}, size});
  lerp.SetDamp(12.0f);
  m_sizeLerps.push_back(&lerp);
  return lerp;
}

void FindMinigamePanel::Start() {
  AUIPanel::Start();
  // The index is captured by value, so each button reports its own weapon. The buttons must exist
  // by now; Create sees to that.
  for (int i = 0; i < static_cast<int>(m_weapons.size()); ++i)
    m_clicks.push_back(m_weapons[static_cast<std::size_t>(i)]->AddOnClick([this, i] { OnClickWeapon(i); }));
}

void FindMinigamePanel::OnEnable() {
  AUIPanel::OnEnable();
  // True only when Init ran while the panel was hidden. Enabling it before the first Init starts
  // nothing.
  if (m_routinesPending) StartRoutines();
}

void FindMinigamePanel::OnDestroy() {
  // Cleared only if it still points here, so another panel registered since then stays attached.
  if (FindMinigameManager::attachedUI == this) FindMinigameManager::attachedUI = nullptr;
  AUIPanel::OnDestroy();
}

// Fills the panel for one step and may be called again for the next. The weapon index and count
// must be set before the routines start, since Hint reads them; m_reportedChoices keeps counting
// across steps.
void FindMinigamePanel::Init(int trueWeaponIndex, const std::vector<std::string>& weapons,
                             int evidenceTextureIndex) {
  // Names past the fourth are dropped, as there is no button for them.
  m_weaponCount = std::min(static_cast<int>(weapons.size()), kMaxWeapons);
  m_title->SetText(Vantor::UI::ViewBuilder::Term(kTitleTerm, "Which weapon did this?"));
  m_photoLabel->SetText(Vantor::UI::ViewBuilder::Term(kPhotoLabelTerm, "Your photo"));
  for (int i = 0; i < kMaxWeapons; ++i) {
    Vantor::UI::PushButton& button = *m_weapons[static_cast<std::size_t>(i)];
    // Ends the bounce that a hint may have left on this button in an earlier step.
    button.SetIsBouncing(false);
    button.GetGameObject().SetActive(i < m_weaponCount);
    if (i >= m_weaponCount) continue;
    static_cast<engine::ui::RectTransform&>(button.GetTransform())
        .SetAnchoredPosition(WeaponPosition(i, m_weaponCount));
    engine::ui::Image* icon = button.IconImage();
    if (icon == nullptr) continue;
    // The width in real pixels, so the picture is rasterized sharp: a raster scale of 1.5 gives
    // 690. Without assets it is 0, which the load call below raises to 16.
    const int pixels = m_assets != nullptr ? static_cast<int>(kWeaponSize.x * m_assets->RasterScale()) : 0;
    std::optional<engine::Sprite> sprite =
        ScenePicture::TryLoad(m_assets, weapons[static_cast<std::size_t>(i)], std::max(pixels, 16));
    // When the picture fails to load, the previous step's sprite is cleared and the image made
    // fully transparent. The button itself stays and can still be tapped.
    icon->SetSprite(sprite ? *sprite : engine::Sprite{});
    icon->SetAlpha(sprite ? 1.0f : 0.0f);
  }
  m_evidenceRawImage->SetRenderTexture(EvidenceSnapshots::Get(evidenceTextureIndex));
  m_weapon = trueWeaponIndex;
  // Everything collapses before the routines start, hidden buttons included, so the entrance
  // begins from nothing.
  for (Vantor::UI::SizeLerp* lerp : m_sizeLerps) lerp->SetPos(0, true);
  StartRoutines();
}

void FindMinigamePanel::StartRoutines() {
  // Routines run only on a live panel: one filled while hidden starts when shown.
  m_routinesPending = !GetGameObject().ActiveInHierarchy();
  if (m_routinesPending) return;
  // A hint still waiting from an earlier step would otherwise fire too early in this one.
  m_hint.Stop();
  StartRoutine(Entrance());
  m_hint = StartRoutine(Hint());
}

// Opens the elements 0.1 seconds apart without waiting for one to finish growing. Hidden buttons
// are skipped and cost no time: with two weapons the title starts at 0, the photo at 0.1 and the
// weapons at 0.2 and 0.3.
engine::Routine FindMinigamePanel::Entrance() {
  for (Vantor::UI::SizeLerp* lerp : m_sizeLerps) {
    if (!lerp->GetGameObject().ActiveInHierarchy()) continue;
    lerp->SetPos(1, false);
    co_await engine::WaitForSeconds(kEntranceStep);
  }
}

// The delay runs from the start of the routines, so it includes the entrance. A true index outside
// the shown weapons gives no hint rather than a read past the buttons.
engine::Routine FindMinigamePanel::Hint() {
  co_await engine::WaitForSeconds(kHintDelay);
  if (m_weapon >= 0 && m_weapon < m_weaponCount)
    m_weapons[static_cast<std::size_t>(m_weapon)]->SetIsBouncing(true);
}

// Inactive elements do not count, because Entrance skips them and they stay at index 0; with two
// weapons the spare buttons would otherwise hold this at false. On a hidden panel nothing counts,
// so the result is true.
bool FindMinigamePanel::EntranceDone() const {
  return std::all_of(m_sizeLerps.begin(), m_sizeLerps.end(), [](const Vantor::UI::SizeLerp* lerp) {
    return !lerp->GetGameObject().ActiveInHierarchy() || (lerp->CurrentIndex() == 1 && !lerp->IsInLerp());
  });
}

void FindMinigamePanel::OnClickWeapon(int index) {
  // Taps during a fade are dropped whole: no ring, no count, no event.
  if (FXManager::IsFading()) return;
  // One answer per attempt: a second quick tap finds the step already decided.
  if (Level::minigameFinished) return;
  if (index < 0 || index >= m_weaponCount) return;
  const auto& rect = static_cast<const engine::ui::RectTransform&>(
      m_weapons[static_cast<std::size_t>(index)]->GetTransform());
  // The ring is centred on the button, whatever point was touched: an area from x 20 with width
  // 460 gives 250.
  const engine::Rect area = rect.CanvasRect();
  if (m_choiceFX) m_choiceFX(EffectParent(), {area.x + area.width / 2.0f, area.y + area.height / 2.0f});
  // Counted before the event goes out, so listeners already see this choice included.
  ++m_reportedChoices;
  onWeaponFound.Invoke(index == m_weapon);
}

engine::Transform& FindMinigamePanel::EffectParent() const {
  return MinigamePanelBuilder::EffectLayer(GetTransform());
}

}  // namespace Vantor::Scene::MainScene::UI
