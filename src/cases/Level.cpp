/*
 * Runs a case from its first minigame to its end, one minigame at a time. A result arrives by
 * event, FadeThen waits for a black screen, and LaunchNextMiniGame then either starts the
 * following minigame or raises onLevelFinished. The list of minigames must be filled before Init,
 * which activates the first one and subscribes to the events. The static flags are shared with the
 * in-case screen and outlive a single Level, so Init resets them for each case.
 */
#include "cases/Level.h"

#include "cases/AMinigameManager.h"
#include "cases/FXManager.h"
#include "cases/GamePanel.h"
#include "cases/LoseRVPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "root/ApplicationManager.h"
#include "root/Haptics.h"
#include "services/analytics/AnalyticsCenter.h"
#include "ui/ASceneManager.h"

namespace Vantor {

namespace {

namespace Analytics = Orlumi::Services::ExternalServices::Analytics;
using Scene::MainScene::UI::GamePanel;
using Scene::MainScene::UI::LoseRVPopup;

// A missing minigame or one without a step counts as no match, so PlayTransition can ask about
// positions that a short case does not have.
bool IsKind(const AMinigameManager* minigame, MiniGameType type) {
  return minigame != nullptr && minigame->Step() != nullptr && minigame->Step()->kind == type;
}

}  // namespace

Level::Level(const CaseTemplate& caseTemplate)
    : caseType(caseTemplate.caseType),
      characterSprite(caseTemplate.characterSprite),
      offerCardSprite(caseTemplate.offerCardSprite),
      characterName(caseTemplate.characterName),
      m_template(&caseTemplate) {}

// Null when the list is empty or the index has run past it: after the last of three minigames is
// won the index is 3. After a loss it can point at a minigame that was never started, which is why
// callers also check m_ended.
AMinigameManager* Level::currentMinigame() const {
  if (m_currentMinigameIndex < 0 || static_cast<std::size_t>(m_currentMinigameIndex) >= minigames.size())
    return nullptr;
  return minigames[static_cast<std::size_t>(m_currentMinigameIndex)];
}

void Level::Init(int levelIndex) {
  continued = false;
  m_levelIndex = levelIndex;
  m_currentMinigameIndex = 0;
  m_ended = false;
  // Only the first minigame's object is active; the others wait until StartCurrentMinigame wakes
  // them.
  for (std::size_t i = 0; i < minigames.size(); ++i) minigames[i]->GetGameObject().SetActive(i == 0);
  minigameFinished = false;
  minigameSkipped = false;
  m_currentMinigameStartTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
  if (AMinigameManager* first = currentMinigame()) {
    SendStartEvent();
    first->Init(m_currentMinigameIndex);
  } else {
    engine::Log::Warning("Level - " + caseType + " has no minigame to play");
  }
  // After the in-case screen's: its handlers must run first (it opens the
  // continue popup before this copy marks the second chance as offered).
  m_finishedSubscription =
      AMinigameManager::onFinishedDelay.Subscribe([this](bool win) { OnMinigameFinished(win); });
  m_skippedSubscription = GamePanel::onSkipMinigame.Subscribe([this](bool win) { OnMinigameSkipped(win); });
  m_refusedSubscription = LoseRVPopup::onAcceptDefeat.Subscribe([this] { OnRefuseRv(); });
}

void Level::Update() {
  if (m_ended) return;
  if (AMinigameManager* minigame = currentMinigame()) minigame->UpdateManager();
}

void Level::OnDestroy() {
  m_finishedSubscription.Reset();
  m_skippedSubscription.Reset();
  m_refusedSubscription.Reset();
}

// A first loss only marks the second chance as used and waits for a new result or a refusal.
// Starting the next minigame does not clear that mark, so a loss in a later one goes straight to
// the fade.
void Level::OnMinigameFinished(bool win) {
  if (minigameSkipped || m_ended) return;
  if (win) PlayHeavyPulse();
  if (!win && !continued) {
    continued = true;
    return;
  }
  // A minigame lost for good counts too: the missions count minigames played.
  if (AMinigameManager* minigame = currentMinigame())
    ApplicationManager::datas().IncreaseDailySessionMinigameCount(minigame->GetMinigameType());
  FadeThen(kFinishedFadeDelay, win);
}

// The skip button has already raised minigameSkipped, so this guards against the opposite case, a
// minigame that finished first.
void Level::OnMinigameSkipped(bool win) {
  if (minigameFinished || m_ended) return;
  if (win) PlayHeavyPulse();
  if (!win && !continued) {
    continued = true;
    return;
  }
  // Not counted: the player did not play it.
  FadeThen(kFinishedFadeDelay, win);
}

void Level::OnRefuseRv() {
  if (m_ended) return;
  FadeThen(kRefusedFadeDelay, false);
}

// Marking the case as ended matters as much as unsubscribing: a launch already queued on a fade
// still runs, and LaunchNextMiniGame drops it on seeing m_ended.
void Level::Abandon() {
  m_ended = true;
  OnDestroy();
  if (AMinigameManager* minigame = currentMinigame()) minigame->GetGameObject().SetActive(false);
}

void Level::FadeThen(float delay, bool win) {
  FXManager* fx = FXManager::Instance();
  // Without a fade the next step runs at once, so the case cannot get stuck waiting for a black
  // screen.
  if (fx == nullptr) {
    engine::Log::Warning("Level - no effects director: the next minigame starts without a fade");
    LaunchNextMiniGame(win);
    return;
  }
  // This Level may be replaced before the screen is black, so the callback holds a handle and not
  // a bare pointer.
  engine::Handle<Level> self = *this;
  fx->onFadeInFinished.push_back([self, win] {
    if (Level* level = self.Get()) level->LaunchNextMiniGame(win);
  });
  fx->FadeIn(delay);
}

void Level::LaunchNextMiniGame(bool win) {
  AMinigameManager* ended = currentMinigame();
  if (ended == nullptr || m_ended) return;
  // The end event and the transition both describe the minigame that just ended, so they must come
  // before the index moves on.
  SendEndEvent(win);
  PlayTransition(win);
  ended->GetGameObject().SetActive(false);
  ++m_currentMinigameIndex;
  // A loss ends the case whatever is left. With three minigames, winning index 1 moves to 2 and
  // goes on; winning index 2 moves to 3 and ends it as won.
  if (!win || static_cast<std::size_t>(m_currentMinigameIndex) >= minigames.size()) {
    m_ended = true;
    onLevelFinished.Invoke(win);
    return;
  }
  StartCurrentMinigame();
}

void Level::StartCurrentMinigame() {
  // Cleared before the new minigame starts, or the skip and home buttons would stay blocked by the
  // previous one's result.
  minigameFinished = false;
  minigameSkipped = false;
  SendStartEvent();
  AMinigameManager* next = currentMinigame();
  next->GetGameObject().SetActive(true);
  next->Init(m_currentMinigameIndex);
  if (ASceneManager* scene = ApplicationManager::currentSceneManager()) scene->ShowInterstitial();
}

void Level::PlayTransition(bool win) {
  FXManager* fx = FXManager::Instance();
  if (fx == nullptr) return;
  const bool oldLevel = ApplicationManager::isInitialized() && ApplicationManager::config().game.useOldLevel;
  if (oldLevel || !win) {
    fx->FadeOut();
    return;
  }
  // Still the index of the minigame just won, as the caller has not advanced it yet.
  const int i = m_currentMinigameIndex;
  auto at = [this](int index) -> AMinigameManager* {
    if (index < 0 || static_cast<std::size_t>(index) >= minigames.size()) return nullptr;
    return minigames[static_cast<std::size_t>(index)];
  };
  const bool clueStep = IsKind(at(2), MiniGameType::Scan) || IsKind(at(2), MiniGameType::RevealBrush);
  // Tested before the plain index 2 case because it is narrower. If a case has a Scan third but
  // nothing after it, at(3) is null and EvidenceFound plays instead.
  if (i == 2 && clueStep && IsKind(at(3), MiniGameType::Snapface)) {
    fx->ConvertToSuspect(at(3)->GetSuspectSprite(), at(2)->GetClueSprite());
  } else if (i == 0) {
    fx->ClueFound();
  } else if (i == 1) {
    if (IsKind(at(1), MiniGameType::DrawBody)) {
      fx->EvidenceFound();
    } else {
      fx->WeaponFound();
    }
  } else if (i == 2) {
    fx->EvidenceFound();
  } else if (i == 3) {
    fx->FadeOut();
  } else {
    // Later steps have no celebration; the screen must still come back.
    fx->FadeOut();
  }
}

// Restarts the clock that SendEndEvent reads. A second chance does not pass through here, so the
// reported time covers both attempts.
void Level::SendStartEvent() {
  m_currentMinigameStartTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
  const AMinigameManager* minigame = currentMinigame();
  Analytics::AnalyticsParameters parameters{
      {"Phase", std::string("START")}, {"CaseName", caseType}, {"MinigameName", minigame->GetMinigameType()}};
  Analytics::AnalyticsCenter::SendEvent(kMinigameEvent, std::move(parameters), Analytics::kGameEventsMask);
}

void Level::SendEndEvent(bool win) {
  const AMinigameManager* minigame = currentMinigame();
  const float seconds = static_cast<float>(engine::Time::RealtimeSinceStartup()) - m_currentMinigameStartTime;
  Analytics::AnalyticsParameters parameters{{"Phase", std::string("END")},
                                            {"CaseName", caseType},
                                            {"MinigameName", minigame->GetMinigameType()},
                                            {"Status", std::string(win ? "COMPLETE" : "FAIL")},
                                            {"MinigameTime", seconds}};
  Analytics::AnalyticsCenter::SendEvent(kMinigameEvent, std::move(parameters), Analytics::kGameEventsMask);
}

void Level::PlayHeavyPulse() {
  if (const Haptics* haptics = ApplicationManager::haptics()) haptics->Play(platform::HapticImpact::Heavy);
}

// Works byte by byte on plain ASCII: "Baker's Son" gives "level_baker_s_son". Digits and accented
// letters are kept as they are, so the localisation term must contain them unchanged.
std::string Level::caseNameKey() const {
  std::string key = "level_";
  key.reserve(key.size() + caseType.size());
  for (const char c : caseType) {
    if (c == ' ' || c == '\'') {
      key += '_';
    } else if (c >= 'A' && c <= 'Z') {
      key += static_cast<char>(c - 'A' + 'a');
    } else {
      key += c;
    }
  }
  return key;
}

}  // namespace Vantor
