/*
 * Fills in an SDL_Event for one input or lifecycle change and pushes it into SDL's queue, where
 * PlatformEventPump::Poll reads it back. Nothing reaches the game at the call itself, only once
 * the queue is polled. Each event needs the fields the pump sorts by: the type, the window
 * sub-event, the key symbol, and the device id that marks SDL's own mouse or touch copies. Both
 * key methods share PostSdlKey and differ in the symbol they send.
 */
#include "engine/core/PlatformEventInjector.h"

#include <SDL.h>

namespace engine {

namespace {

// SDL copies the event into its queue, so callers can pass a local.
void Push(SDL_Event& event) { SDL_PushEvent(&event); }

// Reverse of the pump's ToKeyCode. The range branches add an offset, so letters, digits and F-keys
// must each be consecutive in both enums: an offset of 2 from KeyCode::A gives SDLK_c.
SDL_Keycode ToSdlKey(KeyCode key) {
  const int k = static_cast<int>(key);
  if (key >= KeyCode::A && key <= KeyCode::Z) return SDLK_a + (k - static_cast<int>(KeyCode::A));
  if (key >= KeyCode::Num0 && key <= KeyCode::Num9) return SDLK_0 + (k - static_cast<int>(KeyCode::Num0));
  if (key >= KeyCode::F1 && key <= KeyCode::F12) return SDLK_F1 + (k - static_cast<int>(KeyCode::F1));
  switch (key) {
    case KeyCode::Back:
      return SDLK_ESCAPE;
    case KeyCode::Left:
      return SDLK_LEFT;
    case KeyCode::Right:
      return SDLK_RIGHT;
    case KeyCode::Up:
      return SDLK_UP;
    case KeyCode::Down:
      return SDLK_DOWN;
    case KeyCode::Enter:
      return SDLK_RETURN;
    case KeyCode::Space:
      return SDLK_SPACE;
    case KeyCode::Tab:
      return SDLK_TAB;
    case KeyCode::Backspace:
      return SDLK_BACKSPACE;
    case KeyCode::Delete:
      return SDLK_DELETE;
    default:
      // Still posted as an event, but the pump reads it as KeyCode::None and drops it.
      return SDLK_UNKNOWN;
  }
}

void PostSdlKey(SDL_Keycode sym, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = sym;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
  Push(event);
}

}  // namespace

void PlatformEventInjector::PostLifecycle(Lifecycle what) {
  SDL_Event event{};
  // Window changes share one SDL type and differ in the sub-event, so both fields are set; the
  // app-level cases need the type alone.
  auto window = [&](SDL_WindowEventID id) {
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
  };
  switch (what) {
    case Lifecycle::WindowMinimized:
      window(SDL_WINDOWEVENT_MINIMIZED);
      break;
    case Lifecycle::WindowRestored:
      window(SDL_WINDOWEVENT_RESTORED);
      break;
    case Lifecycle::WindowHidden:
      window(SDL_WINDOWEVENT_HIDDEN);
      break;
    case Lifecycle::WindowShown:
      window(SDL_WINDOWEVENT_SHOWN);
      break;
    case Lifecycle::WindowClose:
      window(SDL_WINDOWEVENT_CLOSE);
      break;
    case Lifecycle::WillEnterBackground:
      event.type = SDL_APP_WILLENTERBACKGROUND;
      break;
    case Lifecycle::DidEnterBackground:
      event.type = SDL_APP_DIDENTERBACKGROUND;
      break;
    case Lifecycle::WillEnterForeground:
      event.type = SDL_APP_WILLENTERFOREGROUND;
      break;
    case Lifecycle::DidEnterForeground:
      event.type = SDL_APP_DIDENTERFOREGROUND;
      break;
    case Lifecycle::Quit:
      event.type = SDL_QUIT;
      break;
  }
  Push(event);
}

// The point is in window units, not pixels: the pump multiplies it by its pixels-per-point scale,
// so (100, 50) at scale 2 arrives as (200, 100).
void PlatformEventInjector::PostMouseButton(int button, bool down, IVec2 windowPoint,
                                            bool synthesizedFromTouch) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.which = synthesizedFromTouch ? SDL_TOUCH_MOUSEID : 0;
  event.button.button = static_cast<Uint8>(button);
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = windowPoint.x;
  event.button.y = windowPoint.y;
  Push(event);
}

// With leftHeld false the pump pushes no pointer move, because it reports motion for held buttons
// only.
void PlatformEventInjector::PostMouseMotion(IVec2 windowPoint, bool leftHeld, bool synthesizedFromTouch) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.which = synthesizedFromTouch ? SDL_TOUCH_MOUSEID : 0;
  event.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
  event.motion.x = windowPoint.x;
  event.motion.y = windowPoint.y;
  Push(event);
}

// Use the same fingerId for down, move and up: the pump matches on it and ignores a move or up
// whose down it has not seen.
void PlatformEventInjector::PostFinger(FingerPhase phase, std::int64_t fingerId, Vec2 normalized,
                                       bool synthesizedFromMouse) {
  SDL_Event event{};
  event.type = phase == FingerPhase::Down   ? SDL_FINGERDOWN
               : phase == FingerPhase::Move ? SDL_FINGERMOTION
                                            : SDL_FINGERUP;
  // A touch id other than SDL_MOUSE_TOUCHID makes the pump treat this as a real finger.
  event.tfinger.touchId = synthesizedFromMouse ? SDL_MOUSE_TOUCHID : 1;
  event.tfinger.fingerId = fingerId;
  event.tfinger.x = normalized.x;
  event.tfinger.y = normalized.y;
  event.tfinger.pressure = 1.0f;
  Push(event);
}

void PlatformEventInjector::PostKey(KeyCode key, bool down) { PostSdlKey(ToSdlKey(key), down); }

// Skips ToSdlKey, which turns KeyCode::Back into Escape, so that the pump's separate AC_BACK case
// is the one exercised.
void PlatformEventInjector::PostAndroidBack(bool down) { PostSdlKey(SDLK_AC_BACK, down); }

}  // namespace engine
