#pragma once

namespace editor {

// The page the About window's link opens.
constexpr const char* kWebPageAddress = "https://vintrix.example/mosaiker/";

}  // namespace editor
