#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace morvel {

/// A stored template, cheap to copy. It is parsed once, when first matched; a damaged one matches nothing.
class finger_template {
public:
    explicit finger_template(QByteArray bytes = {});
    const QByteArray& bytes() const;

private:
    friend class finger_capture;
    struct contents;

    std::shared_ptr<contents> contents_;
};

/// One byte of grey a dot, row after row.
struct finger_image {
    int width = 0;
    int height = 0;
    QByteArray grey;
};

struct reader_event {
    enum kind {
        listening,
        unavailable, ///< with the `reason`; the capture starts again when the reader is back
        finger_on,
        finger_off,
        sample,   ///< with its `image` and the `samples_left`
        enrolled, ///< with the template `made`
        searched, ///< with the place in the gallery of the `match`, or -1
    };

    kind what;
    QString reason;
    finger_image image;
    int samples_left = 0;
    QByteArray made;
    qsizetype match = -1;

    bool ends_capture() const { return what == enrolled || what == searched; }
};

/// A claim on the workstation's fingerprint reader. No call waits: the events come through the event loop,
/// and none comes after stop(). When several want the reader the last to ask has it, and the others go on
/// afterwards.
class fingerprint_reader {
public:
    using listener = std::function<void(const reader_event&)>;

    explicit fingerprint_reader(listener on_event);
    ~fingerprint_reader();
    Q_DISABLE_COPY_MOVE(fingerprint_reader)

    /// Takes as many samples as the reader asks for.
    void enrol();
    /// Takes one sample and looks for it in the gallery.
    void identify(const QList<finger_template>& gallery);
    void stop();

    /// Of the reader itself, whoever holds it.
    struct activity {
        bool listening = false;
        int samples = 0;
        /// The capture has its last sample, and its result is on the way.
        bool concluding = false;
    };
    static activity current_activity();

private:
    class device;

    listener on_event_;
    std::shared_ptr<device> device_;
};

} // namespace morvel
