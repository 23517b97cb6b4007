/*
 * Turns a command line into one conversion run without a window. The arguments are parsed into a
 * request that starts from the window's initial settings, so an option left out keeps the value
 * the window would open with. A bad option ends the run before any file is touched, and a help
 * request only prints text. Otherwise a front answers runConversion's questions from the request
 * and sends its messages to the error stream, so the window and batch mode share one conversion
 * path. The outcome is finally reduced to an exit status.
 */
#include "converters/common/batch.h"

#include <algorithm>
#include <iomanip>
#include <optional>

#include "converters/common/converter_front.h"
#include "converters/common/run_conversion.h"
#include "platform/files/same_file.h"

namespace converters {
namespace {

struct BatchRequest {
  bool help = false;
  std::string source;
  Settings settings;
  std::string dataPath;     // empty: the name the save dialog proposes
  std::string coloursPath;
};

struct BadOption {
  std::string reason;
};

// A colour number 0-15, written in decimal.
std::optional<int> colourNumber(const std::string& text) {
  // The two-character limit keeps std::stoi far from overflow, and the digit test keeps out signs
  // and spaces. "07" gives 7, "16" passes here but fails the range test below, and "-1" is refused
  // here.
  if (text.empty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int value = std::stoi(text);
  if (value > 15) return std::nullopt;
  return value;
}

// Reads the arguments from left to right and stops at the first bad one. A repeated switch, colour
// or output name overrides the earlier one, while a second --batch is an error. Help returns at
// once, so whatever follows it goes unchecked, but a bad option before it is still reported.
std::variant<BatchRequest, BadOption> parse(const ConverterProgram& program, const std::vector<std::string>& args) {
  const BatchSyntax& syntax = program.batch;
  BatchRequest request;
  request.settings = initialSettings(program.window);
  bool haveSource = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      request.help = true;
      return request;
    }
    // Moves i onto the value, so the loop does not read it again as an option. The value is taken
    // as it stands, even with a leading dash: "-o --help" names a file called --help.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    auto sw = std::find_if(syntax.switches.begin(), syntax.switches.end(), [&](const auto& s) { return s.flag == arg; });
    auto colour = std::find_if(syntax.colours.begin(), syntax.colours.end(), [&](const auto& c) { return c.flag == arg; });
    if (sw != syntax.switches.end()) {
      // The box number indexes a three-element array without a check, so the program's tables must
      // keep to 0-2; the same holds for the chooser below.
      request.settings.ticked[sw->box] = sw->ticked;
    } else if (colour != syntax.colours.end()) {
      std::optional<std::string> text = value();
      std::optional<int> number = text ? colourNumber(*text) : std::nullopt;
      if (!number) return BadOption{arg + " needs a colour number from 0 to 15"};
      request.settings.colours[colour->chooser] = *number;
    } else if (arg == "--batch" || arg == "-o" || arg == "--colours-out") {
      std::optional<std::string> path = value();
      if (!path || path->empty()) return BadOption{arg + " needs a file name"};
      if (arg == "--batch") {
        if (haveSource) return BadOption{"only one source picture can be given"};
        haveSource = true;
        request.source = *path;
      } else {
        (arg == "-o" ? request.dataPath : request.coloursPath) = *path;
      }
    } else {
      return BadOption{"unknown option " + arg};
    }
  }
  if (!haveSource) return BadOption{"--batch SOURCE.bmp is missing"};
  // Tested after the loop because options may come in any order: --colours-out may stand before
  // the switch that ticks the box.
  if (!request.coloursPath.empty() && !request.settings.ticked[kColoursBox])
    return BadOption{"--colours-out needs the colour list to be saved (--colours)"};
  return request;
}

void printHelp(const ConverterProgram& program, std::ostream& out) {
  // Taken from the same function parse starts from, so the defaults shown are the ones a run uses.
  const Settings initial = initialSettings(program.window);
  auto option = [&](const std::string& words, const std::string& help) {
    // std::setw holds for the next item only, so the padding falls on the option words and lines
    // up the help texts.
    out << "  " << std::left << std::setw(22) << words << help << '\n';
  };
  out << "Usage: " << program.name << " --batch SOURCE.bmp [OPTION...]\n"
      << "       " << program.name << "          (opens the converter window)\n\n"
      << program.purpose << "\n"
      << "Batch mode converts without a window or a display, exactly as the window's \"Convert\" does.\n"
      << "Every option left out takes the window's initial setting (marked \"default\").\n\n"
      << "Options:\n";
  option("--batch SOURCE.bmp", "the uncompressed 256-colour BMP picture to convert");
  for (const BatchSwitch& s : program.batch.switches)
    option(s.flag, s.help + (initial.ticked[s.box] == s.ticked ? " (default)" : ""));
  for (const BatchColour& c : program.batch.colours)
    option(c.flag + " N", c.help + " (0-15, default " + std::to_string(initial.colours[c.chooser]) + ")");
  option("-o FILE", program.batch.dataHelp);
  option("--colours-out FILE", program.batch.coloursHelp);
  option("--help", "show this text");
  option("--version", "show the version");
  out << "\nDefault output names are the source file's name up to its first \".\" followed by the suffix\n"
      << "above, in the current directory. Files are written whole or not at all.\n"
      << "Messages go to standard error. Exit status: " << kBatchSuccess << " when the files were written, "
      << kBatchFailed << " when the\nconversion failed, " << kBatchBadOption << " for a bad option.\n";
}

// Batch mode's side of a conversion: names from the command line, messages on standard error.
class BatchFront : public ConverterFront {
 public:
  // Keeps references only, so the request and the stream must outlive the front.
  BatchFront(const BatchRequest& request, std::ostream& err) : request_(request), err_(err) {}

