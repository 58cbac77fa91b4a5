#include "core/ui/look.h"

#include <QApplication>
#include <QTemporaryFile>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Windows fit the screen they open on: the tests draw on the display that the screens are laid out for.
    QTemporaryFile screen;
    if (!screen.open() || !screen.write(R"({"screens": [{"name": "1366x768", "x": 0, "y": 0, "width": 1366,
        "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") ||
        !screen.flush())
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    // No test reaches the machine's own printers or fingerprint readers.
    qputenv("CUPS_SERVER", "/dev/null/no-print-server");
    qputenv("FP_DRIVERS_WHITELIST", "virtual_image");
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    morvel::apply_look();
    return RUN_ALL_TESTS();
}
