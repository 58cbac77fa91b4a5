/*
 * Checks that sales are stored whole and once when a server is killed, a station is killed or a
 * key is pressed twice. For the first two, open_registers prepares the cashiers, sell_during keeps
 * them selling in threads while a disturbance runs, and the ids of sales seen as collected gather
 * in confirmed, which expect_nothing_lost compares with the database. The last test works through
 * the screens instead.
 */
#include "pos/tests/demo_sales.h"
#include "testing/private_server.h"
#include "testing/screen_test.h"
#include "tools/demo/demo_company.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int registers = 8;
constexpr int crashes = 4;

/// A queue that never ends at each of eight registers of one site, selling meals and goods from stock.
class busy_registers : public database_test {
protected:
    void open_registers()
    {
        log_in("US002", "LC001");
        sql("UPDATE com_comensal_set_serv SET Cantd_Mx_Sv = 99999");
        // The variable @nota belongs to one connection, so all the steps must run on the same one.
        odbc::connection stocking = open_connection();
        for (const char* step :
             {"CALL log_preparar_partidas()", "SET @nota = ''",
              "INSERT INTO log_partidas (Numero, Id_Item, Id_UM_Presenta, Cantd_Presenta, Cantd_Calculo) "
              "VALUES (1, '00004', '001', 99999, 99999), (2, '00005', '001', 99999, 99999)",
              "CALL log_mover_stock('LC001', '001', '011', 'I', CURDATE(), 'US002', @nota)"})
            stocking.run(step);
        for (int at = 0; at < registers; ++at) {
            const QString cashier = "CJ00" + QString::number(at);
            sql("INSERT INTO seg_usuarios (Id_User, Id_Perfil, User_Nombre, Id_Personal, Estado) VALUES (?, "
                "'002', ?, '00002', 1)",
                {cashier, cashier});
            sql("INSERT INTO seg_user_local VALUES (?, 'LC001')", {cashier});
            const action_result opened =
                caja::aperturar_caja({"LC001", day_id(today()), "US002", cashier, demo::fund_ate, 10});
            ASSERT_TRUE(opened) << opened.mensaje();
            ids_caja += opened.id("Id_Caja");
        }
    }

    /// The id of a sale that the cashier saw collected.
    std::optional<QString> try_to_sell(int station) const
    {
        venta_en_curso venta(ids_caja[station]);
        // Stations 0 and 4 both serve 1001, 1 and 5 both 1002, and so on: each diner is shared by
        // two registers, which makes them compete for the same rows.
        venta.comensal = comensal_en_caja::por_codigo(QString::number(1001 + station % 4));
        // In opposite orders, which is what would deadlock.
        const QStringList goods =
            station % 2 ? QStringList{demo::water, demo::soda} : QStringList{demo::soda, demo::water};
        // Two goods and a lunch make the three lines per sale that expect_nothing_lost counts on.
        for (const QString& item : goods + QStringList{demo::lunch})
            if (!venta.agregar(itmvta(item)))
                return std::nullopt;
        const auto id_venta = venta.registrar();
        auto cobro = id_venta ? cobro_de_venta::abrir(*id_venta) : std::nullopt;
        if (!cobro)
            return std::nullopt;
        demo::row_of(*cobro, demo::cash).monto = cobro->pendiente();
        // The id is given only once the payment is stored. A sale cut off between registrar and
        // this point is not confirmed, so its absence among the collected ones is no loss.
        return cobro->registrar() ? id_venta : std::nullopt;
    }

    /// Sells at that many registers while the disturbance runs, and once more at each afterwards.
    void sell_during(int stations, const std::function<void()>& disturbance)
    {
        // Each thread appends to its own list, so no lock is needed; the lists are read only after
        // the threads have ended.
        std::vector<QStringList> sold(stations);
        std::vector<std::jthread> cashiers;
        for (int station = 0; station < stations; ++station)
            cashiers.emplace_back([&, station](std::stop_token stop) {
                while (!stop.stop_requested()) {
                    if (const auto id = try_to_sell(station)) {
                        sold[station] += *id;
                        ++sales;
                    } else {
                        // While the server is down sales are expected to fail, so the cashier
                        // waits a little and tries again.
                        QThread::msleep(50);
                    }
                }
            });
        disturbance();
        // Destroying a jthread asks it to stop and joins it, so nobody is selling after this line.
        cashiers.clear();
        // Goes over all the registers, not just the stations that sold, and value() throws if one
        // cannot sell. So a register that a killed process had been using must work again too.
        for (int station = 0; station < registers; ++station)
            confirmed += try_to_sell(station).value();
        for (const QStringList& ids : sold)
            confirmed += ids;
    }

