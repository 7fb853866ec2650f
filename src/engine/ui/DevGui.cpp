/*
 * Wraps Dear ImGui for developer overlays. In the Presentation phase DevGuiSystem passes on the
 * input, opens a frame, lets the live overlays build their windows in OnDevGui and closes the
 * frame; DevGui's widget functions belong inside that callback. DevGui::Paint later turns the
 * finished draw lists into triangles. The engine's screen y runs upwards and ImGui's downwards, so
 * the pointer, clip areas and vertices are flipped on the way, while places given to the drawing
 * and window functions count from the top left.
 */
#include "engine/ui/DevGui.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <bit>

#include "engine/input/InputSystem.h"
#include "engine/platform/Device.h"
#include "engine/render/frame/Overlay.h"
#include "engine/scene/time/Time.h"
#include "engine/ui/WidgetSystem.h"

namespace Engine {

namespace {

// A row's position is its slot in KeysDown: Delete, the fourth row, gets slot 3. The constructor
// and ReadInput both walk this table, so a new key needs only a new row.
constexpr std::pair<ImGuiKey, const char*> EditingKeys[] = {
    {ImGuiKey_LeftArrow, "Left"}, {ImGuiKey_RightArrow, "Right"}, {ImGuiKey_Backspace, "Backspace"},
    {ImGuiKey_Delete, "Delete"},  {ImGuiKey_Enter, "Return"},
};

ImVec2 ToImGui(Vec2 v) {
    return {v.x, v.y};
}

ImU32 ToImGui(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.R, color.G, color.B, color.A});
}

ImVec4 ToImGuiColor(Color color) {
    return {color.R, color.G, color.B, color.A};
}

/// Ends what was begun, whatever the contents throw.
struct Ender {
    void (*End)();
    ~Ender() { End(); }
};

/// Colours pushed for as long as it lives.
class SkinScope {
public:
    explicit SkinScope(const DevSkin& skin) {
        const std::pair<ImGuiCol, Color> colours[] = {
            {ImGuiCol_WindowBg, skin.Window},
            {ImGuiCol_ChildBg, skin.Window},
            {ImGuiCol_TitleBg, skin.Title},
            {ImGuiCol_TitleBgActive, skin.Title},
            {ImGuiCol_TitleBgCollapsed, skin.Title},
            {ImGuiCol_FrameBg, skin.Control},
            {ImGuiCol_FrameBgHovered, skin.Active},
            {ImGuiCol_FrameBgActive, skin.Active},
            {ImGuiCol_Button, skin.Control},
            {ImGuiCol_ButtonHovered, skin.Active},
            {ImGuiCol_ButtonActive, skin.Accent},
            {ImGuiCol_SliderGrab, skin.Active},
            {ImGuiCol_SliderGrabActive, skin.Accent},
            {ImGuiCol_CheckMark, skin.Accent},
            {ImGuiCol_Border, skin.Title},
            {ImGuiCol_Text, skin.Text},
            {ImGuiCol_ScrollbarGrab, skin.Control},
            {ImGuiCol_ScrollbarGrabActive, skin.Accent},
        };
        for (const auto& [slot, colour] : colours) ImGui::PushStyleColor(slot, ToImGuiColor(colour));
        // ImGui needs as many pops as pushes, so the count comes from the table itself.
        count = static_cast<int>(std::size(colours));
    }
    ~SkinScope() { ImGui::PopStyleColor(count); }
    // A copy would pop the same colours twice.
    SkinScope(const SkinScope&) = delete;
    SkinScope& operator=(const SkinScope&) = delete;

private:
    int count = 0;
};

constexpr float BarThickness = 18;  ///< Pixels across a vertical slider.

/// Exists only in a run that has shown a developer overlay.
class DevGuiSystem : public System {
public:
    std::vector<Ref<DevOverlay>> Overlays;
    // Tells whether the latest Run made a frame. ShownSystem relies on it to ignore draw data left
    // from an earlier one.
    bool HasFrame = false;

