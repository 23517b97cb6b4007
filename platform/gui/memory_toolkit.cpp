/*
 * Holds the state of windows, gadgets, menus and settings in memory and applies the limits a real
 * gadget would put on its values. Window and gadget lookups go through win and gadget, which throw
 * on an unknown handle or id, and the add calls all create their gadget through add. Values set by
 * the program, by userSets or again after a new maximum pass through setValue, which holds the
 * rules of each kind. Nothing in these functions queues an event.
 */
#include "platform/gui/memory_toolkit.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text/typed_number.h"

namespace gui {
// Handles count from 1, so handle 1 is element 0 and handle 0 is refused. Closed windows are found
// too, as they stay in the vector. The reference must not be kept across openWindow, whose
// push_back may move the windows.
MemoryToolkit::Window& MemoryToolkit::win(WindowId window) {
  if (window < 1 || window > static_cast<int>(windows_.size())) throw std::out_of_range("no such window");
  return windows_[window - 1];
}

const MemoryToolkit::Window& MemoryToolkit::win(WindowId window) const {
  // The cast is harmless because the lookup itself changes nothing; it lets both forms share one
  // check.
  return const_cast<MemoryToolkit*>(this)->win(window);
}

const MemoryToolkit::Window& MemoryToolkit::window(WindowId window) const { return win(window); }

MemoryToolkit::Gadget& MemoryToolkit::gadget(WindowId window, int id) {
  auto& gadgets = win(window).gadgets;
  auto it = gadgets.find(id);
  if (it == gadgets.end()) throw std::out_of_range("no gadget " + std::to_string(id));
  return it->second;
}

const MemoryToolkit::Gadget& MemoryToolkit::gadget(WindowId window, int id) const {
  return const_cast<MemoryToolkit*>(this)->gadget(window, id);
}

WindowId MemoryToolkit::openWindow(const WindowSpec& spec) {
  Window w;
  w.spec = spec;
  w.clientSize = {spec.clientWidth, spec.clientHeight};
  // Each side is raised to the minimum on its own: a 100 x 100 window with an open size of 80 x
  // 150 opens at 100 x 150. Without resizable, openSize is ignored.
  if (spec.resizable && spec.openSize)
    w.clientSize = {std::max(spec.openSize->x, spec.clientWidth), std::max(spec.openSize->y, spec.clientHeight)};
  windows_.push_back(std::move(w));
  // The size after the push is the new window's handle. It is never reused, since closing only
  // clears the open flag.
  return static_cast<WindowId>(windows_.size());
}

void MemoryToolkit::closeWindow(WindowId window) { win(window).open = false; }

MemoryToolkit::Gadget& MemoryToolkit::add(WindowId window, int id, Kind kind, int page, Rect rect,
                                      const std::string& text) {
  Window& w = win(window);
  // Checked before the operator[] below, which would return the existing gadget and let it be
  // overwritten.
  if (w.gadgets.count(id)) throw std::logic_error("gadget " + std::to_string(id) + " created twice");
  Gadget& g = w.gadgets[id];
  g.kind = kind;
  g.page = page;
  g.rect = rect;
  g.text = text;
  w.creationOrder.push_back(id);
  return g;
}

void MemoryToolkit::addPanel(WindowId window, int id, Rect rect, const std::vector<std::string>& pages) {
  add(window, id, Kind::Panel, kNoPage, rect, "").entries = pages;
}

void MemoryToolkit::addImage(WindowId window, int id, int page, Point at, int width, int height) {
  // The stored rectangle includes the border on both sides: a 100 x 50 picture takes 104 x 54.
  add(window, id, Kind::Image, page, {at.x, at.y, width + 2 * kImageBorder, height + 2 * kImageBorder}, "");
}

void MemoryToolkit::addScrollBar(WindowId window, int id, int page, Rect rect, Orientation orientation,
                               int maximum, int pageSize) {
  Gadget& g = add(window, id, Kind::ScrollBar, page, rect, "");
  g.orientation = orientation;
  g.maximum = maximum;
  g.pageSize = pageSize;
}

void MemoryToolkit::addSpin(WindowId window, int id, int page, Rect rect, int minimum, int maximum) {
  Gadget& g = add(window, id, Kind::Spin, page, rect, std::to_string(minimum));
  g.minimum = minimum;
  // Keeps minimum <= maximum, which std::clamp requires wherever a spin's value is limited.
  g.maximum = std::max(minimum, maximum);
  g.value = minimum;
}

// Neither the enabled flag nor the window's open flag is consulted here.
void MemoryToolkit::userSets(WindowId window, int id, int value) { setValue(window, id, value); }

// Text and value may differ afterwards: text read as 500 in a spin of 1 to 100 stays as typed
// while the value becomes 100. The next setValue brings them together again.
void MemoryToolkit::userTypes(WindowId window, int id, const std::string& text) {
  Gadget& g = gadget(window, id);
  g.text = text;
  g.value = std::clamp(textutil::readTypedNumber(text), g.minimum, g.maximum);
}

void MemoryToolkit::addCheckBox(WindowId window, int id, int page, Rect rect, const std::string& text) {
  add(window, id, Kind::CheckBox, page, rect, text);
}

void MemoryToolkit::addOption(WindowId window, int id, int page, Rect rect, const std::string& text, int group) {
  add(window, id, Kind::Option, page, rect, text).group = group;
}

void MemoryToolkit::addButton(WindowId window, int id, int page, Rect rect, const std::string& text) {
  add(window, id, Kind::Button, page, rect, text);
}

void MemoryToolkit::addText(WindowId window, int id, int page, Rect rect, const std::string& text) {
  add(window, id, Kind::Text, page, rect, text);
}

void MemoryToolkit::addFrame(WindowId window, int id, int page, Rect rect, const std::string& text) {
  add(window, id, Kind::Frame, page, rect, text);
}

// The value starts at 0, so a new list with entries has its first one selected.
void MemoryToolkit::addDropDown(WindowId window, int id, int page, Rect rect, const std::vector<std::string>& entries) {
  add(window, id, Kind::DropDown, page, rect, "").entries = entries;
}

void MemoryToolkit::addLink(WindowId window, int id, int page, Rect rect, const std::string& text, bool alwaysRed) {
  add(window, id, Kind::Link, page, rect, text).alwaysRed = alwaysRed;
}

int MemoryToolkit::value(WindowId window, int id) const { return gadget(window, id).value; }

void MemoryToolkit::setValue(WindowId window, int id, int value) {
  Gadget& g = gadget(window, id);
  const int entries = static_cast<int>(g.entries.size());
  switch (g.kind) {
    case Kind::Panel:
      if (value < 0 || value >= entries) return;  // no such page: Qt keeps the page shown
      break;
    case Kind::ScrollBar:
      // With maximum 100 and page 10 the last position is 91. A page larger than the maximum would
      // give a negative end, so the inner max leaves 0 as the only position.
      value = std::clamp(value, 0, std::max(0, g.maximum - g.pageSize + 1));
      break;
    case Kind::Spin:
      value = std::clamp(value, g.minimum, g.maximum);
      // Text follows the limited value, replacing whatever was typed.
      g.text = std::to_string(value);
      break;
    case Kind::CheckBox:
      value = value ? 1 : 0;
      break;
    case Kind::Option:
      // The selected option of a group cannot be cleared, only replaced by another.
      if (!value) return;
      // The whole window is searched, so options on different panel pages with the same group
      // number exclude each other.
      for (auto& [otherId, other] : win(window).gadgets)
        if (other.kind == Kind::Option && other.group == g.group && otherId != id) other.value = 0;
      value = 1;
      break;
    case Kind::DropDown:
      if (value < 0 || value >= entries) value = -1;  // no entry selected
      break;
    default:
      return;  // a gadget without a state
  }
  g.value = value;
}

std::string MemoryToolkit::text(WindowId window, int id) const {
  const Gadget& g = gadget(window, id);
  // The text is derived from the selection; -1 or an empty list gives an empty string.
  if (g.kind == Kind::DropDown)
    return g.value >= 0 && g.value < static_cast<int>(g.entries.size()) ? g.entries[g.value] : "";
  return g.text;
}

void MemoryToolkit::setText(WindowId window, int id, const std::string& text) {
  Gadget& g = gadget(window, id);
  // A spin's text is its number; panels, scroll bars and lists have no caption of their own.
  if (g.kind == Kind::Spin || g.kind == Kind::Panel || g.kind == Kind::ScrollBar || g.kind == Kind::DropDown) return;
  g.text = text;
}

void MemoryToolkit::setMaximum(WindowId window, int id, int maximum) {
  Gadget& g = gadget(window, id);
  g.maximum = g.kind == Kind::Spin ? std::max(maximum, g.minimum) : maximum;
  // Applies the new limit to the current value: a scroll bar at 91 with page 10 falls to 41 when
  // its maximum becomes 50. For a spin this also rewrites the text.
  setValue(window, id, g.value);
}

void MemoryToolkit::setEnabled(WindowId window, int id, bool enabled) { gadget(window, id).enabled = enabled; }

bool MemoryToolkit::isEnabled(WindowId window, int id) const { return gadget(window, id).enabled; }

void MemoryToolkit::setFocus(WindowId window, int id) {
  // Called only for its check: an unknown id throws before the focus changes.
  gadget(window, id);
  win(window).focus = id;
}

void MemoryToolkit::showImage(WindowId window, int id, const gfx::Image& image) {
  Gadget& g = gadget(window, id);
  // Only the address is kept, so the image must outlive every later use of this pointer.
  g.image = &image;
  ++g.showCount;
}

void MemoryToolkit::setGadgetRect(WindowId window, int id, Rect rect) {
  Gadget& g = gadget(window, id);
  // Adds the border just as addImage does, so callers give the picture's size in both places.
  if (g.kind == Kind::Image) rect = {rect.x, rect.y, rect.w + 2 * kImageBorder, rect.h + 2 * kImageBorder};
  g.rect = rect;
}

std::string MemoryToolkit::setting(const std::string& key) const {
  // Uses find because operator[] would insert an empty entry and cannot be called on a const map.
  const auto it = settings_.find(key);
  return it == settings_.end() ? std::string() : it->second;
}

void MemoryToolkit::setMenuBar(WindowId window, const std::vector<Menu>& menus) {
  Window& w = win(window);
  w.menus = menus;
  for (const auto& menu : menus)
    for (const auto& item : menu.items)
      if (item.id != 0) {
        // The copy by id is what the enable and text calls change; w.menus keeps the items as
        // given. Separators have id 0 and are skipped.
        w.menuItems[item.id] = item;
        w.menuChecks[item.id] = false;
      }
}

// An id that setMenuBar did not register makes at throw std::out_of_range, and this includes ids
// used only by a shortcut.
void MemoryToolkit::setMenuEnabled(WindowId window, int id, bool enabled) { win(window).menuItems.at(id).enabled = enabled; }

bool MemoryToolkit::isMenuEnabled(WindowId window, int id) const { return win(window).menuItems.at(id).enabled; }

void MemoryToolkit::setMenuChecked(WindowId window, int id, bool checked) { win(window).menuChecks.at(id) = checked; }

bool MemoryToolkit::isMenuChecked(WindowId window, int id) const { return win(window).menuChecks.at(id); }

void MemoryToolkit::addShortcut(WindowId window, const std::string& keys, int menuId) {
  // The id need not belong to a menu item. Adding the same key text again replaces its earlier id.
  win(window).shortcuts[keys] = menuId;
}

}  // namespace gui
