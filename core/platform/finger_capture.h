#pragma once

#include "core/platform/fingerprint_reader.h"

#include <libfprint-2/fprint.h>

#include <optional>

namespace morvel {

struct unref_object {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using object_ptr = std::unique_ptr<T, unref_object>;

/// One use of a reader, from opening it to closing it. It runs on a thread of its own, because libfprint
/// compares the sample with every template in the thread that drives the reader.
class finger_capture {
public:
    /// Without a gallery it is an enrolment.
    finger_capture(FpDevice* reader, std::optional<QList<finger_template>> gallery,
                   fingerprint_reader::listener report);

    void run(GMainContext* context);
    /// From any thread, given the context that it runs in.
    void cancel(GMainContext* context);

private:
    static void keep_result(GObject*, GAsyncResult* result, gpointer self);
    static void on_finger(FpDevice* reader, GParamSpec*, gpointer self);
    static void on_stage(FpDevice* reader, int completed, FpPrint* print, gpointer self, GError*);

    object_ptr<GAsyncResult> result();
    void enrol(GError** error);
    void identify(GError** error);
    void capture(GError** error);

    object_ptr<FpDevice> reader_;
    std::optional<QList<finger_template>> gallery_;
    fingerprint_reader::listener report_;
    object_ptr<GCancellable> cancellable_{g_cancellable_new()};
    object_ptr<GAsyncResult> result_;
    bool finger_present_ = false;
};

} // namespace morvel
