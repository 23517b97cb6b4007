#pragma once

namespace textutil {

// The value of a decimal or hexadecimal digit (either case); 99 for any other character, so
// that it fails every "digit < base" test.
inline int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

}  // namespace textutil
