/*
 * Shares one fingerprint reader among all the fingerprint_reader objects of the process. Requests
 * form a stack whose last entry is served, one capture at a time, on a thread of its own. Events
 * and the end of a capture are queued back to the main thread, where the stack, the timer and
 * turn_ are used without a lock. Each capture remembers the turn it began in, and raising turn_
 * makes whatever it still sends stale.
 */
#include "core/platform/fingerprint_reader.h"

#include "core/platform/finger_capture.h"

#include <QPointer>
#include <QTimer>

#include <thread>

namespace morvel {
namespace {

using namespace std::chrono_literals;

constexpr auto pause_after_failure = 2s;

fingerprint_reader::activity activity_now;

void note_activity(const reader_event& event)
{
    activity_now.listening = event.what != reader_event::unavailable && !event.ends_capture();
    if (event.what == reader_event::sample) {
        ++activity_now.samples;
        activity_now.concluding = event.samples_left == 0;
    }
    // The last sample of an enrolment sets concluding, and the enrolled event that follows clears
    // it along with listening. The count of samples is never reset.
    activity_now.concluding &= activity_now.listening;
}

} // namespace

/// The reader and the queue for it. Only the running capture leaves the main thread.
class fingerprint_reader::device : public QObject {
public:
    static std::shared_ptr<device> shared()
    {
        static std::weak_ptr<device> existing;
        auto found = existing.lock();
        if (!found)
            existing = found = std::make_shared<device>();
        return found;
    }

    device()
    {
        next_turn_.setSingleShot(true);
        next_turn_.callOnTimeout([this] { serve(); });
    }

    ~device() override
    {
        // The thread uses capture_ and context_, so it is cancelled and joined before either goes.
        // Actions still queued for this object are dropped with it.
        interrupt();
        if (thread_.joinable())
            thread_.join();
        capture_.reset();
        readers_.reset();
        g_main_context_unref(context_);
    }

    // An owner has at most one request, since its earlier one is removed first. If A is being
    // served in turn 1 and B asks, turn_ becomes 2, A's capture is cancelled and its remaining
    // events are ignored. A's request stays below B's and is served again after it.
    void add(fingerprint_reader& owner, std::optional<QList<finger_template>> gallery)
    {
        remove(owner);
        interrupt();
        requests_ += request{&owner, std::move(gallery)};
        next_turn_.start(0ms);
    }

    // Only the last request can be the one being captured, so removing another leaves the capture
    // alone.
    void remove(const fingerprint_reader& owner)
    {
        if (!requests_.isEmpty() && requests_.last().owner == &owner)
            interrupt();
        requests_.removeIf([&](const request& waiting) { return waiting.owner == &owner; });
    }

private:
    struct request {
        fingerprint_reader* owner;
        std::optional<QList<finger_template>> gallery;
    };

    /// Whatever the running capture still reports belongs to a past turn.
    void interrupt()
    {
        ++turn_;
        activity_now.listening = activity_now.concluding = false;
        if (capture_)
            capture_->cancel(context_);
    }

    void serve()
    {
        if (capture_ || requests_.isEmpty())
            return;
        if (!readers_)
            return list_readers();
        FpDevice* reader = usable_reader();
        if (!reader) {
            // The timer is started before the event is delivered, because the listener may destroy
            // this object. The request stays, so the reader is looked for again after the pause.
            next_turn_.start(pause_after_failure);
            return deliver({.what = reader_event::unavailable, .reason = "No hay un lector de huellas"});
        }
        capture_ = std::make_unique<finger_capture>(reader, requests_.last().gallery,
                                                    [this, turn = turn_](const reader_event& event) {
                                                        // Called on the capture's thread, so turn_ is
                                                        // compared only once the action runs on the main
                                                        // thread.
                                                        on_main_thread([=, this] {
                                                            if (turn == turn_)
                                                                deliver(event);
                                                        });
                                                    });
        thread_ = std::thread([this, turn = turn_] {
            capture_->run(context_);
            on_main_thread([=, this] { finish(turn); });
        });
    }

    /// Listing runs the main loop, in which anything may happen, this object's end included.
    void list_readers()
    {
        const QPointer<device> self(this);
        object_ptr<FpContext> found(fp_context_new());
        fp_context_enumerate(found.get());
        // A nested serve() may have listed the readers already. Serving waits for a fresh turn of
        // the timer, as the requests may have changed too.
        if (self && !readers_) {
            readers_ = std::move(found);
            next_turn_.start(0ms);
        }
    }

    /// A reader that keeps the templates inside itself cannot share them with the other workstations.
    FpDevice* usable_reader() const
    {
        const GPtrArray* all = fp_context_get_devices(readers_.get());
        for (gpointer found : std::span(all->pdata, all->len))
            if (auto* reader = FP_DEVICE(found); fp_device_has_feature(reader, FP_DEVICE_FEATURE_IDENTIFY) &&
                                                 !fp_device_has_feature(reader, FP_DEVICE_FEATURE_STORAGE))
                return reader;
        return nullptr;
    }

    void on_main_thread(std::function<void()> action)
    {
        QMetaObject::invokeMethod(this, std::move(action), Qt::QueuedConnection);
    }

    void finish(int turn)
    {
        thread_.join();
        capture_.reset();
        // A result or an interruption has raised turn_ by now, so an equal turn means that the
        // capture ended in an error. Only then is there a pause before the next try.
        const bool failed = turn == turn_;
        next_turn_.start(failed ? pause_after_failure : 0ms);
    }

    void deliver(const reader_event& event)
    {
        // A copy, since the listener may end its owner.
        const listener on_event = requests_.last().owner->on_event_;
        // The stack and turn_ are settled before the listener runs, so it may ask again or stop.
        // Nothing here touches the object after that call.
        note_activity(event);
        if (event.ends_capture()) {
            ++turn_;
            requests_.removeLast();
        }
        on_event(event);
    }

    QList<request> requests_;
    int turn_ = 0;
    QTimer next_turn_;
    object_ptr<FpContext> readers_;
    GMainContext* context_ = g_main_context_new();
    std::unique_ptr<finger_capture> capture_;
    std::thread thread_;
};

fingerprint_reader::fingerprint_reader(listener on_event)
    : on_event_(std::move(on_event)), device_(device::shared())
{
}

// Requests hold a plain pointer to their owner, so it must be withdrawn before the owner goes.
fingerprint_reader::~fingerprint_reader() { stop(); }

void fingerprint_reader::enrol() { device_->add(*this, std::nullopt); }

void fingerprint_reader::identify(const QList<finger_template>& gallery) { device_->add(*this, gallery); }

void fingerprint_reader::stop() { device_->remove(*this); }

fingerprint_reader::activity fingerprint_reader::current_activity() { return activity_now; }

} // namespace morvel
