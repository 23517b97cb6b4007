/*
 * Moves steps between a done and an undone stack, with bytes_ kept at the sum of the sizes in
 * both. Pushing discards the redo steps. Calling undo or redo requires canUndo or canRedo to hold,
 * as neither checks for an empty stack.
 */
#include "editor/data/history.h"

#include <algorithm>

namespace editor {

void Changes::Span::add(int from, int to) {
  first = std::min(first, from);
  last = std::max(last, to);
}

bool Changes::any() const {
  return fields || std::any_of(buffers.begin(), buffers.end(), [](const Span& s) { return !s.empty(); });
}

Changes Changes::all() {
  Changes changes;
  changes.fields = true;
  for (Span& span : changes.buffers) span.add(0, INT_MAX - 1);
  return changes;
}

std::size_t Step::size() const { return sizeof(Step) + runs.capacity() + (fields ? sizeof(FieldChange) : 0); }

void History::push(Step step) {
  for (const Step& dropped : undone_) bytes_ -= dropped.size();
  undone_.clear();
  bytes_ += step.size();
  done_.push_back(std::move(step));
  // The newest step stays even when it alone is over the bound.
  while (bytes_ > limit_ && done_.size() > 1) {
    bytes_ -= done_.front().size();
    // With all remaining steps undone, the document is as this dropped step left it, so its id
    // becomes the base.
    baseId_ = done_.front().id;
    done_.pop_front();
  }
}

const Step& History::undo() {
  undone_.push_back(std::move(done_.back()));
  done_.pop_back();
  return undone_.back();
}

const Step& History::redo() {
  done_.push_back(std::move(undone_.back()));
  undone_.pop_back();
  return done_.back();
}

void History::clear() {
  done_.clear();
  undone_.clear();
  bytes_ = 0;
  // A fresh id keeps the new start distinct from all earlier states.
  baseId_ = nextId();
}

}  // namespace editor
