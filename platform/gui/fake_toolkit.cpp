/*
 * Each dialog override records what it was asked, then takes the oldest scripted answer of its
 * kind. File, question, input and list answers wait in separate queues, so their order matters
 * only within a kind. Running out of answers, or scripting one the dialog could not give, throws
 * ScriptExhausted. Windows and events are left to MemoryToolkit, with a one-time failure and a
 * limit on idle waiting added.
 */
#include "platform/gui/fake_toolkit.h"

namespace gui {

// Questions are included as well as OK boxes, since messageBox records both with the same type.
std::vector<std::string> FakeToolkit::messages() const {
  std::vector<std::string> texts;
  for (const auto& d : dialogs_)
    if (d.type == Dialog::Type::Message) texts.push_back(d.text);
  return texts;
}

WindowId FakeToolkit::openWindow(const WindowSpec& spec) {
  if (failNextWindow_) {
    // Cleared before returning, so one request fails one window and the next opens normally.
    failNextWindow_ = false;
    return 0;
  }
  return MemoryToolkit::openWindow(spec);
}

std::optional<Event> FakeToolkit::waitEvent(std::optional<int> timeoutMs) {
  // A real loop would wait for ever; after this many empty waits (seconds of 20 ms waits) the
  // test is missing an event, such as the close of a window it opened.
  constexpr int kMostIdleWaits = 1000;
  // The base class is asked first, so a queued event is delivered even after many idle waits, and
  // it starts the count afresh.
  if (std::optional<Event> event = MemoryToolkit::waitEvent(timeoutMs)) {
    idleWaits_ = 0;
    return event;
  }
  if (!timeoutMs) throw ScriptExhausted("waiting without time-out, but no event is queued");
  // 1000 empty waits in a row are let through and the next one throws. The count is reset first,
  // so a test that catches the exception can go on with a full allowance.
  if (++idleWaits_ > kMostIdleWaits) {
    idleWaits_ = 0;
    throw ScriptExhausted("a loop keeps waiting, but no event is queued");
  }
  return std::nullopt;
}

std::string FakeToolkit::fileAnswer(WindowId, Dialog::Type type, const FileDialog& dialog) {
  // Recorded before the queue is checked, so a dialog that throws for want of an answer still
  // appears in dialogs().
  dialogs_.push_back({type, dialog.title, dialog.defaultName, dialog.filters, Buttons::Ok, "", {}});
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
  dialogs_.push_back({Dialog::Type::Message, caption, text, "", buttons, "", {}});
  // An OK box uses up no scripted answer; tests queue answers for questions only.
  if (buttons == Buttons::Ok) return Answer::Ok;
  if (messageAnswers_.empty()) throw ScriptExhausted("question \"" + text + "\" has no scripted answer");
  Answer a = messageAnswers_.front();
  messageAnswers_.pop_front();
  // As in Qt's box, only an answer it has a button for can come back.
  const bool three = buttons == Buttons::SaveDiscardCancel;
  // The two sides must agree: Save fits a SaveDiscardCancel box (true, true) but not another
  // question (false, true). Ok needs its own test, because for those other questions it would give
  // false on both sides and pass.
  if (three != (a == Answer::Save || a == Answer::Discard || a == Answer::Cancel) || a == Answer::Ok)
    throw ScriptExhausted("question \"" + text + "\" has no button for the scripted answer");
  return a;
}

std::optional<std::string> FakeToolkit::inputBox(WindowId, const std::string& caption, const std::string& prompt,
                                                 const std::string& initial) {
  dialogs_.push_back({Dialog::Type::Input, caption, prompt, "", Buttons::Ok, initial, {}});
  if (inputAnswers_.empty()) throw ScriptExhausted("input box \"" + prompt + "\" has no scripted answer");
  const InputAnswer answer = inputAnswers_.front();
  inputAnswers_.pop_front();
  if (answer.cancel) return std::nullopt;
  // An empty scripted text is an answer in its own right and comes back empty; only an absent one
  // takes the proposed text.
  return answer.text.value_or(initial);
}

std::optional<int> FakeToolkit::chooseFromList(WindowId, const std::string& caption, const std::string& prompt,
                                               const std::vector<std::string>& items, int initial) {
  // initial may point at no item, such as -1; the record then holds an empty text instead of
  // reading outside the list.
  const bool listed = initial >= 0 && initial < static_cast<int>(items.size());
  dialogs_.push_back({Dialog::Type::Choice, caption, prompt, "", Buttons::Ok, listed ? items[initial] : "", items});
  if (choiceAnswers_.empty()) throw ScriptExhausted("list \"" + prompt + "\" has no scripted answer");
  const ChoiceAnswer answer = choiceAnswers_.front();
  choiceAnswers_.pop_front();
  if (answer.cancel) return std::nullopt;
  // Accepting the proposed item when initial is -1 gives index -1, which the check below turns
  // into an exception.
  const int index = answer.index.value_or(initial);
  // As in Qt's list, only an item that is there can be chosen.
  if (index < 0 || index >= static_cast<int>(items.size()))
    throw ScriptExhausted("list \"" + prompt + "\" has no item " + std::to_string(index));
  return index;
}

}  // namespace gui
