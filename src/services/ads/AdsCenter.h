#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/IBrowser.h"
#include "platform/IConsentViewFactory.h"
#include "platform/IHostObject.h"
#include "platform/ILoadingScreenFactory.h"
#include "services/ads/ExponentialBackOff.h"
#include "services/ads/GDPRPopup.h"
#include "services/ads/IAdsProvider.h"
#include "services/analytics/AdsEvents.h"
#include "services/core/Promise.h"

namespace Orlumi::Services::ExternalServices::Ads {

// The one door through which the game shows ads and asks for advertising
// consent. It paces end-of-game interstitials (by real time and by games
// played), loads ads ahead and retries failed loads with a back-off, waits for
// the provider to start, and reports every step as an analytics event.
// Main thread only.
class AdsCenter {
 public:
  using AD_TYPE = Analytics::AD_TYPE;
  using AD_LOCATION = Analytics::AD_LOCATION;
  using CONSENT_TYPE = IAdsProvider::CONSENT_TYPE;
  using ProviderFactory = std::function<std::unique_ptr<IAdsProvider>()>;

  inline static const std::string NbGamesCountKey = "MJNbGamesSinceLastInterstitial";

  // Private construction: only Init builds the center.
  struct ConstructionKey {
    explicit ConstructionKey() = default;
  };

  // Set-up done by the start-up code before Init.
  // Providers in the order they are registered; Init takes the first.
  static void RegisterProvider(ProviderFactory factory);
  static void ClearProviders();
  // The game's consent popup (null: use the network's own dialog), the browser
  // its privacy button opens, and the privacy page used when the template has none.
  static void SetCustomGDPR(std::shared_ptr<platform::IConsentViewFactory> popupTemplate);
  static void SetBrowser(platform::IBrowser* browser);
  static void SetDefaultPrivacyUrl(std::string url);
  static void SetLoadingScreen(std::shared_ptr<platform::ILoadingScreenFactory> overlayTemplate);
  // Development runs without an ad network: every ad "plays" for TimeOutSecond.
  static void SetSimulationMode(bool simulation);
  // The player's ad-targeting segment: kept until the provider exists (Init),
  // then handed to it before it starts; later calls reach it at once.
  static void SetSegment(const std::string& segmentName);
  static void SetTimeOutSecond(int seconds);
  static int TimeOutSecond();

  static Tools::Promise<void> Init(float minDelayBetweenInterstitial, float maxDelayBetweenInterstitial,
                                   int nbGamesBetweenInterstitial, bool enableFirstAds,
                                   const std::string& appleId, const std::string& androidId);
  static bool IsInitialized();
  static AdsCenter* Instance();
  static int NbInterstitialShown();
  // A full-screen ad covers the game (the network's view sets this): the game
  // leaves its back key and its screens to the ad meanwhile.
  static bool IsAdOnScreen();
  static void SetAdOnScreen(bool onScreen);
  // Application exit: drops the instance and every setting above.
  static void Shutdown();

  AdsCenter(ConstructionKey, float minDelay, float maxDelay, int nbGames, bool enableFirstAds);
  ~AdsCenter();
  AdsCenter(const AdsCenter&) = delete;
  AdsCenter& operator=(const AdsCenter&) = delete;

  bool IsInterstitialReady() const;
  bool IsRewardedReady() const;

  void SetMinDelayBetweenInterstitial(float seconds) { m_minDelayBetweenInterstitial = seconds; }
  void SetMaxDelayBetweenInterstitial(float seconds) { m_maxDelayBetweenInterstitial = seconds; }
  void SetNbOfGamesBetweenInterstitial(int games) { m_nbGamesBetweenInterstitial = games; }

  bool ShouldPlayInterstitial();
  Tools::Promise<bool> DisplayEndGameInterstitial();

  Tools::Promise<bool> LoadInterstitial();
  Tools::Promise<bool> LoadInterstitial(bool exponentialBackOff, int nbRepeat);
  Tools::Promise<bool> LoadRewarded(bool exponentialBackOff, int nbRepeat);

  Tools::Promise<bool> DisplayInterstitial(AD_LOCATION location);
  Tools::Promise<bool> DisplayInterstitial(const std::string& location);
  // True when the player earned the reward.
  Tools::Promise<bool> DisplayRewarded(AD_LOCATION location);
  Tools::Promise<bool> DisplayRewarded(const std::string& location);

  void MarkVideoAdsShown(AD_TYPE type, AD_LOCATION location);
  void MarkVideoAdsShown(AD_TYPE type, const std::string& location, bool isCrossPromo);

  Tools::Promise<void> DisplayBanner();
  void HideBanner();

  Tools::Promise<bool> ShowGDPRPopUp(bool force, const std::string& location);
  void SetGDPRConsent(CONSENT_TYPE type);
  CONSENT_TYPE GetGDPRConsent() const;

  void SetNbGamesCount(int nb);
  Tools::Promise<void> WaitUntilIntialized();

  // The overlay shown now, or null when one was already up or there is no template.
  platform::IHostObject* ShowLoadingScreen();
  void DestroyLoadingScreen();

  int NbGamesCount() const { return m_nbGamesCount; }
  double LastTimeInterstitial() const { return m_lastTimeInterstitial; }
  const std::string& LastGDPRLocation() const { return m_lastGDPRLocation; }
  bool LastGDPRIsCustom() const { return m_lastGDPRIsCustom; }
  IAdsProvider* Provider() const { return m_provider.get(); }
  GDPRPopup* ActiveGDPRPopup() const { return m_activePopup.get(); }

 private:
  // Steps 5 to 8 of the start-up; settles `initPromise` when done.
  void Start(const std::string& appleId, const std::string& androidId, Tools::Promise<void> initPromise);
  static int ReadNbGamesCount();

  Tools::Promise<bool> Load(bool rewarded, bool exponentialBackOff, int nbRepeat);
  Tools::Promise<bool> SimulatedDisplay();
  using ShowNow = Tools::Promise<bool> (AdsCenter::*)(const std::string& location);
  Tools::Promise<bool> DisplayWhenReady(AD_TYPE type, const std::string& location, ShowNow showNow);
  Tools::Promise<bool> ShowInterstitialNow(const std::string& location);
  Tools::Promise<bool> ShowRewardedNow(const std::string& location);
  Tools::Promise<bool> ShowGDPRNow(bool force, const std::string& location);
  Tools::Promise<bool> ShowCustomPopup();
  void LoadLater(bool rewarded);
  static double RealTimeNow();

  float m_minDelayBetweenInterstitial;
  float m_maxDelayBetweenInterstitial;
  int m_nbGamesBetweenInterstitial;
  int m_nbGamesCount = 0;
  double m_lastTimeInterstitial = 0.0;
  std::unique_ptr<Tools::Class::ExponentialBackOff> m_interLoadBackOff;
  std::unique_ptr<Tools::Class::ExponentialBackOff> m_rewardedLoadBackOff;
  std::unique_ptr<IAdsProvider> m_provider;
  bool m_isProviderInitialized = false;
  std::optional<Tools::Promise<bool>> m_gdprPromise;
  std::string m_lastGDPRLocation;
  bool m_lastGDPRIsCustom = false;
  std::unique_ptr<GDPRPopup> m_activePopup;
  std::unique_ptr<platform::IHostObject> m_activeLoadingScreen;
  // Lets routines and follow-ups that outlive the center do nothing.
  std::shared_ptr<AdsCenter*> m_self;
};

}  // namespace Orlumi::Services::ExternalServices::Ads
