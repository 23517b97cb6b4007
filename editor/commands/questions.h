#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/operations/failure.h"

namespace editor {

// What a command asks before it calls its operation. Each question has a key: the name a batch
// run answers it by (see the batch forms of the command table).

// A number as the user types it, read by `read` (nothing: not acceptable).
struct NumberQuestion {
  const char* key;
  const char* caption;
  const char* prompt;
  std::function<std::optional<int>(std::string_view)> read;
  // An empty answer (or cancelling) gives nothing; otherwise the question is asked until the
  // answer reads.
  bool mayDecline = false;
};

// A text typed in an input box; nothing when cancelled, which differs from an empty text.
struct TextQuestion {
  const char* key;
  const char* caption;
  const char* prompt;
};

// A file to read or to write: the dialog's title, proposed name and filters ("Description|*.x|...").
struct FileQuestion {
  enum class Purpose { Open, Save };
  Purpose purpose;
  std::string title;
  std::string proposedName;
  std::string filters;
  // Added (after a dot) by the window to a file to write whose chosen name has no extension.
  std::string extension = "";
};

// A question answered Yes or No; anything but No (closing the box) is Yes.
struct YesNoQuestion {
  const char* key;
  const char* caption;
  std::string question;
  // A batch run that answers it No, because its arguments say nothing, writes the question and
  // "No", so that its log shows what was chosen.
  bool notedWhenNo = false;
};

// One of several labelled answers.
struct ChoiceQuestion {
  const char* key;
  const char* caption;
  std::string prompt;
  std::vector<std::string> labels;
  // The question as a batch run, which cannot choose from a list, tells of its answers.
  std::string namedPrompt;
};

// What becomes of unsaved changes before the document is replaced or the program ends.
enum class ChangesAnswer { Save, Discard, Cancel };

// Answers the questions of commands: the window with its dialogs, a batch run from its arguments.
class Questions {
 public:
  // Nothing when the question is declined (or, in a batch run, unanswered: the run has failed).
  virtual std::optional<int> number(const NumberQuestion& question, const std::string& proposal) = 0;
  virtual std::optional<std::string> text(const TextQuestion& question, const std::string& proposal) = 0;
  // An empty path when none is chosen.
  virtual std::string file(const FileQuestion& question) = 0;
  virtual bool yesNo(const YesNoQuestion& question) = 0;
  // Asked only while there are unsaved changes.
  virtual ChangesAnswer unsavedChanges(const std::string& question) = 0;
  // The index of the chosen label; nothing when none is.
  virtual std::optional<int> choice(const ChoiceQuestion& question, int proposal) = 0;
  // A choice the window always leaves at `standard` and a batch run may give by the argument `key`.
  virtual std::string setting(const char* key, const std::string& standard) = 0;

  // A message, "\r" ending its lines; a warning in a box of its own caption.
  virtual void tell(const std::string& text) = 0;
  virtual void warn(const Failure& warning) = 0;
  // The command did not do what was asked: `failure` says why. A batch run stops after it.
  virtual void fail(const Failure& failure) = 0;
  // The same after the command has said why in messages of its own.
  virtual void failed() = 0;

 protected:
  ~Questions() = default;
};

}  // namespace editor
