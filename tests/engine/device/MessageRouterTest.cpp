/*
 * Tests the two queues that carry work between SDK threads and the main loop. MessageRouter
 * accepts messages and tasks, also from other threads, and delivers them to named receivers when
 * the World steps. DeviceWorker runs its tasks on its own thread or, in manual mode, when the test
 * pumps it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "DeviceTestSupport.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceWorker.h"
#include "engine/device/MessageRouter.h"

namespace wh::test {
namespace {

class RouterTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(1.0 / 60);
    }
    std::vector<ReceivedMessage> Received;
    World world;
    // Declared after the World it is built on, so it is also destroyed before it.
    MessageRouter router{world};
};

TEST_F(RouterTest, DeliversByReceiverNameInArrivalOrderOnTheNextFrame) {
    world.CreateObject("Purchaser").AddComponent<MessageRecorder>()->Into = &Received;
    router.Send("Purchaser", "onSetupSuccess", "ok");
    router.Send("Purchaser", "onQuerySuccess", "a;inapp;$1;A");
    EXPECT_EQ(router.Pending(), 2u);
    Frames(1);
    ASSERT_EQ(Received.size(), 2u);
    EXPECT_EQ(Received[0].Method, "onSetupSuccess");
    EXPECT_EQ(Received[1].Text, "a;inapp;$1;A");
    EXPECT_EQ(Received[0].Frame, 1);
}

TEST_F(RouterTest, WhatAHandlerSendsWaitsForTheFollowingFrame) {
    world.CreateObject("Purchaser").AddComponent<MessageRecorder>()->Into = &Received;
    int ran = 0;
    // The task runs in frame 1, and what it sends from there arrives in frame 2. Work queued
    // during delivery therefore cannot keep a single frame going for ever.
    router.Post([&] {
        ++ran;
        router.Send("Purchaser", "onConsumeSuccess", "gold1");
    });
    Frames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Received.empty());
    Frames(1);
    ASSERT_EQ(Received.size(), 1u);
    EXPECT_EQ(Received[0].Frame, 2);
}

TEST_F(RouterTest, AMissingReceiverIsLoggedAndTheMessageMarkedUnanswered) {
    LogCapture log(LogLevel::Error);
    router.Send("Nobody", "onSetupSuccess", "");
    Frames(1);
    ASSERT_EQ(router.Delivered().size(), 1u);
    // The message still counts as delivered when no object has that name, and Answered is what
    // tells the two cases apart.
    EXPECT_FALSE(router.Delivered()[0].Answered);
    EXPECT_TRUE(log.Contains("Nobody"));
}

TEST_F(RouterTest, SendsFromAnotherThreadArriveOnTheMainLoop) {
    world.CreateObject("Purchaser").AddComponent<MessageRecorder>()->Into = &Received;
    Frames(1);
    std::thread other([&] { router.Send("Purchaser", "onVerifyFinish", "x"); });
    other.join();
    Frames(1);
    ASSERT_EQ(Received.size(), 1u);
    // Frame 1 had passed before the send, so delivery falls in frame 2, on the next step of the
    // loop.
    EXPECT_EQ(Received[0].Frame, 2);
}

TEST(DeviceWorker, ManualModeRunsOnlyWhenPumpedInQueueOrder) {
    DeviceWorker worker("test", DeviceThreadMode::Manual);
    std::vector<int> order;
    worker.Queue([&] {
        order.push_back(1);
        worker.Queue([&] { order.push_back(3); });
    });
    worker.Queue([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    // The count includes the task queued while pumping: Pump goes on until the queue is empty, and
    // the nested task runs last.
    EXPECT_EQ(worker.Pump(), 3u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(DeviceWorker, ThreadedModeRunsOffTheCallerAndFlushWaits) {
    DeviceWorker worker("test", DeviceThreadMode::Threaded);
    std::thread::id ranOn;
    bool inside = false;
    worker.Queue(
        [&] {
            ranOn = std::this_thread::get_id();
            inside = worker.OnWorkerThread();
        },
        5);
    // Both locals are written on the worker thread, so they may be read only after this returns.
    worker.Flush();
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(inside);
    EXPECT_FALSE(worker.OnWorkerThread());
}

TEST(DeviceWorker, AStoppedWorkerRefusesWorkAndAFailingTaskDoesNotStopIt) {
    DeviceWorker worker("test", DeviceThreadMode::Threaded);
    LogCapture log(LogLevel::Warning);
    int after = 0;
    // The exception is caught and logged on the worker, and the next task must still run.
    worker.Queue([] { throw std::runtime_error("boom"); });
    worker.Queue([&] { ++after; });
    worker.Flush();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
    worker.Stop();
    // After Stop, Queue reports the refusal by returning false.
    EXPECT_FALSE(worker.Queue([] {}));
}

} // namespace
} // namespace wh::test
