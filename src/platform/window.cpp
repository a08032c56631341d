/*
 * Opens an SDL window with OpenGL support, or a hidden one on the off-screen driver, and
 * translates SDL's events into the game's input. Poll drains the queue through Translate, which
 * passes mouse and finger positions through helpers that convert them to drawable pixels, the unit
 * of Width and Height. `fingers` carries over from one Poll to the next, so that a finger keeps
 * its touch number until it lifts.
 */
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/settings.h"

namespace zorvane {
namespace {

constexpr int kLargestHeight = 1920;
constexpr int kSmallestHeight = 480;
constexpr int kOffScreenHeight = 16;
// Marks a free place in `fingers`.
constexpr std::int64_t kNoFinger = -1;

int WidthFor(int height) { return height * 9 / 16; }

// Takes nine tenths of the usable height, rounded down to a multiple of 16 so that WidthFor gives
// an exact 9:16. A usable height of 1040 gives 936, then 928, and a width of 522. Both limits are
// multiples of 16, so rounding cannot leave the range.
int HeightThatFitsDesktop() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kLargestHeight / 2;
  return std::clamp(desktop.h * 9 / 10, kSmallestHeight, kLargestHeight) / 16 * 16;
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    // The back key of Android devices acts as Escape.
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    default:
      return std::nullopt;
  }
}

}  // namespace

Window::Window(Kind kind, const std::string& title) {
  const bool shown = kind == Kind::Shown;
  // Otherwise SDL would report each touch a second time as a mouse event, and one tap would count
  // twice. Like the hints below, it is set before the video system starts.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that gives the window focus also reaches the game instead of being swallowed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (!shown) {
    // Leaves interrupt and termination signals to the process; SDL would otherwise turn them into
    // quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw StartError(std::string("There is no display: ") + SDL_GetError());
  // Left to itself the library falls back on drawing to nowhere, and the game would run unseen.
  if (shown && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    // The destructor does not run when the constructor throws, so each failure after the start
    // must undo it here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw StartError("There is no display to open the window on.");
  }

  const int height = shown ? HeightThatFitsDesktop() : kOffScreenHeight;
  const Uint32 flags =
      SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
  window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height), height, flags);
  if (!window) {
    // Copied before the shutdown, since SDL_GetError points into a buffer that SDL owns and may
    // overwrite.
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw StartError("The window cannot be opened: " + reason);
  }
  if (shown) SDL_SetWindowMinimumSize(window, WidthFor(kSmallestHeight), kSmallestHeight);
}

Window::~Window() {
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Events Window::Poll() {
  Events events;
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
  return events;
}

// Counts drawable pixels, which on a high-density display are more than the window's own units.
int Window::Width() const {
  int width = 0;
  SDL_GL_GetDrawableSize(window, &width, nullptr);
  return width;
}

int Window::Height() const {
  int height = 0;
  SDL_GL_GetDrawableSize(window, nullptr, &height);
  return height;
}

void Window::SetIcon(const void* pixels, int width, int height) {
  // The surface only borrows the pixels, four bytes each in rows without padding.
  // SDL_SetWindowIcon makes its own copy, so the surface can be freed at once and the caller keeps
  // the pixels.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), width, height, 32, width * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

void Window::Translate(const SDL_Event& event, Events& events) {
  using Kind = InputEvent::Kind;
  switch (event.type) {
    case SDL_QUIT:
      events.closeRequested = true;
      break;
    case SDL_WINDOWEVENT:
      // Each of these can leave the window's contents stale.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESTORED)
        events.uncovered = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      events.input.push_back(
          MouseEvent(event.button.state ? Kind::TouchDown : Kind::TouchUp, event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Movement counts only while the left button is held, as a finger's does while it touches.
      if (event.motion.state & SDL_BUTTON_LMASK)
        events.input.push_back(MouseEvent(Kind::TouchMove, event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      events.input.push_back(MouseEvent(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY));
      // The precise value keeps the fractions of a notch that smooth wheels and touch pads report.
      events.input.back().notches = event.wheel.preciseY;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A touch pad reports fingers too, but it is the mouse.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        events.input.push_back(FingerEvent(event));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key is reported once, except Backspace, whose repeats go on deleting.
      if (const auto key = KeyOf(event.key.keysym.sym); key && (!event.key.repeat || key == Key::Backspace)) {
        events.input.push_back({.kind = event.key.state ? Kind::KeyDown : Kind::KeyUp, .key = *key});
      }
      break;
    case SDL_TEXTINPUT:
      events.input.push_back({.kind = Kind::Text, .text = event.text.text});
      break;
  }
}

// SDL gives mouse positions in window units. With a window 540 wide and a drawable 1080 wide the
// density is 2, so x = 100 becomes 200.
InputEvent Window::MouseEvent(InputEvent::Kind kind, int x, int y) const {
  int desktopWidth = 1;
  SDL_GetWindowSize(window, &desktopWidth, nullptr);
  const float density = static_cast<float>(Width()) / desktopWidth;
  return {.kind = kind, .x = x * density, .y = y * density};
}

// Gives each finger the index of its place in `fingers`: first its own, then a free one, then a
// new one at the end. With A at 0 and B at 1, lifting A frees place 0 for the next finger while B
// stays 1.
InputEvent Window::FingerEvent(const SDL_Event& event) {
  using Kind = InputEvent::Kind;
  auto finger = std::find(fingers.begin(), fingers.end(), event.tfinger.fingerId);
  if (finger == fingers.end()) finger = std::find(fingers.begin(), fingers.end(), kNoFinger);
  if (finger == fingers.end()) finger = fingers.insert(finger, kNoFinger);
  *finger = event.type == SDL_FINGERUP ? kNoFinger : event.tfinger.fingerId;

  // The index stays valid for TouchUp because the place is only marked free, never erased. SDL
  // gives finger positions as fractions of the window, hence the multiplication by the drawable
  // size.
  return {.kind = event.type == SDL_FINGERDOWN ? Kind::TouchDown
                  : event.type == SDL_FINGERUP ? Kind::TouchUp
                                               : Kind::TouchMove,
          .touch = static_cast<int>(finger - fingers.begin()),
          .x = event.tfinger.x * Width(),
          .y = event.tfinger.y * Height()};
}

// Writes to stderr first, so the problem is reported even where no message box can open. SDL
// allows this box before its video system is started, so it also serves when the Window
// constructor has thrown.
void ShowStartProblem(const std::string& title, const std::string& problem) {
  std::fprintf(stderr, "zorvane: %s\n", problem.c_str());
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), problem.c_str(), nullptr) != 0) {
    std::fprintf(stderr, "zorvane: the message could not be shown in a window: %s\n", SDL_GetError());
  }
}

}  // namespace zorvane
