/*
 * Records every step as the difference between the bytes before and after it, and replays those
 * differences for undo and redo. Inside a step, bytes, whole and wholeOf save the old contents
 * through keep before handing out writable memory. The outermost commit lets makeStep compare them
 * with the present contents, pushes the resulting runs to the history and tells the listeners.
 * Counts, sizes and colours are not saved on each change but compared as one Scalars value.
 * written_ tracks how far each buffer may be non-zero, so that known zeros need not be copied.
 */
#include "editor/data/document.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "editor/data/buffer_of.h"
#include "editor/data/changed_runs.h"
#include "platform/bytes/little_endian.h"

namespace editor {
namespace {

// One byte for the buffer, four for the offset and four for the length; the old bytes and then the
// new ones follow.
constexpr std::size_t kRunHeader = 9;
// Every buffer at its full capacity.
constexpr std::size_t kDocumentBytes = ProjectData::kMaxChars * (ProjectData::kCharBytes + 1) +
                                       2 * ProjectData::kTileCapacity + 2 * ProjectData::kMapCapacity +
                                       ProjectData::kScreenCapacity;

}  // namespace

Document::Document(std::unique_ptr<ProjectData> data, std::size_t historyLimit)
    : data_(std::move(data)), history_(historyLimit) {
  // Nothing is known of the contents handed in, so each buffer counts as possibly non-zero
  // throughout, except screen colours that are still as made.
  written_.fill(kAnywhere);
  if (data_->screenColours.fresh()) written_[static_cast<int>(Buffer::ScreenColours)] = 0;
  widest_.fill(-1);
}

std::span<std::uint8_t> Document::buffer(Buffer b) { return bufferOf(*data_, b); }

std::size_t Document::nonZeroExtent(Buffer b) const {
  const ProjectData& p = *data_;
  if (b == Buffer::ScreenColours && p.screenColours.fresh()) return 0;
  // The smaller of the two, because kAnywhere lies past the end of any buffer.
  return std::min(written_[static_cast<int>(b)], bufferOf(p, b).size());
}

Scalars Document::scalars() const {
  const ProjectData& p = *data_;
  return {p.charCount,  p.tileCount,    p.mapWidth,     p.mapHeight, p.tileWidth, p.tileHeight,
          p.attributeSource, p.background, p.multicolour0, p.multicolour1, p.hiResOnly, trigMapOn_};
}

// Does not ask for an open step, because apply calls it during undo and redo, when none is open.
void Document::setScalars(const Scalars& s) {
  ProjectData& p = *data_;
  p.charCount = s.charCount;
  p.tileCount = s.tileCount;
  p.mapWidth = s.mapWidth;
  p.mapHeight = s.mapHeight;
  p.tileWidth = s.tileWidth;
  p.tileHeight = s.tileHeight;
  p.attributeSource = s.attributeSource;
  p.background = s.background;
  p.multicolour0 = s.multicolour0;
  p.multicolour1 = s.multicolour1;
  p.hiResOnly = s.hiResOnly;
  trigMapOn_ = s.trigMapOn;
}

void Document::requireStep() const {
  if (depth_ == 0) throw std::logic_error("document changed outside a step");
}

void Document::begin(const char* label, const Place& place) {
  if (depth_++ > 0) {
    // The second level is where a sample of a stroke starts; sampleChanges looks only at spans
    // touched from this point on. Deeper levels belong to the same sample.
    if (depth_ == 2) {
      sampleFrom_ = touched_.size();
      scalarsAtSample_ = scalars();
    }
    return;
  }
  label_ = label;
  place_ = place;
  scalarsBefore_ = scalars();
}

void Document::beginFresh(const char* label) {
  // With no bytes kept, makeStep finds no spans, and the commit can record only changed fields.
  begin(label, Place{});
  // As after whole(): nothing more is kept.
  if (depth_ == 1) wholeTouched_ = true;
}

void Document::beginStroke(const char* label, const Place& place) {
  begin(label, place);
  // Only an outermost step becomes a stroke; inside another step this is an ordinary join.
  if (depth_ == 1) stroke_ = true;
}

std::span<std::uint8_t> Document::bytes(Buffer b, std::size_t offset, std::size_t count) {
  requireStep();
  const std::size_t size = bufferOf(std::as_const(*data_), b).size();
  // The request is cut to the buffer: with 100 bytes, offset 90 and count 20 give a span of 10,
  // and offset 120 gives an empty one.
  offset = std::min(offset, size);
  count = std::min(count, size - offset);
  if (count == 0) return {};
  // Keeping comes before widening written_, since keep uses the old extent to tell which bytes
  // were still zero.
  keep(b, offset, count);
  std::size_t& written = written_[static_cast<int>(b)];
  written = std::max(written, offset + count);
  return buffer(b).subspan(offset, count);
}

// Only reads: a buffer still as made stays so until a span of it is handed out.
void Document::keep(Buffer b, std::size_t offset, std::size_t count) {
  if (wholeTouched_) return;
  // Bytes that a span already holds from before the step need not be kept again (a clear that
  // runs others touches the same buffer whole several times). A stroke keeps every span: each
  // sample tells what it changed itself.
  int& widest = widest_[static_cast<int>(b)];
  // Only the widest span is checked, so a span inside a narrower earlier one may be kept twice.
  // makeStep copes with that, as the first touch wins.
  if (!stroke_ && widest >= 0) {
    const Touched& w = touched_[static_cast<std::size_t>(widest)];
    if (offset >= w.offset && offset + count <= w.offset + w.count) return;
  }
  // The size before the push is the index the new span is about to get.
  if (widest < 0 || count > touched_[static_cast<std::size_t>(widest)].count) widest = static_cast<int>(touched_.size());
  // Bytes past those that may be other than zero are known, not copied.
  const std::size_t extent = nonZeroExtent(b), stored = offset < extent ? std::min(count, extent - offset) : 0;
  // The old bytes go to the end of oldBytes_. For a span of 50 at offset 100 in a buffer that may
  // be non-zero up to 120, 20 are stored and the other 30 are taken as zero.
  touched_.push_back({b, offset, count, oldBytes_.size(), stored});
  // Room for the whole document at once, rather than doubling past it.
  if (oldBytes_.size() + stored > oldBytes_.capacity())
    oldBytes_.reserve(std::max({oldBytes_.size() + stored, 2 * oldBytes_.capacity(), kDocumentBytes}));
  const std::span<const std::uint8_t> old = bufferOf(std::as_const(*data_), b).subspan(offset, stored);
  oldBytes_.insert(oldBytes_.end(), old.begin(), old.end());
}

ProjectData& Document::whole() {
  requireStep();
  // Must run before wholeTouched_ is set, because keep returns at once when it is. A second call
  // in the same step therefore keeps nothing more.
  for (int b = 0; b < kBufferCount; ++b) keep(static_cast<Buffer>(b), 0, bufferOf(std::as_const(*data_), static_cast<Buffer>(b)).size());
  wholeTouched_ = true;
  written_.fill(kAnywhere);  // a buffer may even grow
  return *data_;
}

// The span itself is not needed; the call to bytes is made for its record. Writes through the
// result to any other buffer would be missing from undo.
ProjectData& Document::wholeOf(Buffer b) {
  bytes(b, 0, buffer(b).size());
  return *data_;
}

// This and the setters below keep no old value: begin noted all the fields, and makeStep compares
// them at the end.
void Document::setCharCount(int count) {
  requireStep();
  data_->charCount = static_cast<std::uint16_t>(count);
}

void Document::setTileCount(int count) {
  requireStep();
  data_->tileCount = static_cast<std::uint16_t>(count);
}

void Document::setHiResOnly(bool on) {
  requireStep();
  data_->hiResOnly = on;
}

void Document::setTrigMapOn(bool on) {
  requireStep();
  trigMapOn_ = on;
}

void Document::setMapSize(int width, int height) {
  requireStep();
  data_->mapWidth = static_cast<std::uint16_t>(width);
  data_->mapHeight = static_cast<std::uint16_t>(height);
}

void Document::setTileSize(int width, int height) {
  requireStep();
  data_->tileWidth = static_cast<std::uint8_t>(width);
  data_->tileHeight = static_cast<std::uint8_t>(height);
}

void Document::setAttributeSource(AttributeSource source) {
  requireStep();
  data_->attributeSource = source;
}

void Document::setSharedColours(int background, int multicolour0, int multicolour1) {
  requireStep();
  data_->background = background;
  data_->multicolour0 = multicolour0;
  data_->multicolour1 = multicolour1;
}

void Document::forgetTouched() {
  touched_.clear();
  // Its room stays: a step over a whole buffer would otherwise ask the system for it anew.
  oldBytes_.clear();
  // The entries index touched_, so they have to be reset along with it.
  widest_.fill(-1);
  wholeTouched_ = false;
}

// For each buffer, finds the range its touched spans cover, rebuilds the old bytes of that range
// and records the runs that differ from the present ones. The same runs are added to changes for
// the listeners.
Step Document::makeStep(Changes& changes) {
  Step step;
  step.label = label_;
  step.place = place_;
  for (int b = 0; b < kBufferCount; ++b) {
    const std::span<const std::uint8_t> now = bufferOf(std::as_const(*data_), static_cast<Buffer>(b));
    // An empty range to start with, which stays empty for a buffer that no span touched.
    std::size_t from = now.size(), to = 0;
    const Touched* first = nullptr;
    for (const Touched& t : touched_)
      if (static_cast<int>(t.buffer) == b && t.count > 0) {
        from = std::min(from, t.offset);
        to = std::max(to, t.offset + t.count);
        if (!first) first = &t;
      }
    if (from >= to) continue;
    // The first time a byte was touched holds its value from before the step. Where the first
    // span touched covers all the others (a whole-document step, a clear), it holds them all as
    // they are kept.
    const bool firstCoversAll = first->offset == from && first->count == to - from;
    std::vector<std::uint8_t> before, seen;
    const std::uint8_t* old = firstCoversAll ? oldBytes_.data() + first->at : nullptr;
    // Otherwise the old bytes are put together from the spans. Touching 10 to 29 and then 5 to 14
    // gives a range from 5 to 29, in which bytes 10 to 14 come from the first span.
    if (!firstCoversAll) {
      before.resize(to - from);
      seen.resize(to - from);
      // The spans are taken in the order they were touched, so a byte already seen keeps its
      // oldest value.
      for (const Touched& t : touched_) {
        if (static_cast<int>(t.buffer) != b) continue;
        std::uint8_t* const seenHere = seen.data() + (t.offset - from);
        std::uint8_t* const beforeHere = before.data() + (t.offset - from);
        const auto kept = oldBytes_.begin() + static_cast<std::ptrdiff_t>(t.at);
        // A span touched for the first time is taken whole (a fill of the whole map is one span).
        if (std::all_of(seenHere, seenHere + t.count, [](std::uint8_t v) { return v == 0; })) {
          std::copy(kept, kept + static_cast<std::ptrdiff_t>(t.stored), beforeHere);  // the rest 0
          std::fill(seenHere, seenHere + t.count, 1);
          continue;
        }
        for (std::size_t i = 0; i < t.count; ++i)
          if (!seenHere[i]) {
            seenHere[i] = 1;
            beforeHere[i] = i < t.stored ? kept[static_cast<std::ptrdiff_t>(i)] : 0;
          }
      }
      old = before.data();
    }
    // Takes positions relative to from, with end exclusive. A run of 3 bytes adds 9 + 3 + 3 = 15
    // to the step.
    const auto record = [&](std::size_t i, std::size_t end) {
      step.runs.push_back(static_cast<std::uint8_t>(b));
      platform::putLittleEndian(step.runs, static_cast<std::uint32_t>(from + i), 4);
      platform::putLittleEndian(step.runs, static_cast<std::uint32_t>(end - i), 4);
      step.runs.insert(step.runs.end(), old + i, old + end);
      step.runs.insert(step.runs.end(), now.begin() + static_cast<std::ptrdiff_t>(from + i),
                       now.begin() + static_cast<std::ptrdiff_t>(from + end));
      changes.buffers[b].add(static_cast<int>(from + i), static_cast<int>(from + end - 1));
    };
    if (firstCoversAll) {
      // Past the bytes kept it was zero, and where it still is nothing changed.
      const std::size_t reach = std::clamp(nonZeroExtent(static_cast<Buffer>(b)), from + first->stored, to) - from;
      // The step wrote beyond the stored bytes, so the old side is lengthened with the zeros that
      // stood there. If nothing was stored and writing went up to byte 300 of a span from 0, 300
      // zeros are compared, however long the span is.
      if (reach > first->stored) {
        before.assign(old, old + first->stored);
        before.resize(reach);
        old = before.data();
      }
      forEachChangedRun(old, now.data() + from, reach, record);
      continue;
    }
    // Bytes no span touched lie between the spans: they split runs like equal bytes do.
    for (std::size_t i = 0; i < before.size();) {
      if (!seen[i] || before[i] == now[from + i]) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < before.size() && seen[end] && before[end] != now[from + end]) ++end;
      record(i, end);
      i = end;
    }
  }
  step.runs.shrink_to_fit();
  const Scalars after = scalars();
  if (!(after == scalarsBefore_)) {
    step.fields = std::make_unique<Step::FieldChange>(Step::FieldChange{scalarsBefore_, after});
    changes.fields = true;
  }
  return step;
}

