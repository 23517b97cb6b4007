#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace converters {

// The entries of every colour chooser; entry n is C64 colour n.
const std::vector<std::string>& colourNames();

// A chooser's value: the decimal number formed by the first three characters of its entry
// ("00 - Black" gives 0, "15 - Grey 3" gives 15); 0 when they hold no digits.
int chooserValue(std::string_view entry);

}  // namespace converters
