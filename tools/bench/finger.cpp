/*
 * Times the recognition of a finger against a gallery of 1,000 templates: loading it, finding one
 * halfway through and refusing one that is absent. enrol_site() fills the table through a
 * simulated reader, which then supplies the touches while a biometria object listens. Its answer
 * arrives by callback in a shared variable, which is checked after the touches. The table of
 * fingerprints is emptied before and after.
 */
#include "clients/data/biometria.h"
#include "testing/test_reader.h"
#include "tools/bench/bench.h"

namespace morvel::bench {
namespace {

// The client 90001 must have exactly this many diners, as each gets one template.
constexpr int templates = 1000;
/// Enrolling a thousand would take minutes, so a few fingers are stored many times. Each copy is matched
/// anew.
constexpr int other_fingers = 9;
// Must stay clear of 1 to 9, the numbers of the copied fingers. The next one, 101, is never
// enrolled and serves as the unknown finger.
constexpr int wanted_finger = 100;

/// The wanted finger is that of the diner halfway through the gallery, whose id it gives.
QString enrol_site(test_reader& reader)
{
    const result_set diners = sql(
        "SELECT Id_Registro FROM com_comensales_cllientes WHERE Id_Cliente = '90001' ORDER BY Id_Registro");
    require(diners.size() == templates, "reading the diners");
    const auto id = [&](int place) { return diners[place].text("Id_Registro"); };

    sql("DELETE FROM com_huellas");
    for (int finger = 0; finger < other_fingers; ++finger)
        reader.enrol(id(finger), finger + 1);
    // A diner gets the print of an enrolled one whose number leaves the same remainder by nine: 12
    // and 3 both leave 3. IGNORE passes over rows whose key is already there.
    sql(QString("INSERT IGNORE INTO com_huellas (Id_Comensal, Fec_Registro, Huella) "
                "SELECT c.Id_Registro, CURDATE() - INTERVAL 1 DAY, h.Huella FROM com_comensales_cllientes c "
                "JOIN com_huellas h ON RIGHT(h.Id_Comensal, 10) MOD %1 = RIGHT(c.Id_Registro, 10) MOD %1 "
                "WHERE c.Id_Cliente = '90001'")
            .arg(other_fingers));
    // Enrolled after the copying, or the join would hand this print to other diners too.
    reader.enrol(id(templates / 2), wanted_finger);
    return id(templates / 2);
}

} // namespace

void measure_finger()
{
    log_in("US002", "LC101");
    test_reader reader;
    const QString wanted = enrol_site(reader);

    biometria oBio;
    std::optional<QString> found;
    const auto listen = [&] {
        // Marks that no callback has come yet. Without it, the answer to an earlier touch could
        // pass for that of the next.
        found = "no answer";
        oBio.identificar([&](const std::optional<QString>& answer) { found = answer; });
    };
    report("Loading 1,000 finger templates", milliseconds(listen), "ms");
    // Listening again, with its loading of templates, is the untimed preparation of each of the
    // three touches.
    report("A finger halfway through them", milliseconds([&] { reader.touch(wanted_finger); }, 3, listen),
           "ms");
    require(found == wanted, "identifying the finger");
    report("A finger that is not among them",
           milliseconds([&] { reader.touch(wanted_finger + 1); }, 1, listen), "ms");
    // An empty answer is a refusal. If the callback had not come, the text set by listen would
    // still be there and fail this.
    require(!found, "refusing an unknown finger");
    sql("DELETE FROM com_huellas");
}

} // namespace morvel::bench
