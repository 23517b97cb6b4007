/*
 * Picks one free letter for each menu text and puts Qt's "&" before it, comparing in lower case
 * throughout, so the marking half expects the lower-case letter that the picking half returns.
 */
#include "platform/gui/mnemonics.h"

#include <cctype>
#include <set>

namespace gui {
namespace {

// The cast is needed because std::tolower is undefined for a negative char, which a UTF-8 byte can
// be.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::vector<char> chooseMnemonics(const std::vector<std::string>& texts) {
  std::set<char> taken;
  std::vector<char> letters;
  for (const std::string& text : texts) {
    char chosen = 0;
    for (const char c : text)
      if (isLetter(c) && !taken.count(lower(c))) {
        chosen = lower(c);
        break;
      }
    if (chosen) taken.insert(chosen);
    letters.push_back(chosen);
  }
  return letters;
}

std::string withMnemonic(const std::string& text, char letter) {
  std::string shown;
  bool marked = letter == 0;
  for (const char c : text) {
    if (c == '&') shown += '&';
    if (!marked && lower(c) == letter) {
      shown += '&';
      marked = true;
    }
    shown += c;
  }
  return shown;
}

}  // namespace gui
