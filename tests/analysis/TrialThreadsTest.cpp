#include "analysis/TrialThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{

struct Range {
    std::size_t Begin = 0, End = 0;
    bool Ran = false;
};

// The ranges the parts were given, each recorded by the part itself.
std::vector<Range> RunRecording(std::size_t count, std::size_t parts)
{
    std::vector<Range> ranges(parts);
    analysis::RunTrialParts(count, parts,
                            [&](std::size_t part, std::size_t begin, std::size_t end) {
                                ranges[part] = {begin, end, true};
                            });
    return ranges;
}

TEST(TrialThreads, PartsCoverEveryItemOnceInOrder)
{
    struct Case {
        std::size_t Count, Parts;
    };
    for (const Case c : {Case{1000, 4}, Case{7, 3}, Case{0, 2}, Case{5, 1}, Case{1001, 8}}) {
        SCOPED_TRACE(testing::Message() << c.Count << " items in " << c.Parts << " parts");
        const std::vector<Range> ranges = RunRecording(c.Count, c.Parts);
        std::size_t next = 0;
        for (const Range &r : ranges) {
            EXPECT_TRUE(r.Ran);
            EXPECT_EQ(r.Begin, next);
            EXPECT_LE(r.Begin, r.End);
            next = r.End;
        }
        EXPECT_EQ(next, c.Count);
    }
}

TEST(TrialThreads, PartCountFollowsTheItemsAndStaysWithinTheMachine)
{
    EXPECT_EQ(analysis::TrialParts(0), 1u);
    EXPECT_EQ(analysis::TrialParts(10), 1u);
    const std::size_t many = analysis::TrialParts(100000);
    EXPECT_LE(many, 16u);
    EXPECT_LE(analysis::TrialParts(1000), many);
    // A span's thousand trial cuts are shared out wherever there is a
    // second core to take some.
    if (std::thread::hardware_concurrency() > 1)
        EXPECT_GT(analysis::TrialParts(1000), 1u);
}

TEST(TrialThreads, AThrowingPartReachesTheCallerAndTheThreadsServeTheNextCall)
{
    std::mutex mutex;
    std::vector<std::size_t> finished;
    EXPECT_THROW(analysis::RunTrialParts(400, 4,
                                         [&](std::size_t part, std::size_t, std::size_t) {
                                             if (part == 2)
                                                 throw std::runtime_error("trial failed");
                                             std::lock_guard<std::mutex> lock(mutex);
                                             finished.push_back(part);
                                         }),
                 std::runtime_error);
    // Every other part still ran to its end before the call returned.
    EXPECT_EQ(finished.size(), 3u);

    const std::vector<Range> ranges = RunRecording(400, 4);
    for (const Range &r : ranges)
        EXPECT_TRUE(r.Ran);
}

TEST(TrialThreads, CallersOnSeveralThreadsEachGetTheirOwnItems)
{
    // Analyses may run at once (tests, a batch beside the window); a caller
    // that finds the threads busy works its parts alone.
    constexpr int Callers = 4;
    std::vector<std::vector<int>> seen(Callers, std::vector<int>(2000, 0));
    std::vector<std::thread> threads;
    for (int c = 0; c < Callers; ++c)
        threads.emplace_back([&seen, c] {
            for (int round = 0; round < 20; ++round)
                analysis::RunTrialParts(2000, 4,
                                        [&](std::size_t, std::size_t begin, std::size_t end) {
                                            for (std::size_t x = begin; x < end; ++x)
                                                ++seen[static_cast<std::size_t>(c)][x];
                                        });
        });
    for (std::thread &t : threads)
        t.join();
    for (const std::vector<int> &counts : seen)
        for (int n : counts)
            ASSERT_EQ(n, 20);
}

TEST(BackgroundJob, RunsBesideTheCallerAndHandsBackItsFailure)
{
    auto failing = analysis::RunInBackground([] { throw std::runtime_error("search failed"); });
    EXPECT_THROW(failing->Wait(), std::runtime_error);
    // The thread serves the next job.
    bool done = false;
    auto next = analysis::RunInBackground([&done] { done = true; });
    next->Wait();
    EXPECT_TRUE(done);

    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "one core: every job runs on its caller";
    // The first job holds the background thread until released; a second
    // job asked for meanwhile runs at once on the asking thread.
    std::atomic<bool> release{false};
    std::atomic<int> ran{0};
    auto first = analysis::RunInBackground([&] {
        while (!release.load())
            std::this_thread::yield();
        ran += 1;
    });
    std::thread::id secondThread;
    auto second = analysis::RunInBackground([&] {
        secondThread = std::this_thread::get_id();
        ran += 10;
    });
    EXPECT_EQ(secondThread, std::this_thread::get_id());
    EXPECT_EQ(ran.load(), 10);
    release = true;
    first->Wait();
    second->Wait();
    EXPECT_EQ(ran.load(), 11);
}

} // namespace
