#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "editor/data/project_data.h"

namespace editor {

// The document's byte buffers.
enum class Buffer : std::uint8_t { Charset, Colours, Tiles, Map, Trigs, TileColours, ScreenColours };
constexpr int kBufferCount = 7;

// The document's fields besides its buffers and its name, the trigger-map switch included.
struct Scalars {
  std::uint16_t charCount = 0, tileCount = 0, mapWidth = 0, mapHeight = 0;
  std::uint8_t tileWidth = 0, tileHeight = 0;
  AttributeSource attributeSource = AttributeSource::Character;
  int background = 0, multicolour0 = 0, multicolour1 = 0;
  bool hiResOnly = false, trigMapOn = false;
  bool operator==(const Scalars&) const = default;
};

// What a step changed: whether any field changed, and per buffer the span of changed bytes.
struct Changes {
  struct Span {
    int first = INT_MAX, last = -1;
    bool empty() const { return last < first; }
    bool contains(int index) const { return index >= first && index <= last; }
    bool overlaps(int from, int to) const { return !empty() && from <= last && to >= first; }
    void add(int from, int to);
  };
  bool fields = false;
  std::array<Span, kBufferCount> buffers;

  const Span& operator[](Buffer b) const { return buffers[static_cast<int>(b)]; }
  Span& operator[](Buffer b) { return buffers[static_cast<int>(b)]; }
  bool any() const;
  // Every field and every byte, for a document replaced as a whole.
  static Changes all();
};

// Where the user was when a step was made; undo and redo go back there. The history keeps it
// with the step and hands it back untouched: what the numbers mean is the window's business
// (a front end without a window records an empty one).
struct Place {
  int page = 0, scrollX = 0, scrollY = 0, selectedChar = 0, selectedTile = 0;
};

// One undoable step: its name, its place, the runs of bytes it changed (old and new) and the
// fields before and after when they changed.
struct Step {
  struct FieldChange {
    Scalars before, after;
  };
  const char* label = "";
  Place place;
  std::uint64_t id = 0;
  // Runs, each: buffer (1 byte), offset (4), length n (4), n old bytes, n new bytes.
  std::vector<std::uint8_t> runs;
  std::unique_ptr<FieldChange> fields;

  // Memory the step holds.
  std::size_t size() const;
};

// Undo and redo stacks. Their memory is bounded: the oldest steps go first.
class History {
 public:
  explicit History(std::size_t limitBytes) : limit_(limitBytes) {}

  void push(Step step);
  bool canUndo() const { return !done_.empty(); }
  bool canRedo() const { return !undone_.empty(); }
  const char* undoLabel() const { return done_.empty() ? "" : done_.back().label; }
  const char* redoLabel() const { return undone_.empty() ? "" : undone_.back().label; }
  // Where the step that undo or redo would move was made.
  const Place* undoPlace() const { return done_.empty() ? nullptr : &done_.back().place; }
  const Place* redoPlace() const { return undone_.empty() ? nullptr : &undone_.back().place; }
  // Moves the newest step between the stacks and returns it.
  const Step& undo();
  const Step& redo();
  void clear();

  std::size_t steps() const { return done_.size() + undone_.size(); }
  std::size_t bytes() const { return bytes_; }
  // Names the document as it stands: the newest done step, 0 for the start of the history.
  std::uint64_t currentId() const { return done_.empty() ? baseId_ : done_.back().id; }
  std::uint64_t nextId() { return ++lastId_; }

 private:
  std::size_t limit_;
  std::deque<Step> done_, undone_;
  std::size_t bytes_ = 0;
  std::uint64_t lastId_ = 0;
  std::uint64_t baseId_ = 0;  // id of the newest step dropped for the bound
};

}  // namespace editor
