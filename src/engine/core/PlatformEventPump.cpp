/*
 * Drains SDL's queue in one Poll, pushing pointer and key events into the InputQueue and returning
 * quit, pause and size changes as Signals. Mouse buttons and fingers become pointers with separate
 * id ranges, and both are placed in pixels using the scales given to SetWindow. Fingers hold a
 * slot in a small table from down to up. The pause state outlives each Poll and decides whether
 * the input of a batch is kept or dropped, so the order of events within a batch matters.
 */
#include "engine/core/PlatformEventPump.h"

#include <SDL.h>

namespace engine {

namespace {

// Several SDL keys may share one engine key: Escape and the Android back button both give Back,
// and both Enter keys give Enter. Ranges map by offset, so SDLK_5 becomes Num0 + 5.
KeyCode ToKeyCode(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  }
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Num0) + (key - SDLK_0));
  }
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  }
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Back;
    case SDLK_LEFT:
      return KeyCode::Left;
    case SDLK_RIGHT:
      return KeyCode::Right;
    case SDLK_UP:
      return KeyCode::Up;
    case SDLK_DOWN:
      return KeyCode::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Enter;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_DELETE:
      return KeyCode::Delete;
    default:
      return KeyCode::None;
  }
}

// Mouse ids are negative so they cannot collide with finger ids, which are slot numbers from 0 to
// 9. Here 0 means a button that is not tracked, and Poll drops it.
int MousePointerId(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return -1;
    case SDL_BUTTON_RIGHT:
      return -2;
    case SDL_BUTTON_MIDDLE:
      return -3;
    default:
      return 0;
  }
}

}  // namespace

// Call this before touches are polled, since a pixel size of 0 by 0 puts every finger at the
// origin. Call it again after a resize: Poll reports the new size but leaves these scales alone.
void PlatformEventPump::SetWindow(std::uint32_t windowId, IVec2 pixelSize, Vec2 pixelsPerPoint) {
  m_windowId = windowId;
  m_pixelSize = pixelSize;
  m_pixelsPerPoint = pixelsPerPoint;
}

PlatformEventPump::Signals PlatformEventPump::Poll(InputQueue& queue) {
  Signals signals;
  // Taken before the loop because m_paused changes as events are read; it tells a return from an
  // earlier pause from a pause that began in this same batch.
  const bool wasPaused = m_paused;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        signals.quit = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        SignalPause(true, wasPaused, signals, queue);
        break;
      case SDL_APP_WILLENTERFOREGROUND:
      case SDL_APP_DIDENTERFOREGROUND:
        SignalPause(false, wasPaused, signals, queue);
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            SignalPause(true, wasPaused, signals, queue);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            SignalPause(false, wasPaused, signals, queue);
            break;
          case SDL_WINDOWEVENT_CLOSE:
            signals.quit = true;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // A later size change in the batch overwrites an earlier one, so the caller sees the
            // last.
            signals.resized = IVec2(event.window.data1, event.window.data2);
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // SDL's mouse copy of a touch: the finger events already carry it.
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        const int id = MousePointerId(event.button.button);
        if (id == 0) break;
        const Vec2 position = Vec2(event.button.x, event.button.y) * m_pixelsPerPoint;
        queue.PushPlatform(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown(id, position)
                                                             : InputEvent::PointerUp(id, position));
        break;
      }
      case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        const Vec2 position = Vec2(event.motion.x, event.motion.y) * m_pixelsPerPoint;
        // A pointer exists between its down and up only.
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
          queue.PushPlatform(InputEvent::PointerMove(-1, position));
        // Each held button is its own pointer, so one motion with left and right held pushes two
        // moves, for -1 and -2.
        if ((event.motion.state & SDL_BUTTON_RMASK) != 0)
          queue.PushPlatform(InputEvent::PointerMove(-2, position));
        if ((event.motion.state & SDL_BUTTON_MMASK) != 0)
          queue.PushPlatform(InputEvent::PointerMove(-3, position));
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // SDL's touch copy of the mouse: the mouse events already carry it.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        // Finger coordinates are fractions of the window: x = 0.25 on a 1920-pixel width lands at
        // 480.
        const Vec2 position(event.tfinger.x * static_cast<float>(m_pixelSize.x),
                            event.tfinger.y * static_cast<float>(m_pixelSize.y));
        if (event.type == SDL_FINGERDOWN) {
          const int id = AcquireFinger(event.tfinger.fingerId);
          // With all ten slots taken the down is dropped, and the later moves and up of that
          // finger find no slot and are skipped too.
          if (id >= 0) queue.PushPlatform(InputEvent::PointerDown(id, position));
          break;
        }
        const int id = FindFinger(event.tfinger.fingerId);
        if (id < 0) break;  // a finger we never saw land (or one too many)
        if (event.type == SDL_FINGERMOTION) {
          queue.PushPlatform(InputEvent::PointerMove(id, position));
        } else {
          queue.PushPlatform(InputEvent::PointerUp(id, position));
          // The slot is freed only after the up is queued, so the id stays with this finger to its
          // end and a later down in the same batch can reuse it.
          ReleaseFinger(id);
        }
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const KeyCode key = ToKeyCode(event.key.keysym.sym);
        if (key == KeyCode::None) break;
        queue.PushPlatform(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key, event.key.repeat != 0)
                                                     : InputEvent::KeyUp(key));
        break;
      }
      default:
        break;
    }
  }
  // Still away at the end of the batch: its input goes too, including what came before the pause
  // event.
  if (m_paused) ForgetInputWhileAway(queue);
  return signals;
}