    DevGuiSystem() : context(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        // Without a file name ImGui neither loads nor saves window positions.
        io.IniFilename = nullptr;
        for (int slot = 0; const auto& [key, name] : EditingKeys) io.KeyMap[key] = slot++;

        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        // Builds the glyph picture and sets its size. The pixels belong to ImGui, so they are
        // copied into a texture of the engine's own.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        Texture picture(width, height);
        picture.Filter = TextureFilter::Linear;
        std::ranges::copy(std::span(reinterpret_cast<const Rgba8*>(pixels), picture.Pixels().size()),
                          picture.EditRows(0, height).begin());
        font = Share(std::move(picture));
    }
    ~DevGuiSystem() override { ImGui::DestroyContext(context); }

    void Run(Phase phase) override {
        if (phase != Phase::Presentation) return;
        std::erase_if(Overlays, [](const Ref<DevOverlay>& overlay) { return !overlay || !overlay->IsLive(); });
        HasFrame = !Overlays.empty();
        if (!HasFrame) return;
        // Must come before NewFrame, which works out clicks, hovering and typing from these
        // values.
        ReadInput();
        ImGui::NewFrame();
        // Walks a copy, because activating an overlay in a callback changes the list. The null
        // test covers one that was destroyed by an earlier callback.
        for (const Ref<DevOverlay>& overlay : std::vector(Overlays)) {
            if (overlay) overlay->Guarded([&] { overlay->OnDevGui(); });
        }
        ImGui::Render();
    }

    // Every command is drawn with the font texture, so this supports only what ImGui draws from
    // its own glyph picture, filled shapes included.
    void Paint(const ImDrawList& list, OverlayList& overlay) const {
        const float height = Device::Current().ScreenSize().y;
        constexpr std::uint32_t Triangle[] = {0, 1, 2};
        for (const ImDrawCmd& command : list.CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // The flip swaps top and bottom: on a screen 1080 high, a clip from 100 to 300 becomes
            // 780 to 980.
            const OverlayState state{font, Rect{{clip.x, height - clip.w}, {clip.z, height - clip.y}}};
            const auto corner = [&](unsigned index) {
                // VtxOffset is not needed, since ImGui leaves it at zero unless the backend
                // announces support for it.
                const ImDrawVert& vertex = list.VtxBuffer[list.IdxBuffer[command.IdxOffset + index]];
                // ImGui packs red into the lowest byte by default, so on a little-endian machine
                // the bytes already lie in the order R, G, B, A.
                return OverlayVertex{{vertex.pos.x, height - vertex.pos.y},
                                     {vertex.uv.x, vertex.uv.y},
                                     std::bit_cast<Rgba8>(vertex.col)};
            };
            for (unsigned i = 0; i < command.ElemCount; i += 3) {
                overlay.AddTriangles(state, std::array{corner(i), corner(i + 1), corner(i + 2)}, Triangle);
            }
        }
    }

private:
    static void ReadInput() {
        ImGuiIO& io = ImGui::GetIO();
        const Vec2 screen = Device::Current().ScreenSize();
        const Vec2 pointer = Touches::PrimaryPosition();
        io.DisplaySize = ToImGui(screen);
        // ImGui asserts that the time step is positive, hence the lower bound. Unscaled time keeps
        // the windows working while the game is paused.
        io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
        io.MousePos = {pointer.x, screen.y - pointer.y};
        // The windows read the mouse once a frame, so a tap that began and ended before the frame is held for it, and
        // lifted in the next one.
        io.MouseDown[0] = !Touches::All().empty() || InputSystem::Current().FingerWentDown();
        io.MouseWheel = InputSystem::Current().WheelNotches();
        io.AddInputCharactersUTF8(Keyboard::Typed().c_str());
        // WentDown adds a key that was pressed and let go between two frames, which IsHeld alone
        // would miss.
        for (const auto& [key, name] : EditingKeys) io.KeysDown[io.KeyMap[key]] = Keyboard::IsHeld(name) || Keyboard::WentDown(name);
    }

    ImGuiContext* context;
    TexturePtr font;
};

