#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <boost/graph/astar_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/property_map/property_map.hpp>

#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathfindingTuning.h"

namespace ink::bench {

// The same grid as a Boost graph, searched with boost::astar_search: the same cells as vertices,
// the same moves (8 neighbours, no corner cutting), the same integer costs and octile heuristic.
// Built on Boost's compressed sparse row graph, its fastest static graph; the property maps are
// reused between queries.
class BoostGridAstar {
 public:
  struct Weight {
    uint32_t w;
  };
  using Graph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, Weight>;
  using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

  explicit BoostGridAstar(const GridGraph& grid) : stride_(grid.layout().stride()) {
    auto w = grid.walkableCells();
    std::vector<std::pair<Vertex, Vertex>> edges;
    std::vector<Weight> weights;
    const int s = stride_;
    const int offsets[8] = {1, -1, s, -s, s + 1, s - 1, -s + 1, -s - 1};
    for (int c = 0; c < static_cast<int>(w.size()); ++c) {
      if (!w[c]) continue;
      for (int off : offsets) {
        int n = c + off;
        int dx = n % s - c % s, dy = n / s - c / s;
        bool diagonal = dx != 0 && dy != 0;
        if (!w[n] || (diagonal && (!w[c + dx] || !w[c + dy * s]))) continue;
        edges.emplace_back(static_cast<Vertex>(c), static_cast<Vertex>(n));
        weights.push_back({diagonal ? PathfindingTuning::DIAGONAL_COST : PathfindingTuning::STRAIGHT_COST});
      }
    }
    graph_ = Graph(boost::edges_are_sorted, edges.begin(), edges.end(), weights.begin(), w.size());
    pred_.resize(w.size());
    dist_.resize(w.size());
    rank_.resize(w.size());
    color_.resize(w.size());
  }

  // The cell chain from start to goal (both included); empty when unreachable.
  void Search(int start, int goal, std::vector<int32_t>& cells) {
    cells.clear();
    expanded_ = 0;
    try {
      boost::astar_search(
          graph_, static_cast<Vertex>(start), Heuristic(goal, stride_),
          boost::weight_map(boost::get(&Weight::w, graph_))
              .predecessor_map(pred_.data())
              .distance_map(dist_.data())
              .rank_map(rank_.data())
              .color_map(color_.data())
              .visitor(GoalVisitor(static_cast<Vertex>(goal), expanded_)));
      return;  // the goal was never reached
    } catch (const FoundGoal&) {
    }
    for (Vertex v = static_cast<Vertex>(goal);; v = pred_[v]) {
      cells.push_back(static_cast<int32_t>(v));
      if (v == static_cast<Vertex>(start)) break;
    }
    std::reverse(cells.begin(), cells.end());
  }
  int lastExpanded() const { return expanded_; }

 private:
  struct FoundGoal {};
  class Heuristic : public boost::astar_heuristic<Graph, uint32_t> {
   public:
    Heuristic(int goal, int stride) : gx_(goal % stride), gy_(goal / stride), stride_(stride) {}
    uint32_t operator()(Vertex v) const {
      uint32_t dx = static_cast<uint32_t>(std::abs(static_cast<int>(v) % stride_ - gx_));
      uint32_t dy = static_cast<uint32_t>(std::abs(static_cast<int>(v) / stride_ - gy_));
      uint32_t lo = dx < dy ? dx : dy, hi = dx < dy ? dy : dx;
      return PathfindingTuning::STRAIGHT_COST * (hi - lo) + PathfindingTuning::DIAGONAL_COST * lo;
    }

   private:
    int gx_, gy_, stride_;
  };
  // Boost's documented way to stop the search at the goal: throw from the visitor.
  class GoalVisitor : public boost::default_astar_visitor {
   public:
    GoalVisitor(Vertex goal, int& expanded) : goal_(goal), expanded_(&expanded) {}
    void examine_vertex(Vertex v, const Graph&) {
      ++*expanded_;
      if (v == goal_) throw FoundGoal{};
    }

   private:
    Vertex goal_;
    int* expanded_;
  };

  int stride_;
  Graph graph_;
  std::vector<Vertex> pred_;
  std::vector<uint32_t> dist_;
  std::vector<uint32_t> rank_;
  std::vector<boost::default_color_type> color_;
  int expanded_ = 0;
};

}  // namespace ink::bench
