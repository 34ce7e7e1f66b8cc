// Timed routines: the coroutine plumbing (promise, awaiters) and the scheduler that resumes waits in the
// frame steps 6 and 8. Records of ended routines are freed only at the end of step 8, so the step lists
// may hold them safely while other routines stop them.
#include "engine/routine.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/time.h"

namespace engine {

namespace detail {

enum WaitKind : int { kNextFrame = 0, kFrames = 1, kSeconds = 2, kSecondsRealtime = 3, kUntil = 4, kEndOfFrame = 5 };

struct RoutineRecord {
    std::uint64_t id = 0;
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    Routine::Handle root;
    Routine::Handle current;  // innermost coroutine of a nested chain; the one to resume
    int kind = kNextFrame;
    std::int64_t waitFrame = 0;    // frame in which the wait began
    std::int64_t resumeFrame = 0;  // kFrames
    double resumeAt = 0.0;         // kSeconds / kSecondsRealtime
    std::function<bool()> predicate;
    std::exception_ptr error;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    bool dead = false;
};

}  // namespace detail

using detail::RoutineRecord;

// --- Routine -------------------------------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_handle) m_handle.destroy();
        m_handle = o.Release();
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

Routine::Handle Routine::Release() noexcept { return std::exchange(m_handle, {}); }

void Routine::promise_type::unhandled_exception() noexcept {
    if (record != nullptr) record->error = std::current_exception();
}

void Routine::WaitAwaiter::await_suspend(Handle h) {
    RoutineRecord* record = h.promise().record;
    record->current = h;
    record->scheduler->Suspend(record, kind, amount, std::move(predicate));
}

Routine::NestedAwaiter::~NestedAwaiter() {
    if (child) child.destroy();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) {
    RoutineRecord* record = parent.promise().record;
    child.promise().record = record;
    child.promise().continuation = parent;
    record->current = child;
    return child;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    RoutineRecord* record = p.record;
    if (p.continuation && !record->error) {
        record->current = p.continuation;
        return p.continuation;  // the parent goes on; it destroys this frame with its awaiter
    }
    if (!p.continuation) record->finished = true;
    return std::noop_coroutine();
}

// --- RoutineScheduler ------------------------------------------------------------------------------------

RoutineScheduler::RoutineScheduler(const TimeState& time) : m_time(time) {}

RoutineScheduler::~RoutineScheduler() {
    // The world (and with it every owner) is gone by now; it stopped its routines, so this only frees
    // what is left without touching owners.
    for (auto& [id, record] : m_records) {
        record->dead = true;
        if (record->root) record->root.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid() || owner == nullptr || !owner->IsActiveAndEnabled()) return {};
    auto record = std::make_unique<RoutineRecord>();
    RoutineRecord* r = record.get();
    r->id = m_nextId++;
    r->scheduler = this;
    r->owner = owner;
    r->root = routine.Release();
    r->current = r->root;
    r->root.promise().record = r;
    r->waitFrame = m_time.frameCount;
    owner->m_routineIds.push_back(r->id);
    m_records.emplace(r->id, std::move(record));
    ++m_liveCount;
    const RoutineHandle handle{r->id};
    Resume(r);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    auto it = m_records.find(handle.id);
    if (it != m_records.end()) StopRecord(it->second.get());
}

void RoutineScheduler::StopAll(Component* owner) {
    if (owner == nullptr || owner->m_routineIds.empty()) return;
    const std::vector<std::uint64_t> ids = owner->m_routineIds;
    for (std::uint64_t id : ids) Stop(RoutineHandle{id});
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    auto it = m_records.find(handle.id);
    return it != m_records.end() && !it->second->dead && !it->second->stopRequested;
}

void RoutineScheduler::StopRecord(RoutineRecord* record) {
    if (record->dead) return;
    if (record->running) {
        record->stopRequested = true;  // ends at its next suspension, after the running step returns
        return;
    }
    End(record);
}

void RoutineScheduler::End(RoutineRecord* record) {
    if (record->dead) return;
    record->dead = true;
    --m_liveCount;
    auto& ids = record->owner->m_routineIds;
    ids.erase(std::remove(ids.begin(), ids.end(), record->id), ids.end());
    auto it = m_records.find(record->id);
    std::unique_ptr<RoutineRecord> owned = std::move(it->second);
    m_records.erase(it);
    m_garbage.push_back(std::move(owned));
    record->predicate = nullptr;
    // Never called while the routine runs; destroying the root frees the nested frames it holds.
    if (Routine::Handle root = std::exchange(record->root, {})) root.destroy();
}

void RoutineScheduler::Suspend(RoutineRecord* record, int kind, double amount, std::function<bool()> predicate) {
    record->kind = kind;
    record->waitFrame = m_time.frameCount;
    switch (kind) {
    case detail::kFrames:
        record->resumeFrame = m_time.frameCount + std::max<std::int64_t>(1, static_cast<std::int64_t>(amount));
        break;
    case detail::kSeconds: record->resumeAt = m_time.time + amount; break;
    case detail::kSecondsRealtime: record->resumeAt = m_time.unscaledTime + amount; break;
    case detail::kUntil: record->predicate = std::move(predicate); break;
    default: break;
    }
    (kind == detail::kEndOfFrame ? m_endOfFrameWaiters : m_frameWaiters).push_back(record);
}

void RoutineScheduler::Resume(RoutineRecord* record) {
    record->running = true;
    record->current.resume();
    record->running = false;
    if (record->error) {
        Fail(record, record->error);
    } else if (record->finished || record->stopRequested) {
        End(record);
    }
}

void RoutineScheduler::Fail(RoutineRecord* record, std::exception_ptr error) {
    End(record);
    if (m_onError) {
        m_onError(error);
    } else {
        std::rethrow_exception(error);
    }
}

bool RoutineScheduler::Ready(RoutineRecord* record) {
    constexpr double kTolerance = 1e-6;
    const std::int64_t frame = m_time.frameCount;
    switch (record->kind) {
    case detail::kNextFrame: return frame > record->waitFrame;
    case detail::kFrames: return frame >= record->resumeFrame;
    case detail::kSeconds: return frame > record->waitFrame && m_time.time + kTolerance >= record->resumeAt;
    case detail::kSecondsRealtime:
        return frame > record->waitFrame && m_time.unscaledTime + kTolerance >= record->resumeAt;
    case detail::kUntil: return frame > record->waitFrame && record->predicate();
    default: return false;
    }
}

void RoutineScheduler::StepFrameWaits() {
    m_stepping.swap(m_frameWaiters);
    m_frameWaiters.clear();
    std::size_t i = 0;
    try {
        for (; i < m_stepping.size(); ++i) {
            RoutineRecord* record = m_stepping[i];
            if (record->dead) continue;
            bool ready = false;
            try {
                ready = Ready(record);
            } catch (...) {  // a WaitUntil predicate threw: the routine fails like a throwing step
                Fail(record, std::current_exception());
                continue;
            }
            if (ready) {
                Resume(record);
            } else {
                m_frameWaiters.push_back(record);
            }
        }
    } catch (...) {  // an error propagates out of the frame: keep the routines not yet looked at
        m_frameWaiters.insert(m_frameWaiters.end(), m_stepping.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                              m_stepping.end());
        m_stepping.clear();
        throw;
    }
    m_stepping.clear();
}

void RoutineScheduler::StepEndOfFrame() {
    // The two lists trade places, so both keep their capacity from frame to frame.
    std::vector<RoutineRecord*>& waiting = m_endOfFrameStepping;
    waiting.swap(m_endOfFrameWaiters);
    m_endOfFrameWaiters.clear();
    std::size_t i = 0;
    try {
        for (; i < waiting.size(); ++i)
            if (!waiting[i]->dead) Resume(waiting[i]);  // a new EndOfFrame wait here queues for the next frame
    } catch (...) {
        m_endOfFrameWaiters.insert(m_endOfFrameWaiters.end(), waiting.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                   waiting.end());
        waiting.clear();
        throw;
    }
    waiting.clear();
    Collect();
}

void RoutineScheduler::Collect() {
    if (m_garbage.empty()) return;
    auto dead = [](RoutineRecord* r) { return r->dead; };
    m_frameWaiters.erase(std::remove_if(m_frameWaiters.begin(), m_frameWaiters.end(), dead), m_frameWaiters.end());
    m_endOfFrameWaiters.erase(std::remove_if(m_endOfFrameWaiters.begin(), m_endOfFrameWaiters.end(), dead),
                              m_endOfFrameWaiters.end());
    m_garbage.clear();
}

}  // namespace engine
