// Pictures as the import takes them: size checks, parts and screens, colours read into the
// editor's palette, the conversion itself and shared colours chosen to suit a picture.
#include "editor/operations/pictures.h"

#include "editor/convert/colour_numbering.h"
#include "editor/convert/palette_match.h"

namespace editor {
namespace {

constexpr const char* kTooBig = "ERROR: Image too big (Map data max 65536 bytes)\r";

// Turns a choice into the result the callers return. The dereference relies on colourChoiceError
// giving an error whenever there is no choice.
std::variant<ColourChoice, Failure> usable(const std::optional<ColourChoice>& choice) {
  if (const auto error = colourChoiceError(choice)) return Failure{*error, ""};
  return *choice;
}

}  // namespace

// Refuses a map that is too big and nothing else; a picture without a single cell passes here and
// is caught by checkImport. In 4 x 4 tiles, each 32 pixels square, 8192 x 8224 makes 256 x 257 =
// 65792 cells, which is over the limit.
MaybeFailure checkPictureFits(const std::optional<gfx::PictureSize>& size, int tileWidth, int tileHeight) {
  if (size && checkImportSize(size->width, size->height, tileWidth, tileHeight) == ImportCheck::MapTooBig)
    return Failure{kTooBig, ""};
  return std::nullopt;
}

// A request without a rectangle is "auto", for which the size can merely rule a screen out;
// whether there is one is settled by pictureUsingPart from the pixels. With the size unknown both
// tests are skipped.
MaybeFailure checkPartFits(const std::optional<gfx::PictureSize>& size, const PartRequest& part) {
  if (size && part.rect && !fitsInside(*part.rect, size->width, size->height)) return Failure{kPartOutside, ""};
  if (size && !part.rect && !mayHoldScreen(size->width, size->height))
    return Failure{screenNotFound(size->width, size->height), ""};
  return std::nullopt;
}

// The loader's own reason is dropped for one fixed message. The picture is moved out of the
// by-value parameter, which spares a copy of its pixels.
std::variant<gfx::Image, Failure> loadedPicture(std::variant<gfx::Image, std::string> loaded) {
  if (auto* picture = std::get_if<gfx::Image>(&loaded)) return std::move(*picture);
  return Failure{"ERROR: Cannot load image file\r", ""};
}

std::optional<CropRect> screenInBorder(const gfx::Image& picture) {
  const auto screen = findScreen(picture);
  // A screen as large as the picture has no border to cut off, so there is nothing to ask the
  // user.
  if (!screen || (screen->width == picture.width() && screen->height == picture.height())) return std::nullopt;
  return screen;
}

std::variant<gfx::Image, Failure> pictureUsingPart(const gfx::Image& picture, const PartRequest& part) {
  auto taken = takePart(picture, part);
  if (auto* error = std::get_if<std::string>(&taken)) return Failure{*error, ""};
  return std::move(std::get<gfx::Image>(taken));
}

std::optional<EditorColours> inKnownPalette(const gfx::Image& picture, const std::vector<gfx::Rgb>& colours) {
  const auto exact = exactPalette(colours);
  if (!exact) return std::nullopt;
  // The picture is passed on as it is, and the empty note means there is nothing to tell.
  if (exact->editorPalette) return EditorColours{picture, ""};
  return EditorColours{inEditorPalette(picture, exact->numbers), "Image colours taken from the " + exact->name + " palette\r"};
}

// There are three outcomes: nothing when the answer is not understood, so that the caller can tell
// this from a failure; a Failure when it is understood but the colours cannot be numbered by it;
// otherwise the picture in the editor's colours with the note of the numbering.
std::optional<std::variant<EditorColours, Failure>> inAnsweredColours(const gfx::Image& picture,
                                                                     const std::vector<gfx::Rgb>& colours,
                                                                     std::string_view answer) {
  const std::optional<ColourNumbering> numbering = numberAsAnswered(colours, answer);
  if (!numbering) return std::nullopt;
  if (!numbering->error.empty()) return Failure{numbering->error, ""};
  return EditorColours{inEditorPalette(picture, numbering->numbers), numbering->note};
}

MaybeFailure checkImport(const gfx::Image& picture, int tileWidth, int tileHeight, PartialTiles partial) {
  switch (checkImportSize(picture.width(), picture.height(), tileWidth, tileHeight, partial)) {
    case ImportCheck::NoCells: return Failure{"ERROR: Cannot allocate enough memory\r", ""};
    // A map of more than 65536 cells does not fit the editor's map.
    case ImportCheck::MapTooBig: return Failure{kTooBig, ""};
    case ImportCheck::Ok: break;
  }
  return std::nullopt;
}

std::string partialTilesQuestion(const gfx::Image& picture, int tileWidth, int tileHeight) {
  // Sizes are given in whole characters, so leftover pixels are not counted: 100 x 60 pixels read
  // as 12 x 7.
  return "The image is " + std::to_string(picture.width() / 8) + " x " + std::to_string(picture.height() / 8) +
         " characters, which do not fill whole tiles of " + std::to_string(tileWidth) + " x " +
         std::to_string(tileHeight) + ". Complete the last tiles with background, so that the map covers the "
         "whole image? (No leaves the characters of partial tiles out.)";
}

ImportResult importPicture(Document& document, const gfx::Image& picture, PartialTiles partial) {
  return importPictureInto(picture, document.whole(), partial);
}

// The table is not const: it is the one chooseColoursAndSourceFor may already have filled with
// converted cells, which this import can then take up.
ImportResult importPicture(Document& document, CellTable& table, PartialTiles partial) {
  return importPictureInto(table, document.whole(), partial);
}

std::variant<ColourChoice, Failure> chooseColoursFor(const gfx::Image& picture) {
  return usable(chooseSharedColours(picture));
}

std::variant<ColourChoice, Failure> chooseColoursAndSourceFor(CellTable& table, int tileWidth, int tileHeight,
                                                              PartialTiles partial) {
  std::optional<ColourChoice> choice = chooseSharedColours(table);
  // This works on the choice itself, so it must run before usable copies the choice into the
  // result. Without a choice it is skipped, and usable reports why there is none.
  if (choice) chooseAttributeSource(table, tileWidth, tileHeight, *choice, partial);
  return usable(choice);
}

void applyColourChoice(Document& document, const SharedColours& c) {
  document.setSharedColours(c.background, c.multicolour0, c.multicolour1);
  document.setHiResOnly(c.hiResOnly);
}

std::string colourChoiceReport(const ColourChoice& choice) {
  const SharedColours& c = choice.colours;
  return "Shared colours: background " + std::to_string(c.background) + ", multicolour 0 " +
         std::to_string(c.multicolour0) + ", multicolour 1 " + std::to_string(c.multicolour1) +
         (c.hiResOnly ? ", hi-res only" : "") + " (" + std::to_string(choice.charCount) + " characters)\r";
}

// Sets the source alone; the colours of the same choice go in through applyColourChoice.
void applyAttributeSource(Document& document, const ColourChoice& choice) { document.setAttributeSource(choice.source); }

// The switch has no default, and the character case leaves it for the last return, so the function
// gives a text whatever value it gets.
std::string attributeSourceReport(const ColourChoice& choice) {
  switch (choice.source) {
    case AttributeSource::Character: break;
    case AttributeSource::TileCell: return "Colour source: per tile cell\r";
    case AttributeSource::ScreenCell: return "Colour source: per screen cell\r";
  }
  return "Colour source: per character\r";
}

}  // namespace editor