// In a stroke each span is kept, even over bytes touched before, so the old side is what the
// sample itself found. A cell painted 7 and later 4 is compared as 7 against 4, not against its
// value before the stroke.
Changes Document::sampleChanges() {
  if (wholeTouched_) return Changes::all();
  Changes changes;
  for (std::size_t i = sampleFrom_; i < touched_.size(); ++i) {
    const Touched& t = touched_[i];
    const std::span<const std::uint8_t> now = bufferOf(std::as_const(*data_), t.buffer);
    for (std::size_t k = 0; k < t.count; ++k)
      if ((k < t.stored ? oldBytes_[t.at + k] : 0) != now[t.offset + k])
        changes[t.buffer].add(static_cast<int>(t.offset + k), static_cast<int>(t.offset + k));
  }
  changes.fields = !(scalars() == scalarsAtSample_);
  return changes;
}

void Document::announce(const Changes& changes) const {
  for (const Listener& listener : listeners_) listener(changes);
}

Changes Document::commit() {
  requireStep();
  if (--depth_ > 0) {
    // Depth 1 means that a step directly inside the stroke has just closed. Joined steps return no
    // changes, as the outermost commit reports them all.
    if (stroke_ && depth_ == 1) {
      const Changes sample = sampleChanges();
      if (sample.any()) announce(sample);
    }
    return {};
  }
  stroke_ = false;
  Changes changes;
  // Has to run before forgetTouched, which drops the old bytes it compares with.
  Step step = makeStep(changes);
  forgetTouched();
  // A step that changed nothing leaves the history as it is and calls no listener.
  if (!changes.any()) return changes;
  step.id = history_.nextId();
  history_.push(std::move(step));
  announce(changes);
  return changes;
}

