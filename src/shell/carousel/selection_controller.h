#pragma once

#include <memory>
#include <vector>

#include "engine/scene/event.h"
#include "foundation/bases/initializable.h"
#include "foundation/utilities/array_buffer.h"
#include "shell/carousel/activable_tile_ui.h"

/// Scrolls a strip of tiles so that the selected one is in the middle. Its positions count through
/// the extras at the start, the buffer's tiles and the extras at the end.
class SelectionController : public UiElement, public IInitializable {
 public:
  using TileBuffer = ArrayBuffer<Ref<ActivableTileUI>>;

  /// Raised as a move begins.
  Event<IActivableTileUI*> SelectionChanged;

  bool Initialized() const override { return _initialized; }
  void Init() override;

  TileBuffer* Buffer() const { return _buffer.get(); }
  /// The first buffer brings position 0 into focus; a later one its own first tile.
  void SetBuffer(std::unique_ptr<TileBuffer> buffer);

  int Size() const { return ExtrasAtStart() + BufferSize() + ExtrasAtEnd(); }
  int Index() const { return _index; }
  IActivableTileUI* CurrentTile() const { return _currentTile; }
  bool IsAnimating() const { return _move.IsRunning(); }
  bool HasNext() const { return _index < Size() - 1; }
  bool HasPrevious() const { return _index > 0 && Size() > 0; }

  /// Jumps to that tile of the buffer.
  void SetSelectionTileIndex(int index) { SelectJumpToIndex(index + ExtrasAtStart()); }
  /// Jumps to that position, ending any move.
  void SelectJumpToIndex(int index);
  /// Each does nothing during a move, and throws at the end of the strip.
  void Next();
  void Previous();
  void DeActivatePrevious() { _currentTile->SetActive(false); }

  bool AllowExtrasAtStart = true;
  bool AllowExtrasAtEnd = true;

 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override { InitializableExtensions::InitIfNotAlready(*this); }
  void OnEnable() override;
  void OnDisable() override { _move.Stop(); }

 private:
  int ExtrasAtStart() const {
    return AllowExtrasAtStart ? static_cast<int>(_extrasAtStart.size()) : 0;
  }
  int ExtrasAtEnd() const { return AllowExtrasAtEnd ? static_cast<int>(_extrasAtEnd.size()) : 0; }
  int BufferSize() const { return _buffer ? _buffer->Size() : 0; }

  Ref<ActivableTileUI> TileAt(int index);
  void Select(int index);
  /// Where the strip stands with the current tile in the middle.
  Vec2 FocusPosition() const;
  void MoveTo(int index);

  std::vector<Ref<ActivableTileUI>> _extrasAtStart;
  std::vector<Ref<ActivableTileUI>> _extrasAtEnd;
  Ref<RectTransform> _content;

  std::unique_ptr<TileBuffer> _buffer;
  Ref<ActivableTileUI> _currentTile;
  int _index = 0;
  RoutineHandle _move;
  bool _initialized = false;
};
