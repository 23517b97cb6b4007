#pragma once

#include <optional>
#include <string_view>

namespace editor {

// The questions whose answers are typed, and how an answer is read: a number as the user types
// it (decimal, "$" hex or "%" binary), nothing for an answer that is asked again.
constexpr const char* kCharCountPrompt = "Enter character set size (1-256)";
constexpr const char* kTileCountPrompt = "Enter number of tiles required (1-256)";
constexpr const char* kMapWidthPrompt = "Enter New Map Width";
constexpr const char* kMapHeightPrompt = "Enter New Map Height";
constexpr const char* kTileWidthPrompt = "Enter New Tile Width (1-8)";
constexpr const char* kTileHeightPrompt = "Enter New Tile Height (1-8)";
constexpr const char* kCharMapWidthPrompt = "Charmap width?";
constexpr const char* kCharMapHeightPrompt = "Charmap height?";
constexpr const char* kLoadAddressPrompt = "Load address?";
constexpr const char* kAsmDialectPrompt = "Assembler (acme, 64tass, ca65 or kickass)?";

constexpr const char* kReplaceTilePrompt = "Replace which tile (0-255)?";
constexpr const char* kReplacementTilePrompt = "Replace it with which tile?";

// Any number as typed; the operation refuses what it cannot take.
std::optional<int> parseAnyNumber(std::string_view answer);
// A tile number, 0..255.
std::optional<int> parseTileNumber(std::string_view answer);
// A count of characters or tiles, 1..256.
std::optional<int> parseCount(std::string_view answer);
// A side of the map: at least one cell.
std::optional<int> parseMapSide(std::string_view answer);
// A side of a tile in characters, 1..8.
std::optional<int> parseTileSide(std::string_view answer);
// A side of the exported character map: 1..largest.
std::optional<int> parseCharMapSide(std::string_view answer, int largest);
// A C64 colour, 0..15.
std::optional<int> parseColour(std::string_view answer);
// A load address, 0..$FFFF.
std::optional<int> parseLoadAddress(std::string_view answer);

}  // namespace editor
