/*
 * Supplies the colour entries and turns an entry's text back into its number, which works because
 * each entry starts with its own index.
 */
#include "converters/common/colour_chooser.h"

namespace converters {

const std::vector<std::string>& colourNames() {
  static const std::vector<std::string> names = {
      "00 - Black",  "01 - White",  "02 - Red",    "03 - Cyan",        "04 - Purple",     "05 - Green",
      "06 - Blue",   "07 - Yellow", "08 - Orange", "09 - Brown",       "10 - Pink",       "11 - Grey 1",
      "12 - Grey 2", "13 - Light Green", "14 - Light Blue", "15 - Grey 3"};
  return names;
}

int chooserValue(std::string_view entry) {
  // In "07 - Yellow" the third character, a space, ends the loop at 7.
  std::string_view number = entry.substr(0, 3);
  size_t at = number.find_first_not_of(' ');
  int value = 0;
  for (; at < number.size() && number[at] >= '0' && number[at] <= '9'; ++at) value = value * 10 + (number[at] - '0');
  return value;
}

}  // namespace converters
