/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into WindowEvents. The
 * constructor sets SDL up, then makes the window, then its context, and throws at the first step
 * that fails. Each PollEvents call first carries out what the Device asks for, then measures the
 * screen, then translates the waiting events, because positions are scaled by the size just
 * measured. The left mouse button is reported as a finger, so touch and mouse reach the caller in
 * one form.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Ref.h"

namespace Engine {

using Kind = WindowEvent::Kind;

// Owns SDL's handles and ends them in reverse order: the context, the window, then SDL itself.
// Null handles are skipped, so a Window constructor that throws halfway still cleans up through
// here.
struct Window::Native {
    SDL_Window* Handle = nullptr;
    SDL_GLContext Context = nullptr;

    ~Native() {
        if (Context) SDL_GL_DeleteContext(Context);
        if (Handle) SDL_DestroyWindow(Handle);
        SDL_Quit();
    }

    void MeasureScreen() const;
    void CarryOutWishes() const;
    std::optional<WindowEvent> Translate(const SDL_Event& event) const;
    WindowEvent Mouse(Kind kind, int x, int y) const;
};

namespace {

[[noreturn]] void FailWith(std::string_view what) {
    Fail(fmt::format("{} ({})", what, SDL_GetError()));
}

void StartVideo(bool offscreen) {
    // The override priority makes this win over a driver chosen in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With these two hints off, SDL does not make mouse events out of touches or touches out of
    // the mouse, so one press does not arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Tests and tools must still die of a signal; the game turns one into a quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Asked to find its socket without a runtime folder, Wayland's library prints a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_setenv("WAYLAND_DISPLAY", "/dev/null", SDL_FALSE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) FailWith("There is no display to open a window on");

    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that shows nothing is accepted only if it was asked for, by the hint above or
    // through the environment, which SDL_GetHint reads too.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        Fail("There is no display to open a window on");
    }
}

WindowEvent Touch(Kind kind, const SDL_TouchFingerEvent& touch) {
    // SDL's finger ids have 64 bits. Keeping the low 31 makes the number zero or more, so it
    // cannot be taken for MouseFinger, which is -1.
    const int finger = static_cast<int>(touch.fingerId & std::numeric_limits<int>::max());
    // SDL gives touches as fractions of the window from the top left. On a screen of 1280 x 720, a
    // y of 0.25 becomes 0.75 * 720 = 540 pixels from the bottom.
    return {.What = kind, .Finger = finger, .Position = Vec2{touch.x, 1 - touch.y} * Device::Current().ScreenSize()};
}

std::optional<WindowEvent> TranslateWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent{Kind::Resized};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{Kind::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{Kind::FocusLost};
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{Kind::Paused};
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return WindowEvent{Kind::Resumed};
        default: return std::nullopt;
    }
}

WindowEvent Key(Kind kind, SDL_Scancode key) {
    // Android's back button goes by the name "Escape", so one check serves both. Scancodes name a
    // key by its place, whatever the keyboard layout.
    return {.What = kind, .Text = SDL_GetScancodeName(key == SDL_SCANCODE_AC_BACK ? SDL_SCANCODE_ESCAPE : key)};
}

}

Window::Window(const Options& options) : native(std::make_unique<Native>()) {
    StartVideo(options.Offscreen);
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    native->Handle = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.Width, options.Height, flags);
    if (!native->Handle) FailWith("Cannot open a window");
    native->Context = SDL_GL_CreateContext(native->Handle);
    if (!native->Context) FailWith("This machine cannot draw with OpenGL ES 3.0");
    // Offscreen drawing does not wait for a screen's refresh, so tests and tools run at full
    // speed.
    SDL_GL_SetSwapInterval(options.Offscreen ? 0 : 1);
    // The Device is filled in at once only if there is a world; otherwise the first PollEvents
    // does it.
    if (World::Exists()) native->MeasureScreen();
}

Window::~Window() = default;

