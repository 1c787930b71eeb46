#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

/// Looks along its object's +z. A screen or viewport point's z is its depth in front of the camera;
/// the viewport runs from 0 to 1, from the bottom left.
class Camera : public Component {
 public:
  struct Ray {
    Vec3 origin;
    Vec3 direction;
  };

  /// The camera that draws the screen: of the enabled ones marked "main", the first. May be null.
  static Camera* Main();

  bool Orthographic() const { return _orthographic; }
  /// Half the height of the view.
  float OrthographicSize() const { return _size; }
  void SetOrthographicSize(float size) { _size = size; }
  /// Vertical, in degrees.
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  /// The screen's width over its height.
  float Aspect() const;

  LayerMask CullingMask() const { return _cullingMask; }
  void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
  Color ClearColor() const { return _clearColor; }
  void SetClearColor(Color color) { _clearColor = color; }

  Mat4 Projection() const { return ProjectionFor(Aspect()); }
  /// Holds, whatever the size and the screen, until `ResetProjection`.
  void SetProjection(const Mat4& projection) { _customProjection = projection; }
  void ResetProjection() { _customProjection.reset(); }
  /// For a mirroring projection, which would otherwise show meshes inside out.
  bool InvertCulling() const { return _invertCulling; }
  void SetInvertCulling(bool invert) { _invertCulling = invert; }

  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;

  View ViewFor(float aspect) const;

 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Mat4 ProjectionFor(float aspect) const;
  Mat4 WorldToCamera() const;

  bool _main = true;
  bool _orthographic = true;
  float _size = 5;
  float _fieldOfView = 60;
  float _near = 0.3f;
  float _far = 1000;
  Color _clearColor{0, 0, 0, 1};
  /// The layers that the culling mask starts with; all if there are none.
  std::vector<std::string> _layers;
  LayerMask _cullingMask = Layers::kAll;
  std::optional<Mat4> _customProjection;
  bool _invertCulling = false;
};
