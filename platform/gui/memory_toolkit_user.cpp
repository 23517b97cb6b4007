// What the user does in the in-memory toolkit (pointer, clicks, keys) and the events Qt would
// deliver for it.
#include <algorithm>
#include "platform/gui/memory_toolkit.h"

namespace gui {

Point MemoryToolkit::contentOrigin(const Window& w, const Gadget& g) const {
  Point origin{g.rect.x, g.rect.y};
  if (g.page != kNoPage)
    for (const auto& [id, panel] : w.gadgets)
      if (panel.kind == Kind::Panel) {
        origin.x += panel.rect.x + kPageOrigin.x;
        origin.y += panel.rect.y + kPageOrigin.y;
        break;
      }
  if (g.kind == Kind::Image) {
    origin.x += kImageBorder;
    origin.y += kImageBorder;
  }
  return origin;
}

void MemoryToolkit::movePointerTo(WindowId window, int id, Point content) {
  Point origin = contentOrigin(win(window), gadget(window, id));
  movePointer(window, {origin.x + content.x, origin.y + content.y});
}

std::optional<Point> MemoryToolkit::pointerIn(WindowId window, int id) const {
  if (pointerWindow_ != window) return std::nullopt;
  const Window& w = win(window);
  Point origin = contentOrigin(w, gadget(window, id));
  return Point{pointer_.x - origin.x, pointer_.y - origin.y};
}

void MemoryToolkit::click(WindowId window, int id, Click click, bool shift, bool alt) {
  Gadget& g = gadget(window, id);
  if (!win(window).open || !g.enabled || !g.shown) return;
  const bool left = click == Click::Left;
  switch (g.kind) {
    case Kind::Image:
      // A double click is a click and then the double click.
      if (click == Click::LeftDouble) queueEvent({EventKind::Gadget, window, id, Click::Left, shift, false, alt});
      if (click == Click::RightDouble) queueEvent({EventKind::Gadget, window, id, Click::Right, shift, false, alt});
      return queueEvent({EventKind::Gadget, window, id, click, shift, false, alt});
    case Kind::Link:
      if (left) queueEvent({EventKind::Gadget, window, id, Click::Left});
      return;
    case Kind::CheckBox:
    case Kind::Option:
    case Kind::Button:
      if (!left) return;
      if (g.kind != Kind::Button) setValue(window, id, g.kind == Kind::CheckBox ? !g.value : 1);
      return queueEvent({EventKind::Gadget, window, id, Click::Change});
    default:
      return;
  }
}

void MemoryToolkit::userMoves(WindowId window, int id, int value) {
  Gadget& g = gadget(window, id);
  if (!win(window).open || !g.enabled) return;
  const int before = g.value;
  setValue(window, id, value);
  if (g.value != before) queueEvent({EventKind::Gadget, window, id, Click::Change});
}

void MemoryToolkit::pressKey(WindowId window, const std::string& keys) {
  const Window& w = win(window);
  auto shortcut = w.shortcuts.find(keys);
  // An open menu takes the keys: the window's shortcuts wait until it is closed.
  if (!w.open || menuOpen_) return;
  if (shortcut != w.shortcuts.end())
    return events_.push_back({EventKind::Menu, window, shortcut->second, Click::Change, false, true});
  for (const auto& [keysOfPanel, step] : kPageKeys) {
    if (keys != keysOfPanel) continue;
    for (const auto& [id, g] : w.gadgets)
      if (g.kind == Kind::Panel && !g.entries.empty()) {
        const int pages = static_cast<int>(g.entries.size());
        switchPage(window, id, (g.value + step + pages) % pages);
        return;
      }
  }
}

void MemoryToolkit::chooseMenuItem(WindowId window, int id) {
  // A disabled item takes no click: the menu stays open.
  const auto& items = win(window).menuItems;
  if (const auto item = items.find(id); item != items.end() && !item->second.enabled) return;
  menuOpen_ = false;
  queueEvent({EventKind::Menu, window, id});
}

// Whether Qt would deliver the event; a delivered click on an option selects it.
bool MemoryToolkit::deliverable(const Event& event) {
  if (event.window < 1 || event.window > static_cast<int>(windows_.size()) || !win(event.window).open) return false;
  Window& w = win(event.window);
  if (event.kind == EventKind::Menu) {
    // A shortcut is no menu item: it works while the item it stands for is disabled.
    auto item = w.menuItems.find(event.id);
    return event.fromKey || item == w.menuItems.end() || item->second.enabled;
  }
  if (event.kind != EventKind::Gadget && event.kind != EventKind::Wheel) return true;
  auto g = w.gadgets.find(event.id);
  if (g == w.gadgets.end() || !g->second.enabled) return false;
  if (g->second.kind == Kind::Option) setValue(event.window, event.id, 1);
  return true;
}

std::optional<Event> MemoryToolkit::waitEvent(std::optional<int>) {
  while (!events_.empty()) {
    const Event event = events_.front();
    events_.pop_front();
    if (deliverable(event)) return event;
  }
  return std::nullopt;
}

void MemoryToolkit::switchPage(WindowId window, int panelId, int page) {
  Gadget& panel = gadget(window, panelId);
  // A click on the tab already shown changes nothing, and Qt reports nothing.
  if (!win(window).open || !panel.enabled || page == panel.value) return;
  setValue(window, panelId, page);
  queueEvent({EventKind::PageChange, window, panelId});
}

void MemoryToolkit::turnWheel(WindowId window, int id, int steps, bool shift, bool ctrl) {
  if (gadget(window, id).kind != Kind::Image || steps == 0) return;
  Event event{EventKind::Wheel, window, id, Click::Change, shift};
  event.wheelSteps = steps;
  event.ctrl = ctrl;
  queueEvent(event);
}

void MemoryToolkit::userResizes(WindowId window, Point clientSize) {
  Window& w = win(window);
  if (!w.open || !w.spec.resizable) return;
  w.clientSize = {std::max(clientSize.x, w.spec.clientWidth), std::max(clientSize.y, w.spec.clientHeight)};
}

}  // namespace gui
