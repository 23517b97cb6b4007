#include "programmer/flash/erase_commands.h"

namespace winkelvor {
namespace {

constexpr std::uint32_t kKiB = 1024;

}  // namespace

std::vector<SectorEraseCommand> EraseCommandsOf(const ChipInfo& chip) {
  const ChipFamily& family = chip.family;
  std::vector<SectorEraseCommand> commands;
  for (const SectorEraseCommand& erase : {SectorEraseCommand{family.block256k, 256 * kKiB},
                                          SectorEraseCommand{family.block64k, 64 * kKiB},
                                          SectorEraseCommand{family.block32k, 32 * kKiB},
                                          SectorEraseCommand{family.sector4k, 4 * kKiB}})
    if (erase.command.available()) commands.push_back(erase);
  // Every listed chip has one; a chip without is sent the 64 KB erase every chip knows.
  if (commands.empty()) commands.push_back({family.block64k, 64 * kKiB});
  return commands;
}

SectorEraseCommand SectorEraseOf(const ChipInfo& chip) {
  const std::vector<SectorEraseCommand> commands = EraseCommandsOf(chip);
  for (const SectorEraseCommand& erase : commands)
    if (erase.bytes <= 64 * kKiB) return erase;
  return commands.front();  // a chip of larger sectors only
}

SectorEraseCommand SmallestEraseOf(const ChipInfo& chip) { return EraseCommandsOf(chip).back(); }

}  // namespace winkelvor
