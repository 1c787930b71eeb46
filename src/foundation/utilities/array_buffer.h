#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

/// A list whose items may be made on demand.
template <class T>
class IArrayBuffer {
 public:
  virtual ~IArrayBuffer() = default;

  virtual int Size() const = 0;
  /// Null outside the list.
  virtual T Get(int index) = 0;
};

/// A long list of which only a window exists at a time. `T` is a pointer or a `Ref`.
template <class T>
class ArrayBuffer : public IArrayBuffer<T> {
 public:
  ArrayBuffer(int totalSize, int bufferSize, std::function<T(int)> addFunc,
              std::function<void(T)> removeFunc = {}, int startIndex = 0)
      : _totalSize(totalSize),
        _bufferSize(std::min(bufferSize, totalSize)),
        _addFunc(std::move(addFunc)),
        _removeFunc(std::move(removeFunc)) {
    MoveWindow(startIndex);
  }

  int Size() const override { return _totalSize; }

  /// Centres the window on `index`. Entering items are made before leaving ones are released.
  T Get(int index) override {
    MoveWindow(index - _bufferSize / 2);
    return IsLoaded(index) ? _items[index - _startIndex] : T{};
  }

  /// Releases every item; the buffer is of no use afterwards.
  void Clear() {
    for (T& item : _items) Release(std::exchange(item, T{}));
  }

 private:
  bool IsLoaded(int index) const {
    return index >= _startIndex && index < _startIndex + static_cast<int>(_items.size());
  }

  void MoveWindow(int wantedStart) {
    const int start = std::clamp(wantedStart, 0, _totalSize - _bufferSize);
    std::vector<T> window;
    for (int i = start; i < start + _bufferSize; ++i) {
      window.push_back(IsLoaded(i) ? _items[i - _startIndex] : _addFunc(i));
    }
    for (const T& item : _items) {
      if (std::find(window.begin(), window.end(), item) == window.end()) Release(item);
    }
    _items = std::move(window);
    _startIndex = start;
  }

  void Release(const T& item) {
    if (item && _removeFunc) _removeFunc(item);
  }

  int _totalSize;
  int _bufferSize;
  std::function<T(int)> _addFunc;
  std::function<void(T)> _removeFunc;
  std::vector<T> _items;
  int _startIndex = 0;
};
