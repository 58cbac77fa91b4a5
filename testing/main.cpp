#include "core/ui/look.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test reaches the machine's own printers or fingerprint readers.
    qputenv("CUPS_SERVER", "/dev/null/no-print-server");
    qputenv("FP_DRIVERS_WHITELIST", "virtual_image");
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    morvel::apply_look();
    return RUN_ALL_TESTS();
}
