/*
 * Carries out one enrolment or identification on a libfprint reader and reports its progress as
 * events. run() opens the reader, captures and closes it on the calling thread. Each asynchronous
 * libfprint call is made to block: keep_result() stores the outcome in result_, and result()
 * iterates the context until it is there. So one operation is under way at a time, and a
 * cancellation has to come in through that same context.
 */
#include "core/platform/finger_capture.h"

#include <mutex>

namespace morvel {
namespace {

/// libfprint ends the program on a template that is cut short, so its shape is checked first: a signature,
/// then a GVariant that begins with the kind of print and ends with the minutiae of each sample.
bool holds_minutiae(const QByteArray& bytes)
{
    constexpr int kind_minutiae = 2;
    if (!bytes.startsWith("FP3"))
        return false;
    g_autoptr(GBytes) body = g_bytes_new(bytes.constData() + 3, bytes.size() - 3);
    // With false, GLib checks the data as it reads, and a malformed member comes out as its type's
    // default. A kind read as 0 is not 2, so the template is refused.
    g_autoptr(GVariant) print =
        g_variant_ref_sink(g_variant_new_from_bytes(G_VARIANT_TYPE("(issbymsmsia{sv}v)"), body, false));
    g_autoptr(GVariant) kind = g_variant_get_child_value(print, 0);
    g_autoptr(GVariant) boxed = g_variant_get_child_value(print, g_variant_n_children(print) - 1);
    g_autoptr(GVariant) samples = g_variant_get_variant(boxed);
    return g_variant_get_int32(kind) == kind_minutiae &&
           g_variant_is_of_type(samples, G_VARIANT_TYPE("(a(aiaiai))"));
}

} // namespace

struct finger_template::contents {
    QByteArray bytes;
    std::once_flag parsing;
    object_ptr<FpPrint> parsed;

    /// Null when damaged.
    FpPrint* print()
    {
        // Runs once for all copies of a template, on whichever thread asks first. A failed parse
        // is not tried again, and later calls give the same pointer, which identify() needs to
        // find its match.
        std::call_once(parsing, [this] {
            if (holds_minutiae(bytes))
                parsed.reset(fp_print_deserialize(reinterpret_cast<const guchar*>(bytes.constData()),
                                                  bytes.size(), nullptr));
        });
        return parsed.get();
    }
};

finger_template::finger_template(QByteArray bytes) : contents_(std::make_shared<contents>(std::move(bytes)))
{
}

const QByteArray& finger_template::bytes() const { return contents_->bytes; }

namespace {

finger_image image_of(FpPrint* print)
{
    FpImage* image = print ? fp_print_get_image(print) : nullptr;
    if (!image)
        return {};
    gsize size = 0;
    const guchar* grey = fp_image_get_data(image, &size);
    // The pixels belong to the image, so they are copied for an event that outlives it.
    return {int(fp_image_get_width(image)), int(fp_image_get_height(image)),
            QByteArray(reinterpret_cast<const char*>(grey), qsizetype(size))};
}

} // namespace

finger_capture::finger_capture(FpDevice* reader, std::optional<QList<finger_template>> gallery,
                               fingerprint_reader::listener report)
    : reader_(FP_DEVICE(g_object_ref(reader))), gallery_(std::move(gallery)), report_(std::move(report))
{
}

void finger_capture::run(GMainContext* context)
{
    // Callbacks go to the context that is the thread's default when a call starts, so this
    // precedes the open.
    g_main_context_push_thread_default(context);
    g_autoptr(GError) error = nullptr;
    fp_device_open(reader_.get(), nullptr, keep_result, this);
    if (fp_device_open_finish(reader_.get(), result().get(), &error)) {
        capture(&error);
        // No cancellable is passed, so the reader is closed after a cancelled capture too. A
        // failure here does not replace the capture's error.
        fp_device_close(reader_.get(), nullptr, keep_result, this);
        fp_device_close_finish(reader_.get(), result().get(), nullptr);
    }
    if (error)
        report_({.what = reader_event::unavailable, .reason = error->message});
    while (g_main_context_iteration(context, false)) {
    }
    g_main_context_pop_thread_default(context);
}

// libfprint reacts to a cancellation in the thread that cancels, without a lock, so that is left to its own.
void finger_capture::cancel(GMainContext* context)
{
    const GSourceFunc cancel_now = [](gpointer cancellable) -> gboolean {
        g_cancellable_cancel(G_CANCELLABLE(cancellable));
        return G_SOURCE_REMOVE;
    };
    // The source keeps its own reference to the cancellable, whatever becomes of the capture. If
    // it runs while the reader is still opening, the open goes on and the operation after it finds
    // the cancellable already cancelled.
    g_autoptr(GSource) source = g_idle_source_new();
    g_source_set_priority(source, G_PRIORITY_HIGH);
    g_source_set_callback(source, cancel_now, g_object_ref(cancellable_.get()), g_object_unref);
    g_source_attach(source, context);
}

void finger_capture::capture(GError** error)
{
    const gulong handler =
        g_signal_connect(reader_.get(), "notify::finger-status", G_CALLBACK(on_finger), this);
    gallery_ ? identify(error) : enrol(error);
    // A poor sample is not an answer: the reader waits for the finger again.
    while (*error && (*error)->domain == FP_DEVICE_RETRY) {
        g_clear_error(error);
        // One sample left rather than 0, so that the capture does not count as concluding.
        report_({.what = reader_event::sample, .samples_left = 1});
        gallery_ ? identify(error) : enrol(error);
    }
    g_signal_handler_disconnect(reader_.get(), handler);
}

void finger_capture::enrol(GError** error)
{
    fp_device_enroll(reader_.get(), fp_print_new(reader_.get()), cancellable_.get(), on_stage, this, nullptr,
                     keep_result, this);
    report_({reader_event::listening});
    const object_ptr<FpPrint> print(fp_device_enroll_finish(reader_.get(), result().get(), error));
    g_autofree guchar* bytes = nullptr;
    gsize size = 0;
    if (print && fp_print_serialize(print.get(), &bytes, &size, error))
        report_({.what = reader_event::enrolled,
                 .made = QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size))});
}