// Null when no system exists or its latest Run found no live overlay. Callers test it before they
// touch ImGui, which may not even have a context.
const DevGuiSystem* ShownSystem() {
    const DevGuiSystem* system = World::FindService<DevGuiSystem>();
    return system && system->HasFrame ? system : nullptr;
}

}

void DevOverlay::OnActivated() {
    WidgetSystem::Current();  // It draws these windows, over its canvases.
    auto& overlays = World::Service<DevGuiSystem>().Overlays;
    // An overlay switched off and on again between two runs may still be listed. Erasing it first
    // prevents a second call per frame and moves it to the end.
    std::erase(overlays, Ref(this));
    overlays.push_back(this);
}

void DevGui::TextAt(Vec2 place, const std::string& text, float size, Color color) {
    // The background list lies behind all windows. The null font stands for the current one, drawn
    // at the given size.
    ImGui::GetBackgroundDrawList()->AddText(nullptr, size, ToImGui(place), ToImGui(color), text.c_str());
}

void DevGui::BoxAt(Vec2 place, Vec2 size, Color color) {
    ImGui::GetBackgroundDrawList()->AddRectFilled(ToImGui(place), ToImGui(place + size), ToImGui(color));
}

void DevGui::Window(const std::string& title, Vec2 place, Vec2 size, const std::function<void()>& contents) {
    // Place and size apply only the first time, so later frames keep what the user has moved or
    // resized.
    ImGui::SetNextWindowPos(ToImGui(place), ImGuiCond_Once);
    ImGui::SetNextWindowSize(ToImGui(size), ImGuiCond_Once);
    struct Closer {
        // ImGui wants End after every Begin, also when Begin returns false for a collapsed window
        // or the contents throw.
        ~Closer() { ImGui::End(); }
    } const closer;
    if (ImGui::Begin(title.c_str())) contents();
}

void DevGui::Window(const std::string& title, Vec2 place, Vec2 size, const DevSkin& skin,
                    const std::function<void()>& contents) {
    // Pushed before the window begins, since Begin already draws the title bar and background.
    const SkinScope colours(skin);
    Window(title, place, size, contents);
}

void DevGui::Text(const std::string& text) {
    // Takes the text as it is, so a percent sign in it is not read as a format.
    ImGui::TextUnformatted(text.c_str());
}

void DevGui::Box(const std::string& text) {
    const ImVec2 padding = ImGui::GetStyle().FramePadding;
    const ImVec2 inside = ImGui::CalcTextSize(text.c_str());
    const ImVec2 from = ImGui::GetCursorScreenPos();
    // Padding counts on both sides: text of 100 by 13 with padding of 4 by 3 gives a box of 108 by
    // 19.
    const ImVec2 to{from.x + inside.x + 2 * padding.x, from.y + inside.y + 2 * padding.y};
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    draw.AddRectFilled(from, to, ImGui::GetColorU32(ImGuiCol_FrameBg), ImGui::GetStyle().FrameRounding);
    draw.AddRect(from, to, ImGui::GetColorU32(ImGuiCol_Border), ImGui::GetStyle().FrameRounding);
    draw.AddText({from.x + padding.x, from.y + padding.y}, ImGui::GetColorU32(ImGuiCol_Text), text.c_str());
    // Drawing into the list does not move the layout cursor. This reserves the area, so the next
    // item does not land on the box.
    ImGui::Dummy({to.x - from.x, to.y - from.y});
}

void DevGui::Space(float pixels) {
    ImGui::Dummy({0, pixels});
}

void DevGui::List(const std::string& id, Vec2 size, const std::function<void()>& rows) {
    // As with windows, EndChild is due even when BeginChild returns false and the rows are
    // skipped.
    const Ender ender{&ImGui::EndChild};
    if (ImGui::BeginChild(id.c_str(), ToImGui(size), true)) rows();
}

void DevGui::SameLine() {
    ImGui::SameLine();
}

bool DevGui::Button(const std::string& label) {
    return ImGui::Button(label.c_str());
}

bool DevGui::Toggle(const std::string& label, bool& value) {
    return ImGui::Checkbox(label.c_str(), &value);
}

bool DevGui::Slider(const std::string& label, float& value, float min, float max) {
    return ImGui::SliderFloat(label.c_str(), &value, min, max);
}

