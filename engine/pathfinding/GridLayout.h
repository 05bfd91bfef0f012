#pragma once

#include <cmath>

#include "engine/math/Vector2.h"

namespace ink {

// Where the nodes of a grid lie. Node (x, y), 0 <= x < width, 0 <= y < depth, has its centre at
// origin + ((x + 0.5), (y + 0.5)) * nodeSize. Internally every grid carries a one-cell blocked
// border, so searches never test for the edge: a "cell" is an index into that padded array and a
// "node index" is the public x + y * width.
struct GridLayout {
  Vector2 origin;  // lower-left corner of node (0, 0), world units
  float nodeSize = 0.25f;
  int width = 0;
  int depth = 0;

  // Cells per padded row.
  int stride() const { return width + 2; }
  // Cells in the padded array, border included.
  int cellCount() const { return (width + 2) * (depth + 2); }
  // Nodes of the grid proper.
  int nodeCount() const { return width * depth; }
  // The cell of node (x, y); x and y may be -1 or width / depth for the border.
  int CellOf(int x, int y) const { return (y + 1) * stride() + x + 1; }
  // The node coordinates of a cell (-1 or width / depth on the border).
  int CellX(int cell) const { return cell % stride() - 1; }
  int CellY(int cell) const { return cell / stride() - 1; }
  // The cell of a node index x + y * width, 0 <= index < nodeCount().
  int CellOfNodeIndex(int index) const { return CellOf(index % width, index / width); }
  // The world centre of node (x, y).
  Vector2 NodePosition(int x, int y) const {
    return {origin.x + (static_cast<float>(x) + 0.5f) * nodeSize, origin.y + (static_cast<float>(y) + 0.5f) * nodeSize};
  }
  // The world centre of a cell's node.
  Vector2 CellPosition(int cell) const { return NodePosition(CellX(cell), CellY(cell)); }
  // The column or row whose node contains the world coordinate, unclamped (callers clamp the
  // coordinate onto the grid first: far-away values do not fit an int).
  int ColumnAt(float worldX) const { return static_cast<int>(std::floor((worldX - origin.x) / nodeSize)); }
  int RowAt(float worldY) const { return static_cast<int>(std::floor((worldY - origin.y) / nodeSize)); }
};

}  // namespace ink
