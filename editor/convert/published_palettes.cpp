#include "editor/convert/published_palettes.h"

#include <algorithm>
#include <cctype>

namespace editor {
namespace {

constexpr gfx::Rgb hex(unsigned value) { return value; }

// Values as the emulator's palette files (.vpl) publish them; each entry names its file.
constexpr PublishedPalette kPalettes[] = {
    // VICE pepto-pal.vpl: Pepto's calculated PAL palette.
    {"Pepto PAL",
     {hex(0x000000), hex(0xFFFFFF), hex(0x68372B), hex(0x70A4B2), hex(0x6F3D86), hex(0x588D43), hex(0x352879),
      hex(0xB8C76F), hex(0x6F4F25), hex(0x433900), hex(0x9A6759), hex(0x444444), hex(0x6C6C6C), hex(0x9AD284),
      hex(0x6C5EB5), hex(0x959595)}},
    // VICE pepto-palold.vpl: Pepto's PAL palette with the five lumas of the first VIC-II chips.
    {"Pepto PAL (old VIC-II)",
     {hex(0x000000), hex(0xFFFFFF), hex(0x58291D), hex(0x91C6D5), hex(0x915CA8), hex(0x588D43), hex(0x352879),
      hex(0xB8C76F), hex(0x916F43), hex(0x433900), hex(0x9A6759), hex(0x353535), hex(0x747474), hex(0x9AD284),
      hex(0x7466BE), hex(0xB8B8B8)}},
    // VICE pepto-ntsc.vpl: Pepto's NTSC palette.
    {"Pepto NTSC",
     {hex(0x000000), hex(0xFFFFFF), hex(0x67372B), hex(0x70A3B1), hex(0x6F3D86), hex(0x588C42), hex(0x342879),
      hex(0xB7C66E), hex(0x6F4E25), hex(0x423800), hex(0x996659), hex(0x434343), hex(0x6B6B6B), hex(0x9AD183),
      hex(0x6B5EB5), hex(0x959595)}},
    // VICE colodore.vpl: the Colodore palette.
    {"Colodore",
     {hex(0x000000), hex(0xFFFFFF), hex(0x96282E), hex(0x5BD6CE), hex(0x9F2DAD), hex(0x41B936), hex(0x2724C4),
      hex(0xEFF347), hex(0x9F4815), hex(0x5E3500), hex(0xDA5F66), hex(0x474747), hex(0x787878), hex(0x91FF84),
      hex(0x6864FF), hex(0xAEAEAE)}},
    // VICE ccs64.vpl: the palette of the CCS64 emulator.
    {"CCS64",
     {hex(0x101010), hex(0xFFFFFF), hex(0xE04040), hex(0x60FFFF), hex(0xE060E0), hex(0x40E040), hex(0x4040E0),
      hex(0xFFFF40), hex(0xE0A040), hex(0x9C7448), hex(0xFFA0A0), hex(0x545454), hex(0x888888), hex(0xA0FFA0),
      hex(0xA0A0FF), hex(0xC0C0C0)}},
    // VICE c64hq.vpl: the palette of the C64HQ emulator.
    {"C64HQ",
     {hex(0x0A0A0A), hex(0xFFF8FF), hex(0x851F02), hex(0x65CDA8), hex(0xA73B9F), hex(0x4DAB19), hex(0x1A0C92),
      hex(0xEBE353), hex(0xA94B02), hex(0x441E00), hex(0xD28074), hex(0x464646), hex(0x8B8B8B), hex(0x8EF68E),
      hex(0x4D91D1), hex(0xBABABA)}},
    // VICE c64s.vpl: the palette of the C64S emulator.
    {"C64S",
     {hex(0x000000), hex(0xFCFCFC), hex(0xA80000), hex(0x54FCFC), hex(0xA800A8), hex(0x00A800), hex(0x0000A8),
      hex(0xFCFC00), hex(0xA85400), hex(0x802C00), hex(0xFC5454), hex(0x545454), hex(0x808080), hex(0x54FC54),
      hex(0x5454FC), hex(0xA8A8A8)}},
    // VICE ptoing.vpl: the palette of the pixel artist ptoing.
    {"ptoing",
     {hex(0x000000), hex(0xFFFFFF), hex(0x8C3E34), hex(0x7ABFC7), hex(0x8D47B3), hex(0x68A941), hex(0x3E31A2),
      hex(0xD0DC71), hex(0x905F25), hex(0x574200), hex(0xBB776D), hex(0x545454), hex(0x808080), hex(0xACEA88),
      hex(0x7C70DA), hex(0xABABAB)}},
    // VICE pixcen.vpl: the default palette of the Pixcen pixel editor.
    {"Pixcen",
     {hex(0x000000), hex(0xFFFFFF), hex(0x894036), hex(0x7ABFC7), hex(0x8A46AE), hex(0x68A941), hex(0x3E31A2),
      hex(0xD0DC71), hex(0x905F25), hex(0x5C4700), hex(0xBB776D), hex(0x555555), hex(0x808080), hex(0xACEA88),
      hex(0x7C70DA), hex(0xABABAB)}},
    // VICE deekay.vpl: the palette of the pixel artist Deekay.
    {"Deekay",
     {hex(0x000000), hex(0xFFFFFF), hex(0x882000), hex(0x68D0A8), hex(0xA838A0), hex(0x50B818), hex(0x181090),
      hex(0xF0E858), hex(0xA04800), hex(0x472B1B), hex(0xC87870), hex(0x484848), hex(0x808080), hex(0x98FF98),
      hex(0x5090D0), hex(0xB8B8B8)}},
    // VICE cjam.vpl: the luma/chroma palette published by cjam.
    {"cjam",
     {hex(0x000000), hex(0xFFFFFF), hex(0x7D202C), hex(0x4FB3A5), hex(0x84258C), hex(0x339840), hex(0x2A1B9D),
      hex(0xBFD04A), hex(0x7F410D), hex(0x4C2E00), hex(0xB44F5C), hex(0x3C3C3C), hex(0x646464), hex(0x7CE587),
      hex(0x6351DB), hex(0x939393)}},
    // VICE godot.vpl: the palette of the GoDot picture editor (its makers' own values, matched by
    // hand on a 1702 monitor; the file has light red FE7777 where their site says FF7777).
    {"GoDot",
     {hex(0x000000), hex(0xFFFFFF), hex(0x880000), hex(0xAAFFEE), hex(0xCC44CC), hex(0x00CC55), hex(0x0000AA),
      hex(0xEEEE77), hex(0xDD8855), hex(0x664400), hex(0xFE7777), hex(0x333333), hex(0x777777), hex(0xAAFF66),
      hex(0x0088FF), hex(0xBBBBBB)}},
    // VICE frodo.vpl: the palette of the Frodo emulator.
    {"Frodo",
     {hex(0x000000), hex(0xFFFFFF), hex(0xCC0000), hex(0x00FFCC), hex(0xFF00FF), hex(0x00CC00), hex(0x0000CC),
      hex(0xFFFF00), hex(0xFF8800), hex(0x884400), hex(0xFF8888), hex(0x444444), hex(0x888888), hex(0x88FF88),
      hex(0x8888FF), hex(0xCCCCCC)}},
    // VICE pc64.vpl: the palette of the PC64 emulator.
    {"PC64",
     {hex(0x212121), hex(0xFFFFFF), hex(0xB52121), hex(0x73FFFF), hex(0xB521B5), hex(0x21B521), hex(0x2121B5),
      hex(0xFFFF21), hex(0xB57321), hex(0x944221), hex(0xFF7373), hex(0x737373), hex(0x949494), hex(0x73FF73),
      hex(0x7373FF), hex(0xB5B5B5)}},
    // VICE community-colors.vpl: the palette worked out together by pixel artists.
    {"Community Colors",
     {hex(0x000000), hex(0xFFFFFF), hex(0xAF2A29), hex(0x62D8CC), hex(0xB03FB6), hex(0x4AC64A), hex(0x3739C4),
      hex(0xE4ED4E), hex(0xB6591C), hex(0x683808), hex(0xEA746C), hex(0x4D4D4D), hex(0x848484), hex(0xA6FA9E),
      hex(0x707CE6), hex(0xB6B6B5)}},
};

}  // namespace

std::span<const PublishedPalette> publishedPalettes() { return kPalettes; }

const PublishedPalette* findPublishedPalette(std::string_view name) {
  const auto sameLetters = [](std::string_view x, std::string_view y) {
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
  };
  for (const PublishedPalette& palette : kPalettes)
    if (sameLetters(palette.name, name)) return &palette;
  return nullptr;
}

std::string publishedPaletteNames() {
  std::string names;
  for (const PublishedPalette& palette : kPalettes) names.append(names.empty() ? "" : ", ").append(palette.name);
  return names;
}

}  // namespace editor
