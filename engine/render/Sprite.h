#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace ink {

class Tessellator;

// One shape of a vector sprite, in sprite units (world units at scale 1, origin at the bottom
// left of the sprite's box, y up). A clear fill or a width of 0 leaves that part out.
struct SpriteShape {
  enum class Kind { Polygon, Line, Circle, Ellipse, Rect };
  Kind kind = Kind::Polygon;
  std::vector<Vector2> points;      // Polygon (closed) and Line (open)
  std::vector<uint32_t> triangles;  // Polygon: its triangulation, made when loaded
  Vector2 centre;                   // Circle and Ellipse
  Vector2 radii;                    // Circle (both equal) and Ellipse
  Rect rect;                        // Rect
  float cornerRadius = 0.0f;        // Rect
  Color fill = Color::clear();
  Color stroke = Color::clear();
  float strokeWidth = 0.0f;         // sprite units
};

// A named picture made of vector shapes, drawn sharp at any size: native size in world units and
// a pivot (fractions of the size; (0.5, 0.5) is the centre) that sits on the object's position.
struct Sprite {
  std::string name;
  Vector2 size{1.0f, 1.0f};
  Vector2 pivot{0.5f, 0.5f};
  std::vector<SpriteShape> shapes;

  // Draws the shapes, multiplied by `tint`, through `toScreen`: the map from pivot-centred sprite
  // units to target pixels. Outline widths scale with the map. The triangles of the last few
  // sizes drawn are kept, so a sprite that only moves and turns is not tessellated again.
  void Draw(Tessellator& tessellator, const Affine2D& toScreen, Color tint) const;

 private:
  struct Mesh;
  // Kept triangles belong to one sprite's shapes: a copy starts without them. Defined where Mesh
  // is complete.
  struct KeptMeshes {
    std::vector<std::unique_ptr<Mesh>> list;
    KeptMeshes();
    KeptMeshes(const KeptMeshes&);
    KeptMeshes& operator=(const KeptMeshes&);
    KeptMeshes(KeptMeshes&&) noexcept;
    KeptMeshes& operator=(KeptMeshes&&) noexcept;
    ~KeptMeshes();
  };

  // Draw without the kept triangles.
  void Tessellate(Tessellator& tessellator, const Affine2D& toScreen, Color tint) const;

  mutable KeptMeshes meshes_;
};

}  // namespace ink
