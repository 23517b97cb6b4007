/*
 * Keeps the main window's client size and the map zoom as text in the toolkit's settings, and
 * checks each value when it is read back.
 */
#include "editor/ui/window_settings.h"

#include <charconv>
#include <string>

#include "editor/ui/main_layout.h"

namespace editor {
namespace {

constexpr const char* kWidthKey = "window/width";
constexpr const char* kHeightKey = "window/height";
constexpr const char* kZoomKey = "map/zoom";
// Larger than any screen; a setting beyond it was not written by us.
constexpr int kMostClientSide = 16384;

// The whole text must be one number in range: "2x" fails because parsing stops before its end, and
// a number too big for int comes back as an error.
std::optional<int> number(const gui::Toolkit& ui, const char* key, int least, int most) {
  const std::string text = ui.setting(key);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least || value > most)
    return std::nullopt;
  return value;
}

}  // namespace

WindowSettings loadWindowSettings(const gui::Toolkit& ui) {
  WindowSettings settings{std::nullopt, number(ui, kZoomKey, 1, kMostMapZoom).value_or(kDefaultMapZoom)};
  const auto width = number(ui, kWidthKey, kMainClientWidth, kMostClientSide);
  const auto height = number(ui, kHeightKey, kMainClientHeight, kMostClientSide);
  // Width and height count only as a pair: 1000 with an empty height gives no size, while the zoom
  // stands on its own.
  if (width && height) settings.clientSize = gui::Point{*width, *height};
  return settings;
}

void saveWindowSettings(gui::Toolkit& ui, const WindowSettings& settings) {
  // Without a size, the stored width and height stay as they were.
  if (settings.clientSize) {
    ui.setSetting(kWidthKey, std::to_string(settings.clientSize->x));
    ui.setSetting(kHeightKey, std::to_string(settings.clientSize->y));
  }
  ui.setSetting(kZoomKey, std::to_string(settings.mapZoom));
}

}  // namespace editor
