/*
 * Runs the fingerprint matching with a simulated reader: stored templates, damaged ones, and two
 * users of one reader. A test enrols fingers for the diners H1 to H3, starts an identification
 * with a callback, then touches the reader and looks at what the callback received.
 */
#include "clients/data/biometria.h"
#include "testing/database_test.h"
#include "testing/test_reader.h"

#include <QTest>

namespace morvel {
namespace {

using namespace testing;

class fingerprints : public database_test {
protected:
    fingerprints()
    {
        // One id serves as registration and as diner. The Estado of 1 matters: a finger whose
        // diner is not active is answered as nobody.
        for (const char* id : {"H1", "H2", "H3"})
            sql("INSERT INTO com_hist_alta_baja_comensal (Id_Registro, Id_Comensal, Estado) VALUES (?, ?, 1)",
                {id, id});
    }

    QString diner_of(int finger)
    {
        // Tells a callback that never ran ("no answer") from one that ran and found no match
        // ("nobody").
        QString answer = "no answer";
        bio.identificar([&](const std::optional<QString>& id) { answer = id.value_or("nobody"); });
        reader.touch(finger);
        return answer;
    }

    test_reader reader;
    biometria bio;
};

TEST_F(fingerprints, identify_the_active_diners_as_they_are_stored_now)
{
    EXPECT_EQ(diner_of(1), "nobody");
    reader.enrol("H1", 1);
    reader.enrol("H2", 2);
    EXPECT_EQ(diner_of(2), "H2");
    // verificar compares with the finger read last, here finger 2, so H2's template matches and
    // H1's does not.
    EXPECT_TRUE(bio.verificar(biometria::registro_a_objeto<com_huellas>("H2").Huella));
    EXPECT_FALSE(bio.verificar(biometria::registro_a_objeto<com_huellas>("H1").Huella));
    EXPECT_EQ(diner_of(3), "nobody");

    // Enrolling H2 again replaces its template, so finger 3 now leads to H2 and finger 2 to
    // nobody, although bio was created before the change.
    reader.enrol("H2", 3);
    sql("UPDATE com_hist_alta_baja_comensal SET Estado = 0 WHERE Id_Registro = 'H1'");
    EXPECT_EQ(diner_of(3), "H2");
    EXPECT_EQ(diner_of(2), "nobody");
    EXPECT_EQ(diner_of(1), "nobody");
}

TEST_F(fingerprints, a_damaged_template_matches_nothing_and_hides_no_other)
{
    reader.enrol("H3", 3);
    const QByteArray sound = biometria::registro_a_objeto<com_huellas>("H3").Huella;
    // Empty, far too short, cut at 90 bytes, and without its first five bytes. Each is stored for
    // H1, and the search must still reach H3.
    for (const QByteArray& damaged : {QByteArray(), QByteArray("FP3"), sound.left(90), sound.mid(5)}) {
        ASSERT_TRUE(biometria::grabar_huella("H1", damaged));
        EXPECT_EQ(diner_of(3), "H3");
        EXPECT_FALSE(bio.verificar(damaged));
    }
}

TEST_F(fingerprints, an_enrolment_borrows_the_reader_from_a_waiting_register)
{
    reader.enrol("H1", 1);
    QStringList answers;
    bio.identificar([&](const std::optional<QString>& id) { answers += id.value_or("nobody"); });
    // The register has to hold the reader before the enrolment starts, or nothing would be
    // borrowed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bio.Estado == "Lector conectado - coloque el dedo"; }));

    reader.enrol("H2", 2);
    reader.touch(1);

    EXPECT_THAT(answers, ElementsAre("H1"));
}

TEST_F(fingerprints, an_enrolment_left_midway_gives_the_reader_back_to_the_register)
{
    reader.enrol("H1", 1);
    QStringList answers;
    bio.identificar([&](const std::optional<QString>& id) { answers += id.value_or("nobody"); });
    {
        // Leaving this block destroys the enrolment two samples in, which is what hands the reader
        // back.
        biometria enrolment;
        enrolment.capturar(biometria::purpose::enrolment);
        reader.touch(2, 2);
        EXPECT_EQ(enrolment.FeaturesNecesarias, test_reader::samples_to_enrol - 2);
    }
    reader.touch(1);

    EXPECT_THAT(answers, ElementsAre("H1"));
    EXPECT_EQ(sql("SELECT Id_Comensal FROM com_huellas").size(), 1);
}

TEST_F(database_test, without_a_reader_an_identification_just_waits)
{
    biometria bio;
    bio.identificar([](const std::optional<QString>&) { ADD_FAILURE(); });

    EXPECT_TRUE(QTest::qWaitFor([&] { return bio.Estado == "Lector desconectado"; }));
    EXPECT_FALSE(bio.Activado);
    EXPECT_TRUE(bio.ErrorMsg.startsWith("Activar: "));
}

} // namespace
} // namespace morvel