void finger_capture::identify(GError** error)
{
    // The array owns nothing: the prints stay with the templates in gallery_. Damaged templates
    // are left out, so positions here can differ from the gallery's.
    g_autoptr(GPtrArray) prints = g_ptr_array_new();
    for (const finger_template& stored : std::as_const(*gallery_))
        if (FpPrint* print = stored.contents_->print())
            g_ptr_array_add(prints, print);
    fp_device_identify(reader_.get(), prints, cancellable_.get(), nullptr, nullptr, nullptr, keep_result,
                       this);
    report_({reader_event::listening});

    g_autoptr(FpPrint) match = nullptr;
    g_autoptr(FpPrint) scanned = nullptr;
    if (!fp_device_identify_finish(reader_.get(), result().get(), &match, &scanned, error))
        return;
    // The match is one of the prints handed in, so pointers are compared. In a gallery of A, a
    // damaged template and C, a match of C gives 2, though C is at 1 in prints. Without a match
    // the null could equal a damaged template's print, so match itself is tested below.
    const auto found = std::ranges::find(std::as_const(*gallery_), match, [](const finger_template& stored) {
        return stored.contents_->print();
    });
    report_({.what = reader_event::sample, .image = image_of(scanned)});
    report_({.what = reader_event::searched, .match = match ? found - gallery_->cbegin() : -1});
}

object_ptr<GAsyncResult> finger_capture::result()
{
    while (!result_)
        g_main_context_iteration(g_main_context_get_thread_default(), true);
    // Moving it out leaves result_ null, so the next call waits for a new outcome.
    return std::move(result_);
}

void finger_capture::keep_result(GObject*, GAsyncResult* result, gpointer self)
{
    static_cast<finger_capture*>(self)->result_.reset(G_ASYNC_RESULT(g_object_ref(result)));
}

void finger_capture::on_finger(FpDevice* reader, GParamSpec*, gpointer self)
{
    auto& capture = *static_cast<finger_capture*>(self);
    // The status also changes when the reader starts or stops needing a finger. Going from needed,
    // to needed and present, to present reports finger_on once.
    const bool present = fp_device_get_finger_status(reader) & FP_FINGER_STATUS_PRESENT;
    if (std::exchange(capture.finger_present_, present) != present)
        capture.report_({present ? reader_event::finger_on : reader_event::finger_off});
}

void finger_capture::on_stage(FpDevice* reader, int completed, FpPrint* print, gpointer self, GError*)
{
    // Of 5 stages, 2 completed leave 3, and the last one leaves 0.
    static_cast<finger_capture*>(self)->report_(
        {.what = reader_event::sample,
         .image = image_of(print),
         .samples_left = fp_device_get_nr_enroll_stages(reader) - completed});
}

} // namespace morvel