    void wait_for_sales() const
    {
        // Eight more sales than at the call, in total and not one per register.
        const int wanted = sales + registers;
        for (const QDeadlineTimer limit(60'000); sales < wanted; QThread::msleep(5))
            ASSERT_FALSE(limit.hasExpired());
    }

    void expect_nothing_lost()
    {
        const QStringList collected = sql_rows("SELECT DISTINCT Id_Venta FROM com_venta_cobros");
        // What remains are sales that a cashier saw collected and the database does not have.
        confirmed.removeIf([&](const QString& id) { return collected.contains(id); });
        EXPECT_THAT(confirmed, IsEmpty());
        // Sales with equal line counts fold into one row, so whole sales give just "3". A half
        // sale with two lines would add a row "2".
        EXPECT_THAT(
            sql_rows("SELECT DISTINCT COUNT(*) FROM com_venta_det WHERE Fecha = CURDATE() GROUP BY Id_Venta"),
            ElementsAre("3"));
        expect_books_balance();
    }

    QStringList ids_caja, confirmed;
    // Raised by the cashiers' threads while the disturbance reads it.
    std::atomic<int> sales = 0;
};

/// A server of this test's own with the demo company, to be killed.
class doomed_server : public private_server {
public:
    doomed_server()
    {
        connection_settings settings{"MariaDB Unicode", administrator(), administrator()};
        odbc::connection server(settings.generar_cadena(settings.local));
        // The connection above is opened before the name is set, as the database does not exist
        // yet. The assignment also puts the name into the settings that cnxmysql gets next.
        create_database(server, settings.local.base_datos = "morvel");
        oConexion = cnxmysql(cnxmysql::server::local, settings);
        install_database(demo_company, test_password);
        install_demo();
    }
};

TEST_F(busy_registers, a_server_killed_in_mid_sale_loses_no_confirmed_sale_and_keeps_no_half)
{
    // Must come before open_registers, because its constructor points oConexion at the new server.
    const doomed_server server;
    ASSERT_NO_FATAL_FAILURE(open_registers());
    sell_during(registers, [&] {
        for (int crash = 0; crash < crashes; ++crash) {
            // Makes sure that selling has resumed after the previous crash, so that each one
            // strikes registers at work.
            wait_for_sales();
            server.crash_and_restart();
        }
    });
    const QStringList told = messages();
    // Without any message the crashes would have missed the sales, and the test would prove
    // nothing.
    EXPECT_FALSE(told.isEmpty());
    EXPECT_THAT(told.filter("Deadlock"), IsEmpty());
    expect_nothing_lost();
}

TEST_F(busy_registers, a_station_killed_in_mid_sale_leaves_no_half_and_holds_nobody_up)
{
    ASSERT_NO_FATAL_FAILURE(open_registers());

    // Forked before any thread starts; each waits for its turn, and then reports every sale until it is
    // killed.
    struct victim {
        pid_t pid;
        int reports;
    };
    std::vector<victim> victims;
    // The parent closes its copy of the child's end in each round. No later child then inherits
    // it, and reading meets the end of the stream once the victim is dead.
    for (int ends[2]; int(victims.size()) < 3 * crashes && ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0;
         ::close(ends[1])) {
        victims.push_back({::fork(), ends[0]});
        ASSERT_GE(victims.back().pid, 0);
        // The child leaves only by _exit or a signal, so it never runs the parent's remaining test
        // or clean-up.
        if (victims.back().pid == 0) {
            ::alarm(120);
            ::close(ends[0]);
            if (char go; ::read(ends[1], &go, 1) != 1)
                ::_exit(1);
            for (std::optional<QString> id; (id = try_to_sell(registers - 1));)
                ::dprintf(ends[1], "%s", qPrintable(*id));
            ::_exit(1);
        }
    }

    // The threads take registers 0 to 6, while the victims use register 7, one after another.
    sell_during(registers - 1, [&] {
        for (const victim& each : victims) {
            char id[16] = {};
            const auto next_report = [&] {
                // A report is an id of 15 characters, and the 16th byte stays zero to end the
                // text. After the append the list is never empty; that test only brings the append
                // into the condition.
                return ::read(each.reports, id, 15) == 15 && !(confirmed += id).isEmpty();
            };
            EXPECT_EQ(::write(each.reports, "!", 1), 1);
            EXPECT_TRUE(next_report());
            // A random wait of less than 60 ms lets the kill fall at different points of a sale.
            QThread::usleep(QRandomGenerator::global()->bounded(60'000));
            ::kill(each.pid, SIGKILL);
            ::waitpid(each.pid, nullptr, 0);
            // Reports sent before the kill are still in the socket. They stand for confirmed
            // sales, so they are collected before it is closed.
            while (next_report()) {
            }
            ::close(each.reports);
        }
    });
    expect_nothing_lost();
}

class impatient_user : public screen_test {
protected:
    /// The second is already waiting when the first is handled.
    void press_enter_twice(const QString& button)
    {
        user.start([target = &user.find(button)] {
            target->setFocus();
            for (int press = 0; press < 2; ++press)
                QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}));
        });
    }
};

TEST_F(impatient_user, a_second_enter_on_a_save_button_stores_nothing_twice)
{
    user.run("frm_tcomun_listado PRD04");
    user.press("Agregar");
    user.keys("lonche\nlonche");
    press_enter_twice("Grabar");
    EXPECT_FALSE(user.message().isEmpty());
    EXPECT_EQ(user.rows().filter("LONCHE").size(), 1);

    log_in("US001", "LC001");
    user.run("frm_caja");
    user.type("Copias", "0");
    user.enter("Identificador", "1001");
    user.press("ALMUERZO");
    press_enter_twice("Grabar Venta");
    press_enter_twice("Registrar");
    // A second sale, or a second payment of the same sale, would make the count 2.
    EXPECT_EQ(sql_text("SELECT COUNT(*) FROM com_venta_cab LEFT JOIN com_venta_cobros USING (Id_Venta) WHERE "
                       "Fecha = CURDATE()"),
              "1");
    expect_books_balance();
}

} // namespace
} // namespace morvel
