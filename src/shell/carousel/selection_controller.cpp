/*
 * Moves the strip's content so that the selected tile stands in the middle. Jumps and animated
 * moves both go through `Select`, which sets the current tile and raises the event, and then take
 * their target from `FocusPosition`. Only one move runs at a time, and its handle tells whether
 * the strip is busy.
 */
#include "shell/carousel/selection_controller.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "foundation/assets/curve_transitions.h"
#include "foundation/routines/simple_coroutine.h"

namespace {
constexpr float kMoveTime = 0.3f;
}

void SelectionController::Init() {
  if (std::exchange(_initialized, true)) return;
  for (const auto& extra : _extrasAtStart) extra->SetActive(false);
  for (const auto& extra : _extrasAtEnd) extra->SetActive(false);
}

void SelectionController::SetBuffer(std::unique_ptr<TileBuffer> buffer) {
  InitializableExtensions::InitIfNotAlready(*this);
  _move.Stop();
  // True also when the buffer before was null. With one extra at the start, a first buffer selects
  // position 0, the extra, and a later one position 1, its own first tile.
  const bool isFirst = !std::exchange(_buffer, std::move(buffer));
  if (Size() == 0) return;
  if (_buffer && isFirst) {
    SelectJumpToIndex(0);
  } else if (BufferSize() > 0) {
    SetSelectionTileIndex(0);
  } else {
    // Without buffer tiles the old position may lie past the end: position 4 in a strip of 2
    // becomes 1.
    SelectJumpToIndex(std::min(_index, Size() - 1));
  }
}

void SelectionController::SelectJumpToIndex(int index) {
  _move.Stop();
  Select(index);
  _content->SetAnchoredPosition(FocusPosition());
}

void SelectionController::Next() {
  if (!HasNext()) throw InvalidOperation("There is no next tile");
  MoveTo(_index + 1);
}

void SelectionController::Previous() {
  if (!HasPrevious()) throw InvalidOperation("There is no previous tile");
  MoveTo(_index - 1);
}

void SelectionController::Describe(Fields& fields) {
  fields.Add("_extrasAtStart", _extrasAtStart);
  fields.Add("_extrasAtEnd", _extrasAtEnd);
  fields.Add("_content", _content);
  fields.Watch("Index", _index);
  fields.Watch("IsAnimating", [this] { return IsAnimating(); });
}

// Ends a move that was cut short by hiding the carousel.
void SelectionController::OnEnable() {
  if (_currentTile) _content->SetAnchoredPosition(FocusPosition());
}

Ref<ActivableTileUI> SelectionController::TileAt(int index) {
  // With 2 extras at the start and 3 tiles in the buffer, position 4 is the buffer's tile 2, and
  // position 5 the first extra at the end.
  const int inBuffer = index - ExtrasAtStart();
  if (inBuffer < 0) return _extrasAtStart.at(static_cast<size_t>(index));
  if (inBuffer < BufferSize()) return _buffer->Get(inBuffer);
  return _extrasAtEnd.at(static_cast<size_t>(inBuffer - BufferSize()));
}

void SelectionController::Select(int index) {
  _currentTile = TileAt(index);
  _index = index;
  SelectionChanged.Raise(_currentTile);
}

Vec2 SelectionController::FocusPosition() const {
  // In a view 1000 wide, a tile at x 700 puts the content at -200, which brings the tile to 500.
  // The height stays as it is.
  return {GetRect().Size().x / 2 - _currentTile->GetRect().AnchoredPosition().x,
          _content->AnchoredPosition().y};
}

void SelectionController::MoveTo(int index) {
  if (IsAnimating()) return;
  // Has to come before the scroll is set up, because `FocusPosition` reads the current tile.
  Select(index);
  const auto scroll = [this, start = _content->AnchoredPosition(),
                       target = FocusPosition()](float share) {
    _content->SetAnchoredPosition(start + (target - start) * share);
  };
  const Curve& curve = CurveTransitions::Default()[CurveTransition::EaseIn];
  _move = StartRoutine(SimpleCoroutine::MoveTowardsEnumerator(curve, scroll, {}, kMoveTime));
}
