// Import/Convert with any file as the picture: the picture loader and the import behind it.
#include <cstddef>
#include <cstdint>

#include <QImageReader>
#include <QString>

#include "editor/commands/command_ids.h"
#include "fuzz/command_session.h"
#include "fuzz/fuzz_file.h"

namespace {

// A few header bytes can declare a picture of hundreds of megabytes, which takes seconds to load
// and convert; such inputs would only slow the search down.
constexpr long long kLargestPicture = 1024 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = fuzz::writeInputFile(data, size);
  const QSize declared = QImageReader(QString::fromStdString(file)).size();
  if (static_cast<long long>(declared.width()) * declared.height() > kLargestPicture) return 0;
  fuzz::CommandSession session;
  // Yes to taking a screenshot's screen and to completing partial tiles, and the proposed
  // numbering of colours (by the C64's structure where it is clear), so those paths are explored.
  session.ask().answerYesNo(true, 2);
  session.ask().acceptProposedChoice();
  session.ask().answerFile(file);
  session.run(editor::id::kImportPicture);
  return 0;
}
