#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "editor/data/history.h"
#include "editor/data/project_data.h"

namespace editor {

// The one owner of the project. Every change is made inside a step (begin ... commit): the step
// remembers the bytes it is about to change, and the commit keeps only what really changed, so
// that undo and redo restore the document byte for byte and the views redraw just that.
class Document {
 public:
  static constexpr std::size_t kDefaultHistoryLimit = 32u << 20;

  explicit Document(std::unique_ptr<ProjectData> data, std::size_t historyLimit = kDefaultHistoryLimit);

  const ProjectData& data() const { return *data_; }
  // Whether the trigger map is part of the document (shown and saved).
  bool trigMapOn() const { return trigMapOn_; }

  // Writes no step records: the start-up values, whole new documents and test fixtures. The
  // caller starts a fresh history when the document is a new one.
  ProjectData& unrecorded() {
    written_.fill(kAnywhere);
    return *data_;
  }
  void setTrigMapUnrecorded(bool on) { trigMapOn_ = on; }

  // Opens a step, or joins the one already open (a command that runs others is one step). The
  // outermost commit records the step, tells the listeners and returns what changed.
  void begin(const char* label, const Place& place);
  Changes commit();
  bool inStep() const { return depth_ > 0; }
  // Opens a step that keeps none of the bytes it changes, for a document that starts afresh: the
  // caller clears the history right after its commit.
  void beginFresh(const char* label);
  // Opens a step that stays open while the user drags. Each step joined inside it is a sample of
  // the stroke: its commit tells the listeners at once what that sample changed.
  void beginStroke(const char* label, const Place& place);

  // Changes inside an open step; a change with none open is a programming error (it throws).
  std::span<std::uint8_t> bytes(Buffer buffer, std::size_t offset, std::size_t count);
  std::uint8_t& byte(Buffer buffer, std::size_t index) { return bytes(buffer, index, 1)[0]; }
  // The whole document, for commands that rewrite most of it.
  ProjectData& whole();
  // The same for a command that rewrites one buffer (and the counts and sizes, which every step
  // compares anyway): only that buffer is kept for undo, not megabytes of the others.
  ProjectData& wholeOf(Buffer buffer);
  // How far into a buffer bytes may be other than zero: from there on every byte is zero (a
  // buffer made zero and written only so far), and a clear need go no further.
  std::size_t nonZeroExtent(Buffer buffer) const;
  void setCharCount(int count);
  void setTileCount(int count);
  void setMapSize(int width, int height);
  void setTileSize(int width, int height);
  void setAttributeSource(AttributeSource source);
  void setSharedColours(int background, int multicolour0, int multicolour1);
  void setHiResOnly(bool on);
  void setTrigMapOn(bool on);

  // Undo and redo: nothing when there is no step; else what changed and where it was made.
  struct Moved {
    Changes changes;
    Place place;
  };
  std::optional<Moved> undo() { return move(false); }
  std::optional<Moved> redo() { return move(true); }
  const History& history() const { return history_; }
  void clearHistory();

  // Whether the document differs from the one last saved to, or loaded from, a project file.
  bool modified() const { return history_.currentId() != savedId_; }
  void markSaved() { savedId_ = history_.currentId(); }

  // Listeners hear what changed: after every recorded step, each sample of a stroke, undo, redo
  // and a fresh history (then everything counts as changed).
  using Listener = std::function<void(const Changes&)>;
  void listen(Listener listener) { listeners_.push_back(std::move(listener)); }

 private:
  // Bytes as they were when a step first touched them.
  struct Touched {
    Buffer buffer;
    std::size_t offset, count, at;  // `at`: where the old bytes sit in oldBytes_
    std::size_t stored;             // how many are there: the rest were zero
  };
  void keep(Buffer buffer, std::size_t offset, std::size_t count);
  Scalars scalars() const;
  void setScalars(const Scalars& s);
  std::span<std::uint8_t> buffer(Buffer buffer);
  Step makeStep(Changes& changes);
  void forgetTouched();
  Changes apply(const Step& step, bool after);
  std::optional<Moved> move(bool forward);
  void requireStep() const;
  Changes sampleChanges();
  void announce(const Changes& changes) const;

  std::unique_ptr<ProjectData> data_;
  // Per buffer, how far bytes may have been written since it was known zero: widened by every
  // change, never narrowed (a span handed out earlier may still be written).
  static constexpr std::size_t kAnywhere = SIZE_MAX;
  std::array<std::size_t, kBufferCount> written_;
  bool trigMapOn_ = false;
  History history_;
  std::uint64_t savedId_ = 0;

  int depth_ = 0;
  const char* label_ = "";
  Place place_;
  Scalars scalarsBefore_;
  std::vector<Touched> touched_;
  std::vector<std::uint8_t> oldBytes_;
  // Per buffer, the widest span touched so far in the step (its index in touched_), -1 for none.
  std::array<int, kBufferCount> widest_;
  bool wholeTouched_ = false;
  bool stroke_ = false;
  // Where the current sample of a stroke began.
  std::size_t sampleFrom_ = 0;
  Scalars scalarsAtSample_;
  std::vector<Listener> listeners_;
};

// Opens a step for the life of a scope.
class Edit {
 public:
  Edit(Document& document, const char* label, const Place& place) : document_(document) {
    document_.begin(label, place);
  }
  ~Edit() { document_.commit(); }
  Edit(const Edit&) = delete;
  Edit& operator=(const Edit&) = delete;

 private:
  Document& document_;
};

}  // namespace editor
