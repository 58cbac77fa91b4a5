/*
 * Plays fingers to libfprint's virtual reader by drawing a fingerprint from a number and sending
 * it through a Unix socket. touch() waits for the program to listen, sends the picture and waits
 * until the program has counted the sample; enrol() builds on it to store a finger. The waits run
 * the event loop, through the screen driver when there is one.
 */
#include "testing/test_reader.h"

#include "clients/data/biometria.h"
#include "testing/screen_driver.h"

#include <QTest>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <numbers>
#include <random>

namespace morvel {
namespace {

/// The virtual reader's message: width, height and the dots. The ridges are rings, and each turn of their
/// phase round a point ends or splits one there.
QByteArray finger_message(int finger)
{
    constexpr int size[] = {256, 300};
    constexpr double ridge_period = 9;
    // The number is the seed, so a finger has the same ridges at each touch. The braces below fix
    // that x is drawn before y.
    std::mt19937 random(finger);
    const auto point = [&] {
        return QPointF{25.0 + random() % (size[0] - 50), 25.0 + random() % (size[1] - 50)};
    };
    const QPointF core = point();
    QList<QPointF> minutiae(36);
    std::ranges::generate(minutiae, point);

    // Two ints come first, then one byte for each of the 256 x 300 dots.
    QByteArray message(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < size[1]; ++y)
        for (int x = 0; x < size[0]; ++x) {
            double phase = 2 * std::numbers::pi * std::hypot(x - core.x(), y - core.y()) / ridge_period;
            int turn = 1;
            // The angle grows by a full turn round each point, which adds or removes one ridge
            // there. The sign alternates, so the 36 turns balance out.
            for (const QPointF& minutia : std::as_const(minutiae))
                phase += (turn = -turn) * std::atan2(y - minutia.y(), x - minutia.x());
            message += char(int(128 + 110 * std::cos(phase)));
        }
    return message;
}

void send_to_reader(const QByteArray& message)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    qstrncpy(address.sun_path, qgetenv("FP_VIRTUAL_IMAGE"), sizeof address.sun_path);
    const int line = socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(connect(line, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Without MSG_NOSIGNAL, a reader that has hung up would end the test by SIGPIPE instead of
    // failing the expectation.
    EXPECT_EQ(send(line, message.data(), message.size(), MSG_NOSIGNAL), message.size());
    close(line);
}

} // namespace

test_reader::test_reader() { qputenv("FP_VIRTUAL_IMAGE", folder_.filePath("reader").toUtf8()); }

test_reader::test_reader(screen_driver& user) : test_reader() { user_ = &user; }

test_reader::~test_reader() { qunsetenv("FP_VIRTUAL_IMAGE"); }

bool test_reader::wait_until(const std::function<bool()>& holds)
{
    return user_ ? user_->wait_until(holds) : QTest::qWaitFor(holds, 30'000);
}

void test_reader::touch(int finger, int times)
{
    const QByteArray message = finger_message(finger);
    const auto reader = fingerprint_reader::current_activity;
    for (int time = 0; time < times; ++time) {
        ASSERT_TRUE(wait_until([&] { return reader().listening; })) << "nobody listens";
        // Read before sending, so that the new sample cannot be missed.
        const int before = reader().samples;
        send_to_reader(message);
        ASSERT_TRUE(wait_until([&] { return reader().samples > before; }));
    }
    // The end of a capture follows its last sample.
    ASSERT_TRUE(wait_until([&] { return !reader().concluding; }));
}

void test_reader::enrol(const QString& id_comensal, int finger)
{
    biometria enrolment;
    // The capture must be under way first, since touch() waits for a listener.
    enrolment.capturar(biometria::purpose::enrolment);
    touch(finger, samples_to_enrol);
    ASSERT_FALSE(enrolment.RawData.isEmpty());
    ASSERT_TRUE(biometria::grabar_huella(id_comensal, enrolment.RawData));
}

} // namespace morvel
