/*
 * Follows path requests from StartPath to the callback, as seekers see them. A request only joins
 * the scene's queue; a later Step runs the frame in which it is served and its callback receives a
 * pooled Path. The tests therefore ask first, step, and then look at what the callbacks recorded.
 * They cover order and timing, requests dropped on the way, failures and unreachable targets,
 * rescans, and the claims that keep a path from being reused.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/pathfinding/Path.h"
#include "engine/pathfinding/PathRequestQueue.h"
#include "engine/pathfinding/Seeker.h"
#include "tests/engine/pathfinding/PathfindingFixture.h"

namespace ink {
namespace {

class SeekerTest : public test::PathfindingFixture {
 protected:
  Seeker& MakeSeeker(const char* name = "Bee") { return scene().CreateGameObject(name).AddComponent<Seeker>(); }
  PathRequestQueue& queue() { return PathRequestQueue::Of(scene()); }

  // Requests a path and runs frames until it arrives; the copy outlives the pooled path.
  struct Result {
    // Stays false if no callback came, which tells a lost request from a path that arrived with an
    // error.
    bool called = false;
    bool error = false;
    std::string message;
    std::vector<Vector3> waypoints;
  };
  Result PathFor(Seeker& seeker, Vector2 start, Vector2 end) {
    Result r;
    // The callback writes to the local r, so it has to run within the Step below, before this
    // function returns.
    EXPECT_TRUE(seeker.StartPath(start, end, [&](Path& p) {
      r = {true, p.error, p.errorMessage, p.vectorPath};
    }));
    Step();
    return r;
  }
};

TEST_F(SeekerTest, RequestsAreServedNextFrameInTheOrderMade) {
  MakeGraph(40, 40).Scan();
  Seeker& a = MakeSeeker("A");
  Seeker& b = MakeSeeker("B");
  Seeker& c = MakeSeeker("C");
  std::vector<std::string> order;
  // order is captured by reference to collect all names, but who by value, because that parameter
  // is gone by the time the callback runs.
  auto note = [&](const char* who) { return [&order, who](Path&) { order.push_back(who); }; };
  // The requests go B, C, A while the seekers were created A, B, C, so serving by age of the
  // seeker would fail the check.
  ASSERT_TRUE(b.StartPath({-3, 0}, {3, 0}, note("B")));
  ASSERT_TRUE(c.StartPath({-3, 1}, {3, 1}, note("C")));
  ASSERT_TRUE(a.StartPath({-3, 2}, {3, 2}, note("A")));
  EXPECT_FALSE(a.IsDone());
  EXPECT_TRUE(order.empty()) << "never at once";
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_TRUE(a.IsDone() && b.IsDone() && c.IsDone());
}

// Asks for a path from its Update, as a bee does when it reaches its last waypoint.
struct Asker : Behaviour {
  Seeker* seeker = nullptr;
  int askedAt = -1, answeredAt = -1;
  void Update() override {
    // Asks only once; a second request would replace the first and blur the frame numbers.
    if (askedAt >= 0) return;
    askedAt = Time::frameCount();
    seeker->StartPath({-3, 0}, {3, 0}, [this](Path&) { answeredAt = Time::frameCount(); });
  }
};

TEST_F(SeekerTest, ARequestMadeDuringAFrameWaitsForTheNextFrame) {
  MakeGraph(40, 40).Scan();
  Seeker& seeker = MakeSeeker();
  auto& asker = seeker.gameObject().AddComponent<Asker>();
  asker.seeker = &seeker;
  Step(3);
  ASSERT_GE(asker.askedAt, 0);
  EXPECT_EQ(asker.answeredAt, asker.askedAt + 1);
}

TEST_F(SeekerTest, CancelledReplacedAndOrphanedRequestsNeverCallBack) {
  MakeGraph(40, 40).Scan();
  Seeker& cancelled = MakeSeeker();
  Seeker& replaced = MakeSeeker();
  Seeker& destroyed = MakeSeeker();
  Seeker& deactivated = MakeSeeker();
  std::vector<std::string> calls;
  auto note = [&](const char* who) { return [&calls, who](Path&) { calls.push_back(who); }; };
  cancelled.StartPath({0, 0}, {1, 1}, note("cancelled"));
  replaced.StartPath({0, 0}, {1, 1}, note("replaced first"));
  // A seeker holds one request at a time, so this one displaces the request made just before.
  replaced.StartPath({0, 0}, {2, 2}, note("replaced second"));
  destroyed.StartPath({0, 0}, {1, 1}, note("destroyed"));
  deactivated.StartPath({0, 0}, {1, 1}, note("deactivated"));
  cancelled.CancelCurrentPathRequest();
  EXPECT_TRUE(cancelled.IsDone());
  scene().Destroy(destroyed.gameObject());
  deactivated.gameObject().SetActive(false);
  // The second frame gives a late callback the chance to show itself.
  Step(2);
  EXPECT_EQ(calls, std::vector<std::string>{"replaced second"});
}

TEST_F(SeekerTest, ACallbackCanCancelALaterRequestOfTheSameFrame) {
  MakeGraph(40, 40).Scan();
  Seeker& first = MakeSeeker();
  Seeker& second = MakeSeeker();
  bool secondCalled = false;
  // Requests are served in the order made, so this callback runs while the second request is still
  // waiting in the same frame.
  first.StartPath({0, 0}, {1, 1}, [&](Path&) { second.CancelCurrentPathRequest(); });
  second.StartPath({0, 0}, {1, 1}, [&](Path&) { secondCalled = true; });
  Step();
  EXPECT_FALSE(secondCalled);
}

TEST_F(SeekerTest, AStartWithNothingWalkableNearFailsWithAnErrorPath) {
  GridGraph& graph = MakeGraph(40, 40);
  // The box covers -4 to 4 on both axes of a grid reaching from -5 to 5. The target at 4.8 lies on
  // the free rim, so it is the start that fails.
  obstacles.Box({0, 0}, {8, 8});
  graph.Scan();
  Seeker& seeker = MakeSeeker();
  Result r = PathFor(seeker, {0, 0}, {4.8f, 4.8f});
  ASSERT_TRUE(r.called);
  EXPECT_TRUE(r.error);
  EXPECT_NE(r.message.find("no walkable node"), std::string::npos) << r.message;
  EXPECT_TRUE(r.waypoints.empty());
}

TEST_F(SeekerTest, ATargetEnclosedByABandGetsAPathToItsNearestReachableNode) {
  GridGraph& graph = MakeGraph(40, 40);  // clearance 0.25
  std::vector<Vector2> ring;
  // 24 points stand 15 degrees apart on a circle of radius 1.5 around (2, 1); the closed flag
  // joins the last to the first, leaving no gap.
  for (int k = 0; k < 24; ++k) {
    float a = 6.2831853f * static_cast<float>(k) / 24.0f;
    ring.push_back(Vector2(2.0f + 1.5f * std::cos(a), 1.0f + 1.5f * std::sin(a)));
  }
  obstacles.Polyline(ring, 0.3f, true);
  graph.Scan();
  const Vector2 target(2.0f, 1.0f), start(-4.0f, -3.0f);
  // Makes sure the band really separates the two ends, since otherwise an ordinary path would
  // satisfy the rest.
  ASSERT_FALSE(graph.IsPathPossible(graph.GetNearest(start), graph.GetNearest(target)));

  Result r = PathFor(MakeSeeker(), start, target);
  ASSERT_TRUE(r.called);
  ASSERT_FALSE(r.error) << r.message;
  ASSERT_FALSE(r.waypoints.empty());
  float endFromTarget = Vector2::Distance(r.waypoints.back(), target);
  // Outside the band (radius 1.5, half thickness 0.15, clearance 0.25), and no more than about a
  // node past it.
  EXPECT_GT(endFromTarget, 1.5f + 0.15f + 0.25f);
  // The band and clearance end 1.9 from the target, so the limit is 2.2, a little more than one
  // node of 0.25 farther out.
  EXPECT_LT(endFromTarget, 1.5f + 0.15f + 0.25f + 0.3f);
  EXPECT_TRUE(graph.IsPathPossible(graph.GetNearest(start), graph.GetNearest(r.waypoints.back())));
}

TEST_F(SeekerTest, RescanningAfterAnObstacleMovesChangesTheRoute) {
  GridGraph& graph = MakeGraph(40, 40);
  // A wall across the middle with one gap, first on the left.
  int left = obstacles.Box({-3.0f, 0.0f}, {4.0f, 0.4f});
  obstacles.Box({3.5f, 0.0f}, {3.0f, 0.4f});
  graph.Scan();
  Seeker& seeker = MakeSeeker();
  auto minX = [](const std::vector<Vector3>& w) {
    // Starts beyond any coordinate on the grid, so the first waypoint replaces it.
    float m = 1e9f;
    for (Vector3 p : w) m = std::min(m, p.x);
    return m;
  };
  auto maxX = [](const std::vector<Vector3>& w) {
    float m = -1e9f;
    for (Vector3 p : w) m = std::max(m, p.x);
    return m;
  };
  Result before = PathFor(seeker, {0, -4}, {0, 4});
  ASSERT_FALSE(before.error);
  // The start and end are both at x = 0, which already lies within this gap, so the route has no
  // need to stray far to either side.
  EXPECT_GT(minX(before.waypoints), -1.0f - 0.5f);  // through the gap at x from -1 to 2
  EXPECT_LT(maxX(before.waypoints), 2.0f);

  // The moved wall spans -3.5 to 0.5 and also frees some ground at the far left, but from x = 0
  // the right gap is the shorter way.
  obstacles.Move(left, {1.5f, 0.0f});  // the left wall now reaches x = 0.5: the gap is from 0.5 to 2
  // Searches use the cells of the last scan, so the moved wall is not noticed yet.
  Result stale = PathFor(seeker, {0, -4}, {0, 4});
  EXPECT_EQ(stale.waypoints, before.waypoints) << "no change until the graph is rescanned";
  graph.Scan();
  Result after = PathFor(seeker, {0, -4}, {0, 4});
  ASSERT_FALSE(after.error);
  EXPECT_NE(after.waypoints, before.waypoints);
  // Passing x = 0.5 shows that the route now goes round the right end of the moved wall.
  EXPECT_GT(maxX(after.waypoints), 0.5f);
}

TEST_F(SeekerTest, PathsAreClaimedWhileHeldAndReusedOnceReleased) {
  MakeGraph(40, 40).Scan();
  Seeker& seeker = MakeSeeker();
  Path* kept = nullptr;
  seeker.StartPath({-3, -3}, {3, 3}, [&](Path& p) {
    // The path is kept by pointer beyond the callback, which is allowed only because of the claim
    // on the next line.
    kept = &p;
    // The address of kept serves as the claimant's token, and Release has to be given the same
    // one.
    p.Claim(&kept);
  });
  Step();
  ASSERT_NE(kept, nullptr);
  // A copy to compare with later, in case another search writes into the claimed path.
  std::vector<Vector3> keptWaypoints = kept->vectorPath;
  // Twenty requests are far more than the pool may hold, so unclaimed paths have to go round
  // again.
  for (int i = 0; i < 20; ++i) {
    seeker.StartPath({-2, 3}, {3, -1}, [&](Path& p) { EXPECT_NE(&p, kept) << "a claimed path is never handed out"; });
    Step();
  }
  EXPECT_EQ(kept->vectorPath, keptWaypoints);
  int poolSize = queue().pathPoolSize();
  EXPECT_LE(poolSize, 3) << "the seeker's latest path and the claimed one, plus the one being served";

  LogCapture log;
  kept->Release(&kept);
  // The claim is already gone, so this call must only warn; the count of one also shows that the
  // first release was silent.
  kept->Release(&kept);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "a second release is a mistake worth a warning";
  bool reused = false;
  // The pool has at most three paths, so three rounds give the released one its turn.
  for (int i = 0; i < 3; ++i) {
    seeker.StartPath({-2, 3}, {3, -1}, [&](Path& p) { reused = reused || &p == kept; });
    Step();
  }
  EXPECT_TRUE(reused);
  // Serving from the released path means no new one had to be made.
  EXPECT_EQ(queue().pathPoolSize(), poolSize);
}

TEST_F(SeekerTest, RequestsAreRefusedWithoutAScannedGraphOrWhileInactive) {
  LogCapture log;
  Seeker& seeker = MakeSeeker();
  EXPECT_FALSE(seeker.StartPath({0, 0}, {1, 1}, [](Path&) {}));
  GridGraph& graph = MakeGraph(20, 20);
  EXPECT_FALSE(seeker.StartPath({0, 0}, {1, 1}, [](Path&) {})) << "not scanned yet";
  graph.Scan();
  // A NaN coordinate names no place on the grid and is refused at once instead of being queued.
  EXPECT_FALSE(seeker.StartPath({std::nanf(""), 0}, {1, 1}, [](Path&) {}));
  seeker.gameObject().SetActive(false);
  EXPECT_FALSE(seeker.StartPath({0, 0}, {1, 1}, [](Path&) {}));
  // One warning for each refusal: no graph, graph not scanned, NaN start, inactive seeker.
  EXPECT_EQ(log.Count(LogLevel::Warning), 4);
  seeker.gameObject().SetActive(true);
  // Earlier refusals leave nothing behind that would block a valid request.
  EXPECT_TRUE(seeker.StartPath({0, 0}, {1, 1}, [](Path&) {}));
}

TEST_F(SeekerTest, SameSceneAndRequestsGiveTheSamePaths) {
  auto run = [&] {
    std::vector<std::vector<Vector3>> out;
    GridGraph& graph = MakeGraph(40, 40);
    // The list belongs to the fixture and outlives a run, so without this the second run would
    // scan every shape twice.
    obstacles.items.clear();
    obstacles.Box({0.5f, 0.3f}, {3.0f, 0.4f});
    obstacles.Circle({-2.0f, 2.0f}, 0.8f);
    obstacles.Polyline({{-3, -2}, {-1, -2.5f}, {1, -1.5f}}, 0.2f);
    graph.Scan();
    std::vector<Seeker*> seekers = {&MakeSeeker(), &MakeSeeker(), &MakeSeeker()};
    for (int round = 0; round < 3; ++round) {
      for (size_t i = 0; i < seekers.size(); ++i) {
        // Numbers the requests 0 to 8, so each has its own ends: request 8 goes from x = -1.6 to x
        // = 0.
        float f = static_cast<float>(round * 3 + static_cast<int>(i));
        seekers[i]->StartPath({-4.0f + 0.3f * f, -4.0f}, {4.0f - 0.5f * f, 4.0f},
                              [&out](Path& p) { out.push_back(p.vectorPath); });
      }
      Step();
    }
    // The graph and seekers are removed, and a frame run, so the next run starts without them.
    scene().Destroy(graph.gameObject());
    for (Seeker* s : seekers) scene().Destroy(s->gameObject());
    Step();
    return out;
  };
  auto first = run();
  // Three rounds of three seekers; a lost callback would show here rather than as two equally
  // short lists.
  ASSERT_EQ(first.size(), 9u);
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace ink
