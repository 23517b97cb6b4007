#include "programmer/chips/chip_table.h"

#include <algorithm>
#include <array>

#include "programmer/chips/chip_description.h"
#include "programmer/chips/chip_families.h"

namespace winkelvor {
namespace {

using namespace families;

using namespace std::chrono_literals;
using std::chrono::microseconds;

constexpr std::int64_t kKiB = 1024;
constexpr std::int64_t kMiB = 1024 * kKiB;

constexpr std::uint8_t kAdesto = 0x1F;
constexpr bool kSharedId = true;

// The original series comes first: a signature lookup takes the first chip that answers it.
constexpr std::array kChips{
    // clang-format off
    //       name          JEDEC ID            0xAB  size          chip erase
    ChipInfo{"M25P10-A",    {0x20, 0x20, 0x11}, 0x10, 128 * kKiB,   6s,   kM25P10A},
    ChipInfo{"M25P20",      {0x20, 0x20, 0x12}, 0x11, 256 * kKiB,   6s,   kM25P20},
    ChipInfo{"M25P40",      {0x20, 0x20, 0x13}, 0x12, 512 * kKiB,   10s,  kM25P},
    ChipInfo{"M25P80",      {0x20, 0x20, 0x14}, 0x13, 1 * kMiB,     20s,  kM25P},
    ChipInfo{"M25P16",      {0x20, 0x20, 0x15}, 0x14, 2 * kMiB,     40s,  kM25P},
    ChipInfo{"M25P32",      {0x20, 0x20, 0x16}, 0x15, 4 * kMiB,     80s,  kM25P},
    ChipInfo{"M25P64",      {0x20, 0x20, 0x17}, 0x16, 8 * kMiB,     160s, kM25P},
    // The N25Q128 answers this ID too and has no 0x52.
    ChipInfo{"MT25QL128",   {0x20, 0xBA, 0x18}, 0,    16 * kMiB,    250s, kMT25Q, kSharedId},
    ChipInfo{"MT25QL256",   {0x20, 0xBA, 0x19}, 0,    32 * kMiB,    480s, kMT25Q},
    ChipInfo{"W25Q80DV",    {0xEF, 0x40, 0x14}, 0x13, 1 * kMiB,     6s,   kW25QDV},
    ChipInfo{"W25Q16JV",    {0xEF, 0x40, 0x15}, 0x14, 2 * kMiB,     25s,  kW25QJV},
    ChipInfo{"W25Q32JV",    {0xEF, 0x40, 0x16}, 0x15, 4 * kMiB,     50s,  kW25QJV},
    ChipInfo{"W25Q64JV",    {0xEF, 0x40, 0x17}, 0x16, 8 * kMiB,     100s, kW25QJV},
    ChipInfo{"W25Q128JV",   {0xEF, 0x40, 0x18}, 0x17, 16 * kMiB,    200s, kW25QJV},
    ChipInfo{"W25Q256JV",   {0xEF, 0x40, 0x19}, 0x18, 32 * kMiB,    400s, kW25Q256JV},
    // The -IM and -JM parts answer 70 instead of 40.
    ChipInfo{"W25Q16JV-M",  {0xEF, 0x70, 0x15}, 0x14, 2 * kMiB,     25s,  kW25QJV},
    ChipInfo{"W25Q32JV-M",  {0xEF, 0x70, 0x16}, 0x15, 4 * kMiB,     50s,  kW25QJV},
    ChipInfo{"W25Q64JV-M",  {0xEF, 0x70, 0x17}, 0x16, 8 * kMiB,     100s, kW25QJV},
    ChipInfo{"W25Q128JV-M", {0xEF, 0x70, 0x18}, 0x17, 16 * kMiB,    200s, kW25QJV},
    ChipInfo{"W25Q256JV-M", {0xEF, 0x70, 0x19}, 0x18, 32 * kMiB,    400s, kW25Q256JV},
    ChipInfo{"W25Q20CL",    {0xEF, 0x40, 0x12}, 0x11, 256 * kKiB,   6s,   kW25QDV},
    ChipInfo{"W25Q40CL",    {0xEF, 0x40, 0x13}, 0x12, 512 * kKiB,   6s,   kW25QDV},
    ChipInfo{"W25X10",      {0xEF, 0x30, 0x11}, 0x10, 128 * kKiB,   6s,   kW25X},
    ChipInfo{"W25X20",      {0xEF, 0x30, 0x12}, 0x11, 256 * kKiB,   6s,   kW25X},
    ChipInfo{"W25X40",      {0xEF, 0x30, 0x13}, 0x12, 512 * kKiB,   10s,  kW25X},
    ChipInfo{"W25X80",      {0xEF, 0x30, 0x14}, 0x13, 1 * kMiB,     20s,  kW25X},
    ChipInfo{"W25X16",      {0xEF, 0x30, 0x15}, 0x14, 2 * kMiB,     40s,  kW25X},
    ChipInfo{"W25X32",      {0xEF, 0x30, 0x16}, 0x15, 4 * kMiB,     80s,  kW25X},
    ChipInfo{"W25X64",      {0xEF, 0x30, 0x17}, 0x16, 8 * kMiB,     160s, kW25X},
    // The MX25L512, 1005, 2005 and 4005 of these IDs erase alike. The MX25L512E answers 05 to 0xAB.
    ChipInfo{"MX25L512E",   {0xC2, 0x20, 0x10}, 0x05, 64 * kKiB,    3s,   kMX25L8006E},
    ChipInfo{"MX25L1006E",  {0xC2, 0x20, 0x11}, 0x10, 128 * kKiB,   4s,   kMX25L8006E},
    ChipInfo{"MX25L2006E",  {0xC2, 0x20, 0x12}, 0x11, 256 * kKiB,   6s,   kMX25L8006E},
    ChipInfo{"MX25L4006E",  {0xC2, 0x20, 0x13}, 0x12, 512 * kKiB,   10s,  kMX25L8006E},
    ChipInfo{"MX25L8006E",  {0xC2, 0x20, 0x14}, 0x13, 1 * kMiB,     20s,  kMX25L8006E},
    // MX25L1605, 3205 and 6405 answer these IDs too, and their 0x20 erases 64 KB; the MX25L12805D
    // has no 0x52.
    ChipInfo{"MX25L1606E",  {0xC2, 0x20, 0x15}, 0x14, 2 * kMiB,     30s,  kMX25L1606E, kSharedId},
    ChipInfo{"MX25L3233F",  {0xC2, 0x20, 0x16}, 0x15, 4 * kMiB,     50s,  kMX25LF, kSharedId},
    ChipInfo{"MX25L6433F",  {0xC2, 0x20, 0x17}, 0x16, 8 * kMiB,     80s,  kMX25LF, kSharedId},
    ChipInfo{"MX25L12835F", {0xC2, 0x20, 0x18}, 0x17, 16 * kMiB,    150s, kMX25LF, kSharedId},
    ChipInfo{"MX25L25645G", {0xC2, 0x20, 0x19}, 0x18, 32 * kMiB,    300s, kMX25LF},
    ChipInfo{"MX25L1633E",  {0xC2, 0x24, 0x15}, 0x14, 2 * kMiB,     30s,  kMX25LF},
    ChipInfo{"MX25L3255E",  {0xC2, 0x9E, 0x16}, 0x15, 4 * kMiB,     50s,  kMX25LF},
    ChipInfo{"GD25Q16C",    {0xC8, 0x40, 0x15}, 0x14, 2 * kMiB,     30s,  kGD25QC},
    ChipInfo{"GD25Q32C",    {0xC8, 0x40, 0x16}, 0x15, 4 * kMiB,     50s,  kGD25QC},
    ChipInfo{"GD25Q64C",    {0xC8, 0x40, 0x17}, 0x16, 8 * kMiB,     100s, kGD25QC},
    ChipInfo{"GD25Q128C",   {0xC8, 0x40, 0x18}, 0x17, 16 * kMiB,    200s, kGD25QC},
    ChipInfo{"GD25Q10",     {0xC8, 0x40, 0x11}, 0x10, 128 * kKiB,   6s,   kGD25QC},
    ChipInfo{"GD25Q20",     {0xC8, 0x40, 0x12}, 0x11, 256 * kKiB,   6s,   kGD25QC},
    ChipInfo{"GD25Q40",     {0xC8, 0x40, 0x13}, 0x12, 512 * kKiB,   10s,  kGD25QC},
    ChipInfo{"GD25Q80C",    {0xC8, 0x40, 0x14}, 0x13, 1 * kMiB,     20s,  kGD25QC},
    // The VQ parts run from 2.3 to 3.6 V. The GD25LQ (C860xx) are 1.8 V parts that 3.3 V would
    // harm, and are left out on purpose. The GD25VQ41B and GD25VQ40C share C84213.
    ChipInfo{"GD25VQ21B",   {0xC8, 0x42, 0x12}, 0x11, 256 * kKiB,   6s,   kGD25QC},
    ChipInfo{"GD25VQ40C",   {0xC8, 0x42, 0x13}, 0x12, 512 * kKiB,   10s,  kGD25QC},
    ChipInfo{"GD25VQ80C",   {0xC8, 0x42, 0x14}, 0x13, 1 * kMiB,     20s,  kGD25QC},
    ChipInfo{"GD25VQ16C",   {0xC8, 0x42, 0x15}, 0x14, 2 * kMiB,     30s,  kGD25QC},
    ChipInfo{"IS25LP016D",  {0x9D, 0x60, 0x15}, 0x14, 2 * kMiB,     15s,  kIS25LP},
    ChipInfo{"IS25LP032D",  {0x9D, 0x60, 0x16}, 0x15, 4 * kMiB,     30s,  kIS25LP},
    // The 45 s once listed here was below the rate of its family's 16 MB part: 90 s keeps to it.
    ChipInfo{"IS25LP064A",  {0x9D, 0x60, 0x17}, 0x16, 8 * kMiB,     90s,  kIS25LP},
    ChipInfo{"IS25LP128",   {0x9D, 0x60, 0x18}, 0x17, 16 * kMiB,    180s, kIS25LP},
    // EON's maker byte comes without the 7F bank prefix it belongs behind.
    ChipInfo{"EN25Q40",     {0x1C, 0x30, 0x13}, 0x12, 512 * kKiB,   10s,  kEN25Q},
    ChipInfo{"EN25Q80",     {0x1C, 0x30, 0x14}, 0x13, 1 * kMiB,     20s,  kEN25Q},
    ChipInfo{"EN25Q16",     {0x1C, 0x30, 0x15}, 0x14, 2 * kMiB,     40s,  kEN25Q},
    ChipInfo{"EN25Q32",     {0x1C, 0x30, 0x16}, 0x15, 4 * kMiB,     80s,  kEN25Q},
    ChipInfo{"EN25Q64",     {0x1C, 0x30, 0x17}, 0x16, 8 * kMiB,     160s, kEN25Q},
    ChipInfo{"EN25Q128",    {0x1C, 0x30, 0x18}, 0x17, 16 * kMiB,    320s, kEN25Q},
    ChipInfo{"EN25QH16",    {0x1C, 0x70, 0x15}, 0x14, 2 * kMiB,     40s,  kEN25QH},
    ChipInfo{"EN25QH32",    {0x1C, 0x70, 0x16}, 0x15, 4 * kMiB,     80s,  kEN25QH},
    ChipInfo{"EN25QH64",    {0x1C, 0x70, 0x17}, 0x16, 8 * kMiB,     160s, kEN25QH},
    ChipInfo{"EN25QH128",   {0x1C, 0x70, 0x18}, 0x17, 16 * kMiB,    320s, kEN25QH},
    ChipInfo{"S25FL116K",   {0x01, 0x40, 0x15}, 0x14, 2 * kMiB,     40s,  kS25FL1K},
    ChipInfo{"S25FL132K",   {0x01, 0x40, 0x16}, 0x15, 4 * kMiB,     80s,  kS25FL1K},
    ChipInfo{"S25FL164K",   {0x01, 0x40, 0x17}, 0x16, 8 * kMiB,     160s, kS25FL1K},
    ChipInfo{"S25FL128S",   {0x01, 0x20, 0x18}, 0x17, 16 * kMiB,    240s, kS25FLS},
    ChipInfo{"XM25QH64A",   {0x20, 0x70, 0x17}, 0x16, 8 * kMiB,     100s, kXM25QH64A},
    ChipInfo{"XM25QH128A",  {0x20, 0x70, 0x18}, 0x17, 16 * kMiB,    200s, kXM25QH128},
    // The M45PE80 and M45PE16 answer 204014 and 204015 as well, without SFDP and with no 0x20:
    // SFDP tells them apart.
    ChipInfo{"XM25QH80B",   {0x20, 0x40, 0x14}, 0x13, 1 * kMiB,     20s,  kXM25QH, kSharedId},
    ChipInfo{"XM25QH16C",   {0x20, 0x40, 0x15}, 0x14, 2 * kMiB,     40s,  kXM25QH, kSharedId},
    ChipInfo{"XM25QH32C",   {0x20, 0x40, 0x16}, 0x15, 4 * kMiB,     50s,  kXM25QH},
    ChipInfo{"XM25QH64C",   {0x20, 0x40, 0x17}, 0x16, 8 * kMiB,     100s, kXM25QH},
    ChipInfo{"XM25QH128C",  {0x20, 0x40, 0x18}, 0x17, 16 * kMiB,    200s, kXM25QH128},
    // Adesto's third byte is a series code, not the capacity; 0xAB gives no size signature.
    ChipInfo{"AT25SF041",   {0x1F, 0x84, 0x01}, 0,    512 * kKiB,   10s,  kAT25SF},
    ChipInfo{"AT25SF081",   {0x1F, 0x85, 0x01}, 0,    1 * kMiB,     20s,  kAT25SF},
    ChipInfo{"AT25SF161",   {0x1F, 0x86, 0x01}, 0,    2 * kMiB,     40s,  kAT25SF},
    ChipInfo{"AT25SF321",   {0x1F, 0x87, 0x01}, 0,    4 * kMiB,     80s,  kAT25SF},
    ChipInfo{"AT25SF128A",  {0x1F, 0x89, 0x01}, 0,    16 * kMiB,    200s, kAT25SF},
    // The SST parts answer 0xAB with their maker byte, not a size signature.
    ChipInfo{"SST25VF016B", {0xBF, 0x25, 0x41}, 0,    2 * kMiB,     50ms, kSST25VF},
    ChipInfo{"SST25VF032B", {0xBF, 0x25, 0x4A}, 0,    4 * kMiB,     50ms, kSST25VF},
    // clang-format on
};

// The capacity codes of 25-series chips: 64 KB up to the largest in use (0x22, 2 Gbit at one maker).
constexpr std::uint8_t kSmallestCapacityCode = 0x10;
constexpr std::uint8_t kLargestCapacityCode = 0x22;

// The slowest of a time over every listed chip.
constexpr microseconds slowest(microseconds (*of)(const ChipInfo&)) {
  microseconds worst{0};
  for (const ChipInfo& chip : kChips) worst = std::max(worst, of(chip));
  return worst;
}

// What every 25-series chip of 64 KB and more accepts, at the slowest listed times.
constexpr ChipFamily kAnyChip{.pageProgram = slowest([](const ChipInfo& c) { return c.family.pageProgram; }),
                              .sector4k = kNone,
                              .block32k = kNone,
                              .block64k = {0xD8, slowest([](const ChipInfo& c) { return c.family.block64k.worst; })},
                              .protection = {.blockProtect = BP0_2, .writeDisable = BIT7}};

// A whole-chip erase at the slowest rate per byte of any listed chip, rounded up.
microseconds worstBulkErase(std::int64_t sizeBytes) {
  const ChipInfo& slowestRate = *std::max_element(kChips.begin(), kChips.end(), [](const ChipInfo& a, const ChipInfo& b) {
    return a.chipErase.count() * b.sizeBytes < b.chipErase.count() * a.sizeBytes;
  });
  return microseconds{(slowestRate.chipErase.count() * sizeBytes + slowestRate.sizeBytes - 1) / slowestRate.sizeBytes};
}

ChipInfo anyChip(const char* name, JedecId id, std::int64_t sizeBytes) {
  return ChipInfo{name, id, 0, sizeBytes, worstBulkErase(sizeBytes), kAnyChip};
}

// The time of one erase size of a family; zero where it has none.
microseconds eraseTime(const ChipFamily& family, std::uint32_t bytes) {
  const EraseCommand& erase = bytes == 4 * kKiB    ? family.sector4k
                              : bytes == 32 * kKiB ? family.block32k
                              : bytes == 64 * kKiB ? family.block64k
                                                   : family.block256k;
  return erase.available() ? erase.worst : microseconds{0};
}

// The slowest of a time over the listed chips of a size, or over all of them where none of that
// size has it.
template <typename Time>
microseconds slowestOfSize(std::int64_t sizeBytes, Time of) {
  microseconds inClass{0}, overAll{0};
  for (const ChipInfo& chip : kChips) {
    overAll = std::max(overAll, of(chip));
    if (chip.sizeBytes == sizeBytes) inClass = std::max(inClass, of(chip));
  }
  return inClass.count() > 0 ? inClass : overAll;
}

}  // namespace

std::span<const ChipInfo> ChipTable() { return kChips; }

ChipInfo SizeClassChip(const char* name, JedecId id, std::int64_t sizeBytes) {
  ChipInfo chip = anyChip(name, id, sizeBytes);
  chip.family.pageProgram = slowestOfSize(sizeBytes, [](const ChipInfo& c) { return c.family.pageProgram; });
  chip.family.block64k.worst = SizeClassEraseTime(sizeBytes, 64 * kKiB);
  const bool listedSize =
      std::any_of(kChips.begin(), kChips.end(), [&](const ChipInfo& c) { return c.sizeBytes == sizeBytes; });
  if (listedSize) chip.chipErase = slowestOfSize(sizeBytes, [](const ChipInfo& c) { return c.chipErase; });
  return chip;
}

microseconds SizeClassEraseTime(std::int64_t sizeBytes, std::uint32_t eraseBytes) {
  return slowestOfSize(sizeBytes, [eraseBytes](const ChipInfo& c) { return eraseTime(c.family, eraseBytes); });
}

const ChipInfo* FindChipById(JedecId id) {
  auto found = std::find_if(kChips.begin(), kChips.end(), [&](const ChipInfo& chip) { return chip.id == id; });
  return found == kChips.end() ? nullptr : &*found;
}

const ChipInfo* FindChipBySignature(std::uint8_t signature) {
  if (signature == 0) return nullptr;
  auto found = std::find_if(kChips.begin(), kChips.end(), [&](const ChipInfo& chip) { return chip.signature == signature; });
  return found == kChips.end() ? nullptr : &*found;
}

int chipPagesForSignature(std::uint8_t signature) {
  if (signature < 0x10 || signature > 0x16) return 0;
  return 512 << (signature - 0x10);
}

std::optional<ChipInfo> GuessChipFromCapacity(JedecId id) {
  // 00 and FF are what an empty socket or a chip without the command shifts out. Adesto's (once
  // Atmel's) AT25 and AT45 parts code family and density in their own way.
  if (id.manufacturer == 0x00 || id.manufacturer == 0xFF || id.manufacturer == kAdesto) return std::nullopt;
  if (id.capacity < kSmallestCapacityCode || id.capacity > kLargestCapacityCode) return std::nullopt;
  return anyChip("unlisted chip", id, std::int64_t{1} << id.capacity);
}

std::optional<ChipMatch> FindChip(JedecId id, std::uint8_t signature, const std::optional<SfdpParameters>& sfdp) {
  const ChipInfo* listed = FindChipById(id);
  const bool sameSize = listed != nullptr && sfdp && sfdp->sizeBytes == listed->sizeBytes;
  if (sameSize)
    if (std::optional<ChipInfo> chip = WithSfdpErases(*listed, *sfdp)) return ChipMatch{*chip, ChipSource::JedecId};
  // A table of another size says that the chip is not the part listed with its ID.
  if (sfdp && !sameSize)
    if (std::optional<ChipInfo> chip = DescribedChip(id, *sfdp)) return ChipMatch{*chip, ChipSource::DescribedBySfdp};
  if (listed != nullptr && listed->idShared) return ChipMatch{WithBlockErasesOnly(*listed), ChipSource::JedecId, true};
  if (listed != nullptr) return ChipMatch{*listed, ChipSource::JedecId};
  if (const ChipInfo* chip = FindChipBySignature(signature)) return ChipMatch{*chip, ChipSource::Signature};
  if (auto chip = GuessChipFromCapacity(id)) return ChipMatch{*chip, ChipSource::GuessedFromCapacity};
  return std::nullopt;
}

std::optional<ChipMatch> ChipOfForcedSize(std::int64_t sizeBytes) {
  if (sizeBytes <= 0 || sizeBytes % (64 * kKiB) != 0 || sizeBytes > std::int64_t{1} << kLargestCapacityCode)
    return std::nullopt;
  return ChipMatch{anyChip("chip of forced size", {}, sizeBytes), ChipSource::ForcedSize};
}

}  // namespace winkelvor
