#pragma once

#include <QTemporaryDir>

namespace morvel {

/// While it lives the workstation has libfprint's virtual reader; make it before the screen that uses it.
/// Fingers are numbers, and each number has ridges of its own.
class test_reader {
public:
    static constexpr int samples_to_enrol = 5;

    test_reader();
    ~test_reader();

    /// Waits for the program to listen, lays the finger on the reader, and runs the event loop until the
    /// program has been told.
    void touch(int finger, int times = 1);
    /// Stores that finger as the diner's, without any screen.
    void enrol(const QString& id_comensal, int finger);

private:
    QTemporaryDir folder_;
};

} // namespace morvel
