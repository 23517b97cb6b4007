#include "platform/gui/fake_toolkit.h"

#include <algorithm>

#include "platform/gui/typed_number.h"

namespace gui {
namespace {

// Offsets that mimic a real toolkit: a panel page starts below its tab row, and an image
// gadget's picture sits inside its 2-pixel border.
constexpr Point kPageOrigin{3, 28};
constexpr int kImageBorder = 2;

}  // namespace

FakeToolkit::Window& FakeToolkit::win(WindowId window) {
  if (window < 1 || window > static_cast<int>(windows_.size())) throw std::out_of_range("no such window");
  return windows_[window - 1];
}

const FakeToolkit::Window& FakeToolkit::win(WindowId window) const {
  return const_cast<FakeToolkit*>(this)->win(window);
}

const FakeToolkit::Window& FakeToolkit::window(WindowId window) const { return win(window); }

FakeToolkit::Gadget& FakeToolkit::gadget(WindowId window, int id) {
  auto& gadgets = win(window).gadgets;
  auto it = gadgets.find(id);
  if (it == gadgets.end()) throw std::out_of_range("no gadget " + std::to_string(id));
  return it->second;
}

const FakeToolkit::Gadget& FakeToolkit::gadget(WindowId window, int id) const {
  return const_cast<FakeToolkit*>(this)->gadget(window, id);
}

bool FakeToolkit::hasGadget(WindowId window, int id) const { return win(window).gadgets.count(id) != 0; }

std::vector<std::string> FakeToolkit::messages() const {
  std::vector<std::string> texts;
  for (const auto& d : dialogs_)
    if (d.type == Dialog::Type::Message) texts.push_back(d.text);
  return texts;
}

WindowId FakeToolkit::openWindow(const WindowSpec& spec) {
  if (failNextWindow_) {
    failNextWindow_ = false;
    return 0;
  }
  Window w;
  w.spec = spec;
  windows_.push_back(std::move(w));
  return static_cast<WindowId>(windows_.size());
}

void FakeToolkit::closeWindow(WindowId window) { win(window).open = false; }

FakeToolkit::Gadget& FakeToolkit::add(WindowId window, int id, Kind kind, int page, Rect rect,
                                      const std::string& text) {
  Window& w = win(window);
  if (w.gadgets.count(id)) throw std::logic_error("gadget " + std::to_string(id) + " created twice");
  Gadget& g = w.gadgets[id];
  g.kind = kind;
  g.page = page;
  g.rect = rect;
  g.text = text;
  w.creationOrder.push_back(id);
  return g;
}

void FakeToolkit::addPanel(WindowId window, int id, Rect rect, const std::vector<std::string>& pages) {
  add(window, id, Kind::Panel, kNoPage, rect, "").entries = pages;
}

void FakeToolkit::addImage(WindowId window, int id, int page, Point at, int width, int height) {
  add(window, id, Kind::Image, page, {at.x, at.y, width + 2 * kImageBorder, height + 2 * kImageBorder}, "");
}

void FakeToolkit::addScrollBar(WindowId window, int id, int page, Rect rect, Orientation orientation,
                               int maximum, int pageSize) {
  Gadget& g = add(window, id, Kind::ScrollBar, page, rect, "");
  g.orientation = orientation;
  g.maximum = maximum;
  g.pageSize = pageSize;
}

void FakeToolkit::addSpin(WindowId window, int id, int page, Rect rect, int minimum, int maximum) {
  Gadget& g = add(window, id, Kind::Spin, page, rect, std::to_string(minimum));
  g.minimum = minimum;
  g.maximum = std::max(minimum, maximum);
  g.value = minimum;
}

void FakeToolkit::userSets(WindowId window, int id, int value) {
  Gadget& g = gadget(window, id);
  if (g.kind == Kind::Option) return setValue(window, id, value);  // keeps one option per group
  g.value = value;
  if (g.kind == Kind::Spin) g.text = std::to_string(value);
}

void FakeToolkit::userTypes(WindowId window, int id, const std::string& text) {
  Gadget& g = gadget(window, id);
  g.text = text;
  g.value = std::clamp(parseTypedNumber(text), g.minimum, g.maximum);
}

void FakeToolkit::addCheckBox(WindowId window, int id, int page, Rect rect, const std::string& text) {
  add(window, id, Kind::CheckBox, page, rect, text);
}

void FakeToolkit::addOption(WindowId window, int id, int page, Rect rect, const std::string& text, int group) {
  add(window, id, Kind::Option, page, rect, text).group = group;
}

void FakeToolkit::addButton(WindowId window, int id, int page, Rect rect, const std::string& text) {
  add(window, id, Kind::Button, page, rect, text);
}

void FakeToolkit::addText(WindowId window, int id, int page, Rect rect, const std::string& text) {
  add(window, id, Kind::Text, page, rect, text);
}

void FakeToolkit::addFrame(WindowId window, int id, int page, Rect rect, const std::string& text) {
  add(window, id, Kind::Frame, page, rect, text);
}

void FakeToolkit::addDropDown(WindowId window, int id, int page, Rect rect, const std::vector<std::string>& entries) {
  add(window, id, Kind::DropDown, page, rect, "").entries = entries;
}

void FakeToolkit::addLink(WindowId window, int id, int page, Rect rect, const std::string& text, bool alwaysRed) {
  add(window, id, Kind::Link, page, rect, text).alwaysRed = alwaysRed;
}

int FakeToolkit::value(WindowId window, int id) const { return gadget(window, id).value; }

void FakeToolkit::setValue(WindowId window, int id, int value) {
  Gadget& g = gadget(window, id);
  switch (g.kind) {
    case Kind::ScrollBar:
      value = std::clamp(value, 0, std::max(0, g.maximum - g.pageSize + 1));
      break;
    case Kind::Spin:
      value = std::clamp(value, g.minimum, g.maximum);
      g.text = std::to_string(value);
      break;
    case Kind::Option:
      if (value)  // selecting one option clears the others of its group
        for (auto& [otherId, other] : win(window).gadgets)
          if (other.kind == Kind::Option && other.group == g.group && otherId != id) other.value = 0;
      break;
    default:
      break;
  }
  g.value = value;
}

std::string FakeToolkit::text(WindowId window, int id) const {
  const Gadget& g = gadget(window, id);
  if (g.kind == Kind::DropDown)
    return g.value >= 0 && g.value < static_cast<int>(g.entries.size()) ? g.entries[g.value] : "";
  return g.text;
}

void FakeToolkit::setText(WindowId window, int id, const std::string& text) { gadget(window, id).text = text; }

void FakeToolkit::setMaximum(WindowId window, int id, int maximum) {
  Gadget& g = gadget(window, id);
  g.maximum = g.kind == Kind::Spin ? std::max(maximum, g.minimum) : maximum;
  setValue(window, id, g.value);
}

void FakeToolkit::setEnabled(WindowId window, int id, bool enabled) { gadget(window, id).enabled = enabled; }

bool FakeToolkit::isEnabled(WindowId window, int id) const { return gadget(window, id).enabled; }

void FakeToolkit::setFocus(WindowId window, int id) {
  gadget(window, id);
  win(window).focus = id;
}

void FakeToolkit::showImage(WindowId window, int id, const gfx::Image& image) {
  Gadget& g = gadget(window, id);
  g.image = &image;
  ++g.showCount;
}

void FakeToolkit::setMenuBar(WindowId window, const std::vector<Menu>& menus) {
  Window& w = win(window);
  w.menus = menus;
  for (const auto& menu : menus)
    for (const auto& item : menu.items)
      if (item.id != 0) {
        w.menuItems[item.id] = item;
        w.menuChecks[item.id] = false;
      }
}

void FakeToolkit::setMenuEnabled(WindowId window, int id, bool enabled) { win(window).menuItems.at(id).enabled = enabled; }

bool FakeToolkit::isMenuEnabled(WindowId window, int id) const { return win(window).menuItems.at(id).enabled; }

void FakeToolkit::setMenuChecked(WindowId window, int id, bool checked) { win(window).menuChecks.at(id) = checked; }

bool FakeToolkit::isMenuChecked(WindowId window, int id) const { return win(window).menuChecks.at(id); }

void FakeToolkit::addShortcut(WindowId window, Key key, int menuId) { win(window).shortcuts[key] = menuId; }

Point FakeToolkit::contentOrigin(const Window& w, const Gadget& g) const {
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

void FakeToolkit::movePointerTo(WindowId window, int id, Point content) {
  Point origin = contentOrigin(win(window), gadget(window, id));
  movePointer(window, {origin.x + content.x, origin.y + content.y});
}

std::optional<Point> FakeToolkit::pointerIn(WindowId window, int id) const {
  if (pointerWindow_ != window) return std::nullopt;
  const Window& w = win(window);
  Point origin = contentOrigin(w, gadget(window, id));
  return Point{pointer_.x - origin.x, pointer_.y - origin.y};
}

// Whether Qt would deliver the event; a delivered click on an option selects it.
bool FakeToolkit::deliverable(const Event& event) {
  if (event.window < 1 || event.window > static_cast<int>(windows_.size()) || !win(event.window).open) return false;
  Window& w = win(event.window);
  if (event.kind == EventKind::Menu) {
    auto item = w.menuItems.find(event.id);
    return item == w.menuItems.end() || item->second.enabled;  // shortcuts are no menu items
  }
  if (event.kind != EventKind::Gadget) return true;
  auto g = w.gadgets.find(event.id);
  if (g == w.gadgets.end() || !g->second.enabled) return false;
  if (g->second.kind == Kind::Option) setValue(event.window, event.id, 1);
  return true;
}

std::optional<Event> FakeToolkit::waitEvent(std::optional<int> timeoutMs) {
  // A real loop would wait for ever; after this many empty waits (seconds of 20 ms waits) the
  // test is missing an event, such as the close of a window it opened.
  constexpr int kMostIdleWaits = 1000;
  while (!events_.empty()) {
    Event e = events_.front();
    events_.pop_front();
    if (!deliverable(e)) continue;
    idleWaits_ = 0;
    return e;
  }
  if (!timeoutMs) throw ScriptExhausted("waiting without time-out, but no event is queued");
  if (++idleWaits_ > kMostIdleWaits) {
    idleWaits_ = 0;
    throw ScriptExhausted("a loop keeps waiting, but no event is queued");
  }
  return std::nullopt;
}

void FakeToolkit::switchPage(WindowId window, int panelId, int page) {
  gadget(window, panelId).value = page;
  queueEvent({EventKind::PageChange, window, panelId});
}

std::string FakeToolkit::fileAnswer(WindowId, Dialog::Type type, const FileDialog& dialog) {
  dialogs_.push_back({type, dialog.title, dialog.defaultName, dialog.filters});
  if (fileAnswers_.empty()) throw ScriptExhausted("file dialog \"" + dialog.title + "\" has no scripted answer");
  std::string path = fileAnswers_.front();
  fileAnswers_.pop_front();
  return path;
}

std::string FakeToolkit::openFileDialog(WindowId window, const FileDialog& dialog) {
  return fileAnswer(window, Dialog::Type::Open, dialog);
}

std::string FakeToolkit::saveFileDialog(WindowId window, const FileDialog& dialog) {
  return fileAnswer(window, Dialog::Type::Save, dialog);
}

Answer FakeToolkit::messageBox(WindowId, const std::string& caption, const std::string& text, Buttons buttons) {
  dialogs_.push_back({Dialog::Type::Message, caption, text, "", buttons});
  if (buttons == Buttons::Ok) return Answer::Ok;
  if (messageAnswers_.empty()) throw ScriptExhausted("question \"" + text + "\" has no scripted answer");
  Answer a = messageAnswers_.front();
  messageAnswers_.pop_front();
  return a;
}

std::string FakeToolkit::inputBox(WindowId, const std::string& caption, const std::string& prompt,
                                  const std::string& initial) {
  dialogs_.push_back({Dialog::Type::Input, caption, prompt, "", Buttons::Ok, initial});
  if (inputAnswers_.empty()) throw ScriptExhausted("input box \"" + prompt + "\" has no scripted answer");
  std::optional<std::string> answer = inputAnswers_.front();
  inputAnswers_.pop_front();
  return answer.value_or(initial);
}

}  // namespace gui
