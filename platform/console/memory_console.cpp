/*
 * Replays scripted input through the line editing of GridConsole. A size change is a marker among
 * the keys, with its dimensions waiting in resizes_; take() pairs the two again for single keys
 * and typed lines alike.
 */
#include "platform/console/memory_console.h"

#include <stdexcept>

#include "platform/console/text_encoding.h"

namespace platform {

void MemoryConsole::queueKeys(std::string_view keys) {
  // The cast keeps bytes from 0x80 up positive where char is signed: 0xC9 is queued as 201, not
  // -55.
  for (char key : keys) keys_.push_back(static_cast<unsigned char>(key));
}

void MemoryConsole::queueLine(std::string_view line) {
  lines_.emplace_back();
  for (char key : line) lines_.back().push_back(static_cast<unsigned char>(key));
}

void MemoryConsole::queueResize(int width, int height) {
  resizes_.emplace_back(width, height);
  keys_.push_back(kScriptedResize);
}

void MemoryConsole::queueLine(std::string_view before, int width, int height, std::string_view after) {
  queueLine(before);
  resizes_.emplace_back(width, height);
  lines_.back().push_back(kScriptedResize);
  for (char key : after) lines_.back().push_back(static_cast<unsigned char>(key));
}

// Keys and lines share resizes_, so markers must be met in the order they were queued, or one
// takes another's size.
int MemoryConsole::take(std::deque<int>& keys) {
  const int key = keys.front();
  keys.pop_front();
  if (key != kScriptedResize) return key;
  const auto [width, height] = resizes_.front();
  // Popped before resize(), whose handler may itself ask for keys and come back here.
  resizes_.pop_front();
  resize(width, height);
  return keys::Resize;
}

std::string MemoryConsole::text(int x, int y, int length) const {
  std::string out;
  for (int i = 0; i < length && x + i < width(); ++i) appendUtf8(out, cell(x + i, y).character);
  return out;
}

int MemoryConsole::readKey() {
  if (keys_.empty() && ended_) return keys::EndOfInput;
  if (keys_.empty()) throw std::logic_error("no key scripted");
  return take(keys_);
}

bool MemoryConsole::keyWaiting() {
  // As on a terminal, a resize ahead of the keys is dealt with here and is no key.
  while (!keys_.empty() && keys_.front() == kScriptedResize) take(keys_);
  // The end of input counts as waiting, since readKey() then returns EndOfInput without throwing.
  return !keys_.empty() || ended_;
}

std::string MemoryConsole::readLine(std::size_t maxChars) {
  if (lines_.empty() && ended_) return {};
  if (lines_.empty()) throw std::logic_error("no line scripted");
  lineKeys_ = std::move(lines_.front());
  // Scripted lines hold no Enter of their own; this one finishes the line.
  lineKeys_.push_back(keys::Enter);
  lines_.pop_front();
  return GridConsole::readLine(maxChars);
}

int MemoryConsole::lineKey() { return take(lineKeys_); }

}  // namespace platform