bool DevGui::Slider(const std::string& label, float& value, float min, float max, float length, bool vertical) {
    if (vertical) return ImGui::VSliderFloat(label.c_str(), {BarThickness, length}, &value, min, max);
    // Holds for the next item only, so later sliders keep their usual width.
    ImGui::SetNextItemWidth(length);
    return ImGui::SliderFloat(label.c_str(), &value, min, max);
}

// A slider whose grab is stretched to show how much is visible. With 0 to 100, a thumb of 25 and a
// length of 200, the grab is 50 pixels and the value runs from 0 to 75.
bool DevGui::Scrollbar(const std::string& label, float& value, float thumb, float min, float max, float length,
                       bool vertical) {
    const float range = max - min;
    // An empty range gets a grab of full length, which also avoids dividing by zero.
    const float grip = range > 0 ? length * std::clamp(thumb / range, 0.f, 1.f) : length;
    ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, grip);
    // ImGui hides what follows ## but counts it in the id, so the bar does not clash with a plain
    // slider of the same label. A thumb larger than the range leaves only min to choose.
    const bool changed = Slider(label + "##bar", value, min, std::max(min, max - thumb), length, vertical);
    ImGui::PopStyleVar();
    return changed;
}

bool DevGui::Numbers(const std::string& label, std::span<float> values) {
    return ImGui::InputScalarN(label.c_str(), ImGuiDataType_Float, values.data(), static_cast<int>(values.size()));
}

bool DevGui::TextField(const std::string& label, std::string& value) {
    return ImGui::InputText(label.c_str(), &value);
}

bool DevGui::TextArea(const std::string& label, std::string& value, int lines) {
    // Leaves room for the frame's padding above and below: four lines of 13 pixels with padding 3
    // make 58.
    const float height = ImGui::GetTextLineHeight() * static_cast<float>(lines) + 2 * ImGui::GetStyle().FramePadding.y;
    // A negative width reaches to the right edge of the window, here less one pixel.
    return ImGui::InputTextMultiline(label.c_str(), &value, {-1, height});
}

bool DevGui::Choice(const std::string& label, int& index, std::span<const std::string> options) {
    std::vector<const char*> names;
    // The pointers refer to the strings in options, which need to last only for this call.
    for (const std::string& option : options) names.push_back(option.c_str());
    return ImGui::Combo(label.c_str(), &index, names.data(), static_cast<int>(names.size()));
}

std::optional<Rect> DevGui::WindowArea(const std::string& title) {
    if (!ShownSystem()) return std::nullopt;
    const ImGuiWindow* window = ImGui::FindWindowByName(title.c_str());
    // ImGui remembers windows that are no longer submitted; only an active one was built in the
    // current frame.
    if (!window || !window->Active) return std::nullopt;
    // Stays in ImGui's coordinates, so Min is the top left corner and y grows downwards, unlike
    // the point that WantsPointer takes.
    return Rect{{window->Pos.x, window->Pos.y}, {window->Pos.x + window->Size.x, window->Pos.y + window->Size.y}};
}

bool DevGui::WantsPointer(Vec2 screenPoint) {
    if (!ShownSystem()) return false;
    const ImVec2 point{screenPoint.x, Device::Current().ScreenSize().y - screenPoint.y};
    return std::ranges::any_of(GImGui->Windows, [&](const ImGuiWindow* window) {
        // ImGui opens a fallback window in every frame by itself, and it must not catch the
        // pointer. What TextAt and BoxAt draw belongs to no window and lets the pointer through.
        return window->Active && !window->Hidden && !window->IsFallbackWindow && window->Rect().Contains(point);
    });
}

void DevGui::Paint(OverlayList& overlay) {
    const DevGuiSystem* system = ShownSystem();
    if (!system) return;
    // Filled by ImGui::Render and valid until the next NewFrame, so painting belongs after the
    // Presentation run.
    const ImDrawData& data = *ImGui::GetDrawData();
    // The lists come from back to front, and this order keeps the front windows on top.
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) system->Paint(*list, overlay);
}

}
