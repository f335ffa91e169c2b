#include "analysis/TrialThreads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>

namespace analysis
{

namespace
{

// Threads besides the caller (fewer on a smaller machine).
constexpr std::size_t MaxHelpers = 3;
// Chunks are handed out one at a time, so a thread the system wakes late
// takes fewer of them and never holds the caller up by more than the chunk
// it is working on; the caller alone works them all if no thread wakes.
constexpr std::size_t MaxTrialParts = 16;
// A trial cut takes about a third of a microsecond: below this many per
// chunk, handing chunks out costs more than it saves.
constexpr std::size_t MinItemsPerPart = 64;

using PartFunction = std::function<void(std::size_t, std::size_t, std::size_t)>;

std::size_t BeginOf(std::size_t count, std::size_t parts, std::size_t index)
{
    return count * index / parts;
}

class TrialPool
{
  public:
    explicit TrialPool(std::size_t helpers)
    {
        for (std::size_t i = 0; i < helpers; ++i)
            std::thread([this] { Work(); }).detach();
    }

    void Run(std::size_t count, std::size_t parts, const PartFunction &part)
    {
        std::unique_lock<std::mutex> caller(callers_, std::try_to_lock);
        if (!caller.owns_lock()) {
            for (std::size_t p = 0; p < parts; ++p)
                part(p, BeginOf(count, parts, p), BeginOf(count, parts, p + 1));
            return;
        }
        const Job job{&part, count, parts};
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job_ = job;
            next_.store(0);
            doneParts_ = 0;
            error_ = nullptr;
            ++generation_;
        }
        wake_.notify_all();
        Take(job);
        std::unique_lock<std::mutex> lock(mutex_);
        finished_.wait(lock, [&] { return doneParts_ == parts; });
        // Closed: a thread waking from now on finds nothing to take, and the
        // job's counter is not reset while a thread may still read it.
        job_ = {};
        finished_.wait(lock, [this] { return active_ == 0; });
        const std::exception_ptr error = error_;
        lock.unlock();
        if (error)
            std::rethrow_exception(error);
    }

  private:
    struct Job {
        const PartFunction *Part = nullptr;
        std::size_t Count = 0, Parts = 0;
    };

    // Works chunks of the job until none is left.
    void Take(const Job &job)
    {
        for (;;) {
            const std::size_t index = next_.fetch_add(1);
            if (index >= job.Parts)
                return;
            std::exception_ptr error;
            try {
                (*job.Part)(index, BeginOf(job.Count, job.Parts, index),
                            BeginOf(job.Count, job.Parts, index + 1));
            } catch (...) {
                error = std::current_exception();
            }
            std::lock_guard<std::mutex> lock(mutex_);
            if (error && !error_)
                error_ = error;
            if (++doneParts_ == job.Parts)
                finished_.notify_all();
        }
    }

    void Work()
    {
        std::uint64_t seen = 0;
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return generation_ != seen; });
                seen = generation_;
                if (job_.Part == nullptr)
                    continue;
                job = job_;
                ++active_;
            }
            Take(job);
            std::lock_guard<std::mutex> lock(mutex_);
            if (--active_ == 0)
                finished_.notify_all();
        }
    }

    std::mutex callers_; // one job at a time
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::uint64_t generation_ = 0;
    Job job_;
    std::atomic<std::size_t> next_{0};
    std::size_t doneParts_ = 0;
    std::size_t active_ = 0; // threads inside the current job
    std::exception_ptr error_;
};

std::size_t Helpers()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return std::min<std::size_t>(cores > 1 ? cores - 1 : 0, MaxHelpers);
}

TrialPool &Pool()
{
    // Never destroyed: its threads sleep until the process ends, and a pool
    // torn down among the statics at exit could still be waited on.
    static TrialPool *pool = new TrialPool(Helpers());
    return *pool;
}

} // namespace

// One kept thread for jobs that run beside their caller.
class BackgroundThread
{
  public:
    BackgroundThread()
    {
        std::thread([this] { Work(); }).detach();
    }

    // False when the thread is busy with another job.
    bool Give(std::function<void()> &job, BackgroundJob &handle)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (handle_ != nullptr)
                return false;
            job_ = std::move(job);
            handle_ = &handle;
        }
        wake_.notify_one();
        return true;
    }

  private:
    void Work()
    {
        for (;;) {
            std::function<void()> job;
            BackgroundJob *handle = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return handle_ != nullptr; });
                job = std::move(job_);
                handle = handle_;
            }
            std::exception_ptr error;
            try {
                job();
            } catch (...) {
                error = std::current_exception();
            }
            {
                std::lock_guard<std::mutex> lock(mutex_);
                handle_ = nullptr;
            }
            // The last touch of the handle: its owner may free it once woken.
            handle->Finish(error);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::function<void()> job_;
    BackgroundJob *handle_ = nullptr;
};

BackgroundJob::~BackgroundJob()
{
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return finished_; });
}

void BackgroundJob::Finish(std::exception_ptr error)
{
    std::lock_guard<std::mutex> lock(mutex_);
    error_ = error;
    finished_ = true;
    done_.notify_all();
}

void BackgroundJob::Wait()
{
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return finished_; });
    if (error_ && !waited_) {
        waited_ = true;
        std::rethrow_exception(error_);
    }
    waited_ = true;
}

std::unique_ptr<BackgroundJob> RunInBackground(std::function<void()> job)
{
    auto handle = std::make_unique<BackgroundJob>();
    // Never destroyed, as the trial threads.
    static BackgroundThread *thread = Helpers() > 0 ? new BackgroundThread : nullptr;
    if (thread == nullptr || !thread->Give(job, *handle)) {
        std::exception_ptr error;
        try {
            job();
        } catch (...) {
            error = std::current_exception();
        }
        handle->Finish(error);
    }
    return handle;
}

std::size_t TrialParts(std::size_t count)
{
    if (Helpers() == 0)
        return 1;
    return std::clamp<std::size_t>(count / MinItemsPerPart, 1, MaxTrialParts);
}

void RunTrialParts(std::size_t count, std::size_t parts, const PartFunction &part)
{
    if (parts == 0)
        return;
    if (parts == 1) {
        part(0, 0, count);
        return;
    }
    Pool().Run(count, parts, part);
}

} // namespace analysis
