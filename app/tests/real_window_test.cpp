#include "testing/database_test.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

namespace morvel {
namespace {

/// The built program on an X server of its own, worked only through the keyboard.
class real_window : public database_test {
protected:
    real_window()
    {
        server_.start("Xvfb",
                      {"-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp", "-noreset"});
        EXPECT_TRUE(server_.waitForReadyRead(60'000));
        environment_.insert("DISPLAY", ':' + QString(server_.readAll()).trimmed());
        environment_.insert("HOME", program_folder());
        environment_.insert("QT_QPA_PLATFORM", "xcb");
        start(manager_, "openbox", {"--sm-disable"});
        start(program, QCoreApplication::applicationDirPath() + "/morvel", {});
    }

    ~real_window() override
    {
        for (QProcess* each : {&program, &manager_, &server_}) {
            each->terminate();
            each->waitForFinished();
        }
    }

    /// Waits until the window of that title has the focus, and presses the keys.
    void in_window(const QString& title, const QString& keys)
    {
        const auto active = [this] { return xdotool({"getactivewindow", "getwindowname"}); };
        for (const QDeadlineTimer limit(30'000); active() != title; QThread::msleep(100))
            if (limit.hasExpired())
                throw std::runtime_error("waiting for " + title.toStdString() + " in " +
                                         active().toStdString());
        xdotool(QStringList{"sleep", "0.5", "key", "--delay", "60"} + keys.split(u' '));
    }

    static QString spelt(const QString& text)
    {
        return text.split("", Qt::SkipEmptyParts).join(u' ').replace("-", "minus");
    }

    QProcess program;

private:
    void start(QProcess& process, const QString& name, const QStringList& arguments) const
    {
        process.setProcessEnvironment(environment_);
        process.setWorkingDirectory(program_folder());
        process.start(name, arguments);
    }

    QString xdotool(const QStringList& arguments) const
    {
        QProcess tool;
        start(tool, "xdotool", arguments);
        tool.waitForFinished();
        return QString(tool.readAllStandardOutput()).trimmed();
    }

    QProcess server_, manager_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

TEST_F(real_window, a_user_logs_in_adds_a_site_and_closes_the_program)
{
    const QString notice = "Morvel 5.0  Tesral";
    in_window("Acceso al Sistema", "Down Return " + spelt("admin") + " Return " + spelt(test_password) +
                                       " Return o Return Return");
    in_window("Morvel 5.0", "alt+t");
    in_window("Morvel 5.0", "l");
    in_window("Listado de Locales", "alt+a");
    in_window("Registro de nuevo local",
              "Down Return " + spelt("norte") + " Return n Return " + spelt("piura") + " alt+g");
    in_window(notice, "Return");
    in_window("Listado de Locales", "Escape");
    in_window("Morvel 5.0", "alt+F4");
    in_window(notice, "Return");

    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(std::pair(program.exitStatus(), program.exitCode()), std::pair(QProcess::NormalExit, 0));
    EXPECT_EQ(
        sql_text(
            "SELECT LEFT(s.Id_Sesion, 5), s.Estado, b.Accion, l.Desc_Larga, l.Direccion FROM seg_bitacora b "
            "JOIN seg_sesiones s USING (Id_Sesion) JOIN gen_locales l ON l.Id_Local = b.Id_RegTabla"),
        "LC000|0|N|NORTE|PIURA");
}

} // namespace
} // namespace morvel
