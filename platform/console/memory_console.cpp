/*
 * Feeds scripted input to the grid console. Keys for readKey and lines for readLine wait in
 * separate queues, so the order between the two kinds is not checked.
 */
#include "platform/console/memory_console.h"

#include <stdexcept>

#include "platform/console/text_encoding.h"

namespace platform {

void MemoryConsole::queueKeys(std::string_view keys) {
  // Without the cast a byte such as 0xFF could turn into -1, which is keys::EndOfInput.
  for (char key : keys) keys_.push_back(static_cast<unsigned char>(key));
}

void MemoryConsole::queueLine(std::string_view line) { lines_.emplace_back(line); }

std::string MemoryConsole::text(int x, int y, int length) const {
  std::string out;
  for (int i = 0; i < length && x + i < width(); ++i) appendUtf8(out, cell(x + i, y).character);
  return out;
}

int MemoryConsole::readKey() {
  if (keys_.empty() && ended_) return keys::EndOfInput;
  if (keys_.empty()) throw std::logic_error("no key scripted");
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

std::string MemoryConsole::readLine(std::size_t maxChars) {
  if (lines_.empty() && ended_) return {};
  if (lines_.empty()) throw std::logic_error("no line scripted");
  for (char c : lines_.front()) lineKeys_.push_back(static_cast<unsigned char>(c));
  // The added Enter makes GridConsole::readLine stop before lineKeys_ runs dry, which lineKey()
  // does not check for.
  lineKeys_.push_back(keys::Enter);
  lines_.pop_front();
  return GridConsole::readLine(maxChars);
}

int MemoryConsole::lineKey() {
  const int key = lineKeys_.front();
  lineKeys_.pop_front();
  return key;
}

}  // namespace platform
