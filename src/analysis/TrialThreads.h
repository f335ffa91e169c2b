#pragma once
// Threads kept for the whole run to share out independent trials: the
// vertical bending search evaluates about a thousand trial cuts per span,
// each on its own, and that search is about half of an analysis on one core.
//
// The caller splits [0, count) into contiguous parts, which the threads and
// the caller take one at a time, and merges what the parts found in part
// order, so the outcome is the one a single thread walking the items in
// order would find, whatever the number of threads or their timing.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace analysis
{

// How many parts to split `count` items into: enough for the threads to
// share them (at most 16), fewer when the parts would be too small to pay
// for handing them out; 1 on a single core or for a few items.
std::size_t TrialParts(std::size_t count);

// Calls part(index, begin, end) once for each of the `parts` contiguous
// ranges of [0, count), on the calling thread and the kept threads, and
// returns when every part has returned. Part `index`
// covers [count·index/parts, count·(index + 1)/parts). When another caller
// is using the threads, the parts run one after another on this thread.
// The first exception a part throws is thrown again here once all parts
// are done.
void RunTrialParts(std::size_t count, std::size_t parts,
                   const std::function<void(std::size_t, std::size_t, std::size_t)> &part);

// A job running on a kept thread of its own beside the caller.
class BackgroundJob
{
  public:
    BackgroundJob() = default;
    ~BackgroundJob(); // waits for the job
    BackgroundJob(const BackgroundJob &) = delete;
    BackgroundJob &operator=(const BackgroundJob &) = delete;

    // Returns when the job has ended; the first call throws what the job
    // threw.
    void Wait();

  private:
    friend class BackgroundThread;
    friend std::unique_ptr<BackgroundJob> RunInBackground(std::function<void()> job);
    void Finish(std::exception_ptr error);
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    bool waited_ = false;
    std::exception_ptr error_;
};

// Starts `job` on the kept background thread and returns at once. On a
// single core, or when that thread is busy with another caller's job, the
// job runs here before this returns (the handle is then already done).
std::unique_ptr<BackgroundJob> RunInBackground(std::function<void()> job);

} // namespace analysis
