#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "editor/convert/auto_colours.h"
#include "editor/convert/crop.h"
#include "editor/convert/picture_import.h"
#include "editor/data/document.h"
#include "editor/operations/failure.h"
#include "platform/gfx/image.h"
#include "platform/gfx/picture_size.h"

namespace editor {

// Whether a picture whose file header declares this size can fit the map in tiles of this size;
// so a picture far too big is refused before any pixel is decoded. A size unknown is left to
// the loading.
MaybeFailure checkPictureFits(const std::optional<gfx::PictureSize>& size, int tileWidth = 4, int tileHeight = 4);
// Whether a part the user named lies inside a picture whose header declares this size, and
// whether a picture of that size may hold the screen "auto" looks for; so a part outside a large
// picture, or "auto" on a picture far larger than any framed screen, is refused before the
// picture is decoded.
MaybeFailure checkPartFits(const std::optional<gfx::PictureSize>& size, const PartRequest& part);
// A picture as the loader gave it, or the failure to show for a reason it could not.
std::variant<gfx::Image, Failure> loadedPicture(std::variant<gfx::Image, std::string> loaded);
// The screen of a full-border screenshot: where the 320 x 200 screen lies in a picture that
// holds more around it.
std::optional<CropRect> screenInBorder(const gfx::Image& picture);
// Asked when the picture is a full-border screenshot; yes takes only its screen.
constexpr const char* kScreenshotQuestion = "This is a full-border screenshot. Take only its 320 x 200 screen?";
// The part of the picture the user named.
std::variant<gfx::Image, Failure> pictureUsingPart(const gfx::Image& picture, const PartRequest& part);

// The picture in the editor's palette, and what to tell about how its colours were read (empty:
// nothing, they were the editor's own).
struct EditorColours {
  gfx::Image picture;
  std::string note;
};
// For colours (those of the picture) all in one known palette.
std::optional<EditorColours> inKnownPalette(const gfx::Image& picture, const std::vector<gfx::Rgb>& colours);
// Numbered as the answer to the palette question says; nothing for an answer it does not take.
std::optional<std::variant<EditorColours, Failure>> inAnsweredColours(const gfx::Image& picture,
                                                                     const std::vector<gfx::Rgb>& colours,
                                                                     std::string_view answer);

// Whether the picture can be imported at all in tiles of this size.
MaybeFailure checkImport(const gfx::Image& picture, int tileWidth = 4, int tileHeight = 4,
                         PartialTiles partial = PartialTiles::LeaveOut);
// Asked when the picture's characters do not fill whole tiles of the document's size; yes
// completes the partial tiles with background, no leaves them out of the map.
std::string partialTilesQuestion(const gfx::Image& picture, int tileWidth, int tileHeight);
// Replaces the characters, tiles and map with the converted picture (in an open step); a
// picture that does not convert changes nothing.
ImportResult importPicture(Document& document, const gfx::Image& picture,
                           PartialTiles partial = PartialTiles::LeaveOut);
// The same from the picture's cells (see importPictureInto).
ImportResult importPicture(Document& document, CellTable& table, PartialTiles partial = PartialTiles::LeaveOut);

// The shared colours that suit the picture best with colours per character, or why there are
// none.
std::variant<ColourChoice, Failure> chooseColoursFor(const gfx::Image& picture);
// The same, and where the colours live for the picture at this tile size (see
// chooseAttributeSource). The table keeps the cells converted with the choice for the import.
std::variant<ColourChoice, Failure> chooseColoursAndSourceFor(CellTable& table, int tileWidth, int tileHeight,
                                                              PartialTiles partial = PartialTiles::LeaveOut);
// Sets the chosen colours and hi-res only (in an open step), and says what was chosen.
void applyColourChoice(Document& document, const SharedColours& colours);
std::string colourChoiceReport(const ColourChoice& choice);
// Makes the chosen attribute source the document's (in an open step) for the import that follows:
// that replaces the characters, tiles and map, so the map there now is not cut anew. And says
// which it is.
void applyAttributeSource(Document& document, const ColourChoice& choice);
std::string attributeSourceReport(const ColourChoice& choice);

}  // namespace editor
