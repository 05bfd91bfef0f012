/*
 * Checks the two places where SDK work waits: the dispatcher's timed tasks, run by a worker thread
 * or by the caller, and the static queue that the main thread drains. A task becomes due as
 * Advance moves the dispatcher's clock; in Lockstep mode Advance returns after the due tasks have
 * run, while in Free mode a test calls WaitUntilIdle before reading results. SdkTask links the two
 * sides, finishing on the worker and continuing on the main thread.
 */
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/platform/sdk/MainThreadQueue.h"
#include "engine/platform/sdk/SdkDispatcher.h"
#include "engine/platform/sdk/SdkTask.h"

namespace ink {
namespace {

// The main-thread queue is static and outlives each dispatcher, so it is emptied before and after
// a test to keep leftover work from running in the next.
class SdkDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override { MainThreadQueue::Clear(); }
  void TearDown() override { MainThreadQueue::Clear(); }
};

TEST_F(SdkDispatcherTest, TasksRunWhenTheClockReachesThemInDueThenPostedOrder) {
  SdkDispatcher dispatcher(SdkDispatcher::Mode::Lockstep);
  std::vector<int> ran;  // lockstep: read only after Advance returns
  dispatcher.Post(1.0, [&] { ran.push_back(3); });
  dispatcher.Post(0.5, [&] { ran.push_back(1); });
  dispatcher.Post(0.5, [&] {
    ran.push_back(2);
    dispatcher.Post(0.0, [&] { ran.push_back(22); });  // posted from a task, due at once
  });
  dispatcher.Advance(0.4);
  EXPECT_TRUE(ran.empty());
  // The clock reaches 0.4 + 0.1 = 0.5. The task posted from within with no delay is due at 0.5
  // too, so it runs in this same call, after those already waiting.
  dispatcher.Advance(0.1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 22}));
  dispatcher.Advance(0.5);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 22, 3}));
  EXPECT_DOUBLE_EQ(dispatcher.now(), 1.0);
}

TEST_F(SdkDispatcherTest, InFreeModeTasksRunAlongsideTheMainThread) {
  SdkDispatcher dispatcher(SdkDispatcher::Mode::Free);
  std::atomic<int> ran{0};
  std::thread::id worker;
  dispatcher.Post(0.0, [&] {
    worker = std::this_thread::get_id();
    ++ran;
  });
  dispatcher.Post(0.25, [&] { ++ran; });
  dispatcher.WaitUntilIdle();
  // Idle means that nothing due is left: the task at 0.25 is still queued and does not hold up the
  // wait.
  EXPECT_EQ(ran.load(), 1);
  dispatcher.Advance(0.25);
  dispatcher.WaitUntilIdle();
  EXPECT_EQ(ran.load(), 2);
  EXPECT_NE(worker, std::this_thread::get_id());
}

TEST_F(SdkDispatcherTest, AFailingTaskIsLoggedAndTheWorkerGoesOn) {
  SdkDispatcher dispatcher(SdkDispatcher::Mode::Lockstep);
  LogCapture log;
  bool after = false;
  dispatcher.Post(0.0, [] { throw std::runtime_error("listener broke"); });
  // Shows that the exception was caught around the one task and did not end the worker.
  dispatcher.Post(0.0, [&] { after = true; });
  dispatcher.Advance(0.0);
  EXPECT_TRUE(after);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "listener broke"));
}

TEST_F(SdkDispatcherTest, StoppingDropsQueuedTasksAndMainThreadWork) {
  bool ran = false;
  {
    SdkDispatcher dispatcher(SdkDispatcher::Mode::Lockstep);
    dispatcher.Post(1.0, [&] { ran = true; });
    dispatcher.PostToMain([&] { ran = true; });
  }
  // The work posted by the destroyed dispatcher is still in the queue and counts as drained, but
  // it finds its dispatcher gone and does nothing.
  EXPECT_EQ(MainThreadQueue::Drain(), 1);
  EXPECT_FALSE(ran) << "work for a dispatcher that is gone must not run";
}

TEST_F(SdkDispatcherTest, TheMainThreadQueueRunsWhatWasPostedBeforeTheDrainInOrder) {
  std::vector<int> ran;
  MainThreadQueue::Post([&] {
    ran.push_back(1);
    MainThreadQueue::Post([&] { ran.push_back(3); });
  });
  MainThreadQueue::Post([] { throw std::runtime_error("bad work"); });
  MainThreadQueue::Post([&] { ran.push_back(2); });
  LogCapture log;
  // The count of 3 includes the work that threw. The one posted during the drain is left for the
  // next, so work that posts itself again cannot keep a drain going for ever.
  EXPECT_EQ(MainThreadQueue::Drain(), 3);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bad work"));
  MainThreadQueue::Drain();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(SdkDispatcherTest, ATaskFinishedOnTheWorkerContinuesOnTheMainThread) {
  SdkDispatcher dispatcher(SdkDispatcher::Mode::Lockstep);
  auto task = SdkTask<int>::Make();
  std::thread::id continuedOn;
  int seen = 0;
  task->OnDone([&](const SdkTask<int>& t) {
    continuedOn = std::this_thread::get_id();
    // The three outcomes can be told apart: 0 if the continuation has not run, -1 if it ran
    // without a result, 7 if all went well.
    seen = t.result().value_or(-1);
  });
  // The lambda holds its own shared pointer, which keeps the task alive until the worker has
  // finished it.
  dispatcher.Post(0.0, [task] { task->Succeed(7); });
  dispatcher.Advance(0.0);
  // The result is visible as soon as the worker sets it, before the continuation has run.
  EXPECT_TRUE(task->succeeded());
  EXPECT_EQ(seen, 0) << "continuations wait for the main thread";
  MainThreadQueue::Drain();
  EXPECT_EQ(seen, 7);
  EXPECT_EQ(continuedOn, std::this_thread::get_id());
}

// Without threads (the web build) the caller runs the due tasks, in the same order, in either mode.
TEST_F(SdkDispatcherTest, WithoutAWorkerTheCallerRunsTheDueTasksInOrder) {
  for (auto mode : {SdkDispatcher::Mode::Lockstep, SdkDispatcher::Mode::Free}) {
    SCOPED_TRACE(mode == SdkDispatcher::Mode::Lockstep ? "lockstep" : "free");
    SdkDispatcher dispatcher(mode, SdkDispatcher::Threading::Caller);
    LogCapture log;
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    dispatcher.Post(1.0, [&] { ran.push_back(3); });
    dispatcher.Post(0.5, [&] { throw std::runtime_error("listener broke"); });
    dispatcher.Post(0.5, [&] {
      ran.push_back(1);
      threads.push_back(std::this_thread::get_id());
      dispatcher.Post(0.0, [&] { ran.push_back(2); });
    });
    dispatcher.Advance(0.4);
    EXPECT_TRUE(ran.empty());
    dispatcher.Advance(0.1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "listener broke"));
    dispatcher.Post(0.0, [&] { ran.push_back(4); });
    // With no worker to wait for, this call runs what is due itself.
    dispatcher.WaitUntilIdle();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(threads, (std::vector<std::thread::id>{std::this_thread::get_id()}));
    EXPECT_FALSE(dispatcher.isWorkerThread());
    // The clock stands at 0.5, so the task due at 1.0 is the one still waiting.
    EXPECT_EQ(dispatcher.pendingCount(), 1u);
  }
}

}  // namespace
}  // namespace ink