  std::string sourcePath() override { return request_.source; }

  std::string outputPath(const OutputFile& file) override {
    const std::string& given = file.role == OutputFile::Role::Data ? request_.dataPath : request_.coloursPath;
    return given.empty() ? file.defaultName : given;
  }

  // The message boxes' lines end in "\r"; a terminal line ends in "\n" instead.
  void show(const std::string& text, const std::string&) override {
    // "a\rb\r" comes out as two lines, "a" and "b". The last "\r" is dropped first because a line
    // end is added anyway, which would otherwise leave a blank line.
    std::string line = text;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::replace(line.begin(), line.end(), '\r', '\n');
    err_ << line << '\n';
  }

 private:
  const BatchRequest& request_;
  std::ostream& err_;
};

}  // namespace

bool wantsBatch(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(),
                     [](const std::string& arg) { return arg == "--batch" || arg == "--help" || arg == "-h"; });
}

int runBatch(const ConverterProgram& program, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err) {
  auto parsed = parse(program, args);
  if (auto* bad = std::get_if<BadOption>(&parsed)) {
    err << program.name << ": " << bad->reason << "\nTry '" << program.name << " --help'.\n";
    return kBatchBadOption;
  }
  const BatchRequest& request = std::get<BatchRequest>(parsed);
  if (request.help) {
    printHelp(program, out);
    return kBatchSuccess;
  }
  BatchFront front(request, err);
  // Output names given on the command line are checked before anything is read or written.
  for (const std::string* output : {&request.dataPath, &request.coloursPath})
    if (files::isSameFile(*output, request.source)) {
      // runConversion makes the same test before each write, but by then the data file may already
      // be on disk when the colours file is the one that clashes.
      front.show(kOutputIsSource, {});
      return kBatchFailed;
    }
  const Settings settings = request.settings;
  auto convert = [&](const SourcePicture& picture) { return program.convert(picture, settings); };
  // Abandoned and Quit differ only for a window that could stay open; here both give the failure
  // status.
  return runConversion(front, program.words, convert) == Outcome::Done ? kBatchSuccess : kBatchFailed;
}

}  // namespace converters