Changes Document::apply(const Step& step, bool after) {
  Changes changes;
  const std::vector<std::uint8_t>& runs = step.runs;
  for (std::size_t at = 0; at + kRunHeader <= runs.size();) {
    const int b = runs[at];
    const std::uint32_t offset = platform::readLittleEndian(&runs[at + 1], 4);
    const std::uint32_t length = platform::readLittleEndian(&runs[at + 5], 4);
    // Old bytes come first: for a length of 3 they start 9 bytes into the record, the new ones 12,
    // and the next record 15.
    const std::uint8_t* bytes = &runs[at + kRunHeader + (after ? length : 0)];
    std::memcpy(buffer(static_cast<Buffer>(b)).data() + offset, bytes, length);
    // Replayed bytes may be non-zero as well, so the extent has to cover them.
    written_[b] = std::max<std::size_t>(written_[b], offset + length);
    changes.buffers[b].add(static_cast<int>(offset), static_cast<int>(offset + length - 1));
    at += kRunHeader + 2 * length;
  }
  if (step.fields) {
    setScalars(after ? step.fields->after : step.fields->before);
    changes.fields = true;
  }
  return changes;
}

std::optional<Document::Moved> Document::move(bool forward) {
  // Refused while a step is open, since replaying would change bytes that the step has already
  // kept.
  if (inStep() || !(forward ? history_.canRedo() : history_.canUndo())) return std::nullopt;
  const Step& step = forward ? history_.redo() : history_.undo();
  // The step's place is handed back with the changes, so that the caller can return to where the
  // edit was made.
  Moved moved{apply(step, forward), step.place};
  announce(moved.changes);
  return moved;
}

void Document::clearHistory() {
  // A step still open belongs to the document being left.
  depth_ = 0;
  stroke_ = false;
  forgetTouched();
  history_.clear();
  // Comes after the clear, so that the saved mark is the id of the emptied history and modified()
  // gives false.
  markSaved();
  announce(Changes::all());
}

}  // namespace editor
