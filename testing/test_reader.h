#pragma once

#include <QTemporaryDir>

namespace morvel {

class screen_driver;

/// While it lives the workstation has libfprint's virtual reader; make it before the screen that uses it.
/// Fingers are numbers, and each number has ridges of its own.
class test_reader {
public:
    static constexpr int samples_to_enrol = 5;

    test_reader();
    /// In a screen_test, where a finger may open a dialog: `test_reader reader{user};`
    explicit test_reader(screen_driver& user);
    ~test_reader();

    /// Waits for the program to listen, lays the finger on the reader, and runs the event loop until the
    /// program has been told.
    void touch(int finger, int times = 1);
    /// Stores that finger as the diner's, without any screen.
    void enrol(const QString& id_comensal, int finger);

private:
    bool wait_until(const std::function<bool()>& holds);

    QTemporaryDir folder_;
    screen_driver* user_ = nullptr;
};

} // namespace morvel