std::vector<WindowEvent> Window::PollEvents() {
    native->CarryOutWishes();
    // Pumping lets SDL take in a change of size before the screen is measured, so the events
    // translated below use the new size.
    SDL_PumpEvents();
    native->MeasureScreen();

    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = native->Translate(event)) events.push_back(std::move(*translated));
    }
    return events;
}

void Window::Present() {
    SDL_GL_SwapWindow(native->Handle);
}

void Window::Native::MeasureScreen() const {
    Device& device = Device::Current();
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(Handle, &width, &height);
    // At least one pixel, so that later divisions by the size hold even when the window has no
    // area.
    device.ScreenWidth = std::max(width, 1);
    device.ScreenHeight = std::max(height, 1);
    // Asked only while the density is still 0, so a value that is already set stays.
    if (device.ScreenDensity == 0) SDL_GetDisplayDPI(0, &device.ScreenDensity, nullptr, nullptr);
}

void Window::Native::CarryOutWishes() const {
    Device& device = Device::Current();
    device.NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    // The mouse mode is touched only when it differs from the wish, not on every poll.
    if (device.CursorLocked != bool(SDL_GetRelativeMouseMode()))
        SDL_SetRelativeMouseMode(SDL_bool(device.CursorLocked));
    // The list is emptied before the links are opened, so each is tried once, and one that fails
    // is logged and not tried again.
    for (const std::string& link : std::exchange(device.LinksToOpen, {})) {
        if (SDL_OpenURL(link.c_str()) != 0) Log::Warning("Cannot open {}: {}", link, SDL_GetError());
    }
}

WindowEvent Window::Native::Mouse(Kind kind, int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(Handle, &width, &height);
    // SDL gives the mouse in window points, which may be larger than pixels. With a window of 1280
    // x 720 points and 2560 x 1440 pixels, a y of 700 is 20 points from the bottom, so 40 pixels.
    const Vec2 pixelsPerPoint = Device::Current().ScreenSize() / Vec2(std::max(width, 1), std::max(height, 1));
    return {.What = kind, .Finger = WindowEvent::MouseFinger, .Position = Vec2(x, height - y) * pixelsPerPoint};
}

std::optional<WindowEvent> Window::Native::Translate(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_FINGERDOWN: return Touch(Kind::FingerDown, event.tfinger);
        case SDL_FINGERMOTION: return Touch(Kind::FingerMove, event.tfinger);
        case SDL_FINGERUP: return Touch(Kind::FingerUp, event.tfinger);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return Mouse(event.button.state ? Kind::FingerDown : Kind::FingerUp, event.button.x, event.button.y);
        case SDL_MOUSEMOTION: {
            const bool held = event.motion.state & SDL_BUTTON_LMASK;
            // A move with the left button held continues the finger that the press began; without
            // it, it is plain hovering.
            return Mouse(held ? Kind::FingerMove : Kind::MouseMove, event.motion.x, event.motion.y);
        }
        case SDL_MOUSEWHEEL: {
            WindowEvent wheel = Mouse(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
            wheel.Notches = event.wheel.preciseY;
            return wheel;
        }
        case SDL_KEYDOWN:
            // Repeats of a held key are dropped, so one press gives one KeyDown.
            if (event.key.repeat) return std::nullopt;
            return Key(Kind::KeyDown, event.key.keysym.scancode);
        case SDL_KEYUP: return Key(Kind::KeyUp, event.key.keysym.scancode);
        case SDL_TEXTINPUT: return WindowEvent{.What = Kind::Text, .Text = event.text.text};
        case SDL_WINDOWEVENT: return TranslateWindowChange(event.window.event);
        case SDL_APP_WILLENTERBACKGROUND: return WindowEvent{Kind::Paused};
        case SDL_APP_DIDENTERFOREGROUND: return WindowEvent{Kind::Resumed};
        case SDL_APP_TERMINATING:
        case SDL_QUIT: return WindowEvent{Kind::Quit};
        default: return std::nullopt;
    }
}

}
