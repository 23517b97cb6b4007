/*
 * Picks the document's array for a Buffer value and returns a span over it, so writes through the
 * span change the document itself.
 */
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

#include "editor/data/history.h"
#include "editor/data/project_data.h"

namespace editor {

// A buffer of the document, as const as the document.
template <typename Data>
auto bufferOf(Data& p, Buffer b) -> std::span<std::conditional_t<std::is_const_v<Data>, const std::uint8_t, std::uint8_t>> {
  switch (b) {
    case Buffer::Charset: return p.charset;
    case Buffer::Colours: return p.colourData;
    case Buffer::Tiles: return p.tileData;
    case Buffer::Map: return p.mapData;
    case Buffer::Trigs: return p.trigData;
    case Buffer::TileColours: return p.tileColours;
    case Buffer::ScreenColours: return p.screenColours;
  }
  // A value outside the enumerators gives an empty span.
  return {};
}

}  // namespace editor
