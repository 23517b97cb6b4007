/*
 * Builds a powered chip simulation with its screen and port for the flash tests, and turns what
 * went over that port back into SPI commands. The public constructors differ in how the chip is
 * made and delegate to the private one, which draws the screen, powers the link and clears the
 * port log last, so commands() starts with the test's own traffic.
 */
#include "programmer/flash/testing/flash_rig.h"

#include "programmer/port/lines.h"

namespace winkelvor::testing {

std::vector<Transaction> transactions(const std::vector<platform::PortAccess>& accesses) {
  std::vector<Transaction> result;
  std::uint8_t lines = LINES_OFF;
  bool selected = false;
  int bits = 0;
  std::uint8_t byte = 0;
  for (const platform::PortAccess& a : accesses) {
    if (!a.write || a.reg != platform::PortRegister::Data) continue;
    // Selected means powered, chip select low and not in FPGA mode; 00 has chip select low too,
    // but no power.
    const bool nowSelected = (a.value & 0x3C) == 0x18;
    if (nowSelected && !selected) {
      result.emplace_back();
      // A command cut off in mid-byte leaves bits behind; counting anew drops them.
      bits = 0;
    }
    if (nowSelected && (a.value & LINE_CLOCK) && !(lines & LINE_CLOCK)) {
      byte = static_cast<std::uint8_t>(byte << 1 | ((a.value & LINE_DATA) ? 1 : 0));
      if (++bits % 8 == 0) result.back().push_back(byte);
    }
    selected = nowSelected;
    lines = a.value;
  }
  return result;
}

std::unique_ptr<SpiFlashModel> simulatedChip(int signature, platform::Clock& clock) {
  if (signature < 0) return nullptr;
  if (signature != kUnlistedSignature) return std::make_unique<SpiFlashModel>(static_cast<std::uint8_t>(signature), clock);
  ChipInfo unlisted = *FindChipById({0x20, 0x20, 0x15});
  unlisted.id = {0x1F, 0x45, 0x01};
  unlisted.signature = kUnlistedSignature;
  return std::make_unique<SpiFlashModel>(unlisted, clock);
}

FlashRig::FlashRig(int signature, FlashWaitLimits limits, std::int64_t fpgaBits)
    : FlashRig([signature](platform::Clock& time) { return simulatedChip(signature, time); }, limits, fpgaBits) {}

FlashRig::FlashRig(const ChipInfo& chip, std::optional<FlashWaitLimits> limits)
    : FlashRig([&chip](platform::Clock& time) { return std::make_unique<SpiFlashModel>(chip, time); }, limits, 0) {}

// The clock member is declared ahead of adapter, so it already exists when makeChip takes it.
FlashRig::FlashRig(const ChipMaker& makeChip, std::optional<FlashWaitLimits> limits, std::int64_t fpgaBits)
    : adapter(clock, makeChip(clock), fpgaBits > 0 ? std::make_unique<FpgaModel>(clock, fpgaBits) : nullptr),
      flash(link, screen, limits) {
  screen.ClearScreen();
  screen.DrawFrame();
  screen.DrawMenu();
  link.PowerOn();
  link.WriteLines(LINES_IDLE);
  port.clear();
}

std::vector<std::string> FlashRig::messages() const {
  std::vector<std::string> rows;
  for (int y = 6; y <= 18; ++y) {
    std::string text = console.text(1, y, 78);
    // On a blank row npos + 1 wraps to 0, which erases the whole text, and the row is left out.
    text.erase(text.find_last_not_of(' ') + 1);
    if (!text.empty()) rows.push_back(text);
  }
  return rows;
}

}  // namespace winkelvor::testing