// Later calls in a batch overwrite signals.pause. For a running game, pause then resume ends with
// pause = false and the input kept. For a paused one, the first resume drops what came before it
// and keeps what follows; a second resume in a row, as when both foreground events arrive, drops
// nothing more.
void PlatformEventPump::SignalPause(bool paused, bool wasPaused, Signals& signals, InputQueue& queue) {
  signals.pause = paused;
  // Coming back: what arrived while away belongs to touches that are over.
  // A pause and return within one batch never pauses the game, so it keeps
  // its input.
  if (!paused && m_paused && wasPaused) ForgetInputWhileAway(queue);
  // Must come after the test above, which needs the state from before this event.
  m_paused = paused;
}

void PlatformEventPump::ForgetInputWhileAway(InputQueue& queue) {
  // The game forgets its held pointers when it goes away; the releases of
  // these fingers may never come, so their events and numbers go too.
  queue.DropPlatform();
  // A finger still on the screen loses its slot, so its later moves and up are ignored until it
  // lands again.
  m_fingerUsed.fill(false);
}

// Gives the lowest free slot: with 0, 1 and 2 in use and 1 lifted, the next finger gets 1. A
// repeated down for a known finger returns the slot it has, and a full table returns -1.
int PlatformEventPump::AcquireFinger(std::int64_t fingerId) {
  if (const int existing = FindFinger(fingerId); existing >= 0) return existing;
  for (int i = 0; i < kMaxFingers; ++i) {
    if (!m_fingerUsed[static_cast<std::size_t>(i)]) {
      m_fingerUsed[static_cast<std::size_t>(i)] = true;
      m_fingers[static_cast<std::size_t>(i)] = fingerId;
      return i;
    }
  }
  return -1;
}

int PlatformEventPump::FindFinger(std::int64_t fingerId) const {
  for (int i = 0; i < kMaxFingers; ++i) {
    // Releasing a slot leaves its old finger id in m_fingers, so the used flag has to be checked
    // as well.
    if (m_fingerUsed[static_cast<std::size_t>(i)] && m_fingers[static_cast<std::size_t>(i)] == fingerId)
      return i;
  }
  return -1;
}

void PlatformEventPump::ReleaseFinger(int index) { m_fingerUsed[static_cast<std::size_t>(index)] = false; }

}  // namespace engine
