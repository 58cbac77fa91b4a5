#include "core/base/cipher.h"
#include "testing/database_test.h"

namespace morvel {
namespace {

TEST(exact_decimal, rounds_halves_away_from_zero_and_groups_thousands)
{
    const std::tuple<decimal, int, const char*> cases[] = {
        {2.675_d, 2, "2.68"},  {-2.675_d, 2, "-2.68"},     {2.674999_d, 2, "2.67"},
        {-0.004_d, 2, "0.00"}, {999.995_d, 2, "1,000.00"}, {-123456.5_d, 0, "-123,457"},
        {7, 4, "7.0000"},
    };
    for (const auto& [number, decimals, shown] : cases)
        EXPECT_EQ(number.grouped(decimals), shown);
}

TEST(exact_decimal, arithmetic_loses_nothing_and_throws_when_it_would)
{
    EXPECT_EQ(0.1_d + 0.2_d, 0.30_d);
    EXPECT_EQ(123456789012.345678_d * 1000.000001_d, 123456789135802.467012345678_d);
    EXPECT_EQ(decimal(-2) / 3, -0.666666666667_d);
    EXPECT_EQ((11.80_d / 1.18_d).text(), "10");
    EXPECT_LT(-1.5_d, -1.49_d);
    EXPECT_THROW(1 / 0.00_d, std::domain_error);
    const decimal huge = 100000000000000000000.0_d;
    EXPECT_THROW(huge * huge, std::overflow_error);
}

TEST(exact_decimal, is_read_strictly_or_from_the_start_of_a_text)
{
    for (const QString bad : {"", "-", ".", "1,5", "1.2.3", "1e3", " 1"})
        EXPECT_FALSE(decimal::parse(bad)) << bad;
    EXPECT_EQ(decimal::leading(u" -18.50 %"), -18.5_d);
    EXPECT_EQ(decimal::leading(u"S/ 4"), 0);
    // The server gives some expressions thirty decimals or more.
    EXPECT_EQ(decimal::leading(u"1234567.50000000000000000000000000000000000000"), 1234567.5_d);
}

TEST(installation_cipher, matches_the_known_texts_and_gives_nothing_for_a_wrong_key)
{
    const cipher key("clave-prueba1");
    EXPECT_EQ(key.encriptar_codigo("abc"), "LbnGy6ym2xBxa0eek0vwyg==");
    EXPECT_EQ(key.encriptar_codigo("AÑO"), "URF2CRn0gA3khmILfy+rlQ==");
    EXPECT_EQ(key.desencriptar_codigo("URF2CRn0gA3khmILfy+rlQ=="), "AÑO");
    EXPECT_EQ(key.encriptar_codigo("0123456789abcdef").size(), 44);
    for (const char* bad : {"", "abc", "no es base 64", "YWJj"})
        EXPECT_EQ(key.desencriptar_codigo(bad), "") << bad;
    EXPECT_EQ(cipher("otra").desencriptar_codigo("LbnGy6ym2xBxa0eek0vwyg=="), "");
    EXPECT_EQ(cipher("").encriptar_codigo("abc"), "");
}

TEST(dates, times_and_the_empty_date_convert_both_ways)
{
    for (const auto& [text, minutes] :
         {std::pair{" 08:30 ", 510}, {"25:99", 1599}, {"8:30", 0}, {"08-30", 0}, {"xx:05", 5}, {"", 0}})
        EXPECT_EQ(horas_a_numeros(text), minutes) << text;
    EXPECT_EQ(numeros_a_hora(1439), "23:59");
    EXPECT_EQ(fecha_a_texto_sql({}), "1900-01-01");
    EXPECT_TRUE(date_from_sql(u"1900-01-01").isNull());
    EXPECT_EQ(value::typed("F", "31/12/2026").date(), QDate(2026, 12, 31));
    EXPECT_TRUE(value::typed("F", "30/02/2026").date().isNull());
    EXPECT_EQ(date_in_words({2026, 9, 23}), "MIÉRCOLES 23 DE SEPTIEMBRE DEL 2026");
}

TEST(texts, every_byte_survives_and_a_foreign_character_takes_one_place)
{
    QByteArray bytes;
    for (int code = 0; code < 256; ++code)
        bytes += char(code);
    EXPECT_EQ(to_windows_1252(from_windows_1252(bytes)), bytes);
    EXPECT_EQ(to_windows_1252(u"€Ñ中😀."), QByteArray("\x80\xD1??."));
    // A letter typed as its base and a separate accent is the letter.
    EXPECT_EQ(to_windows_1252(u"Jose\u0301 N\u0303"), QByteArray("Jos\xE9 \xD1"));
}

TEST(texts, the_first_character_that_windows_1252_lacks_is_found_whole)
{
    const std::pair<QString, std::optional<char32_t>> cases[] = {
        {from_windows_1252(QByteArray("\x80\x81\x8A\x9F\xA0\xD1\xE1\xFC\xFF\t\r\n")), std::nullopt},
        {"", std::nullopt},
        {"e\u0301", std::nullopt},
        {"Иван李", U'И'},
        {"Ana 😀 李", U'😀'},
        {"u\u0308\u0301", U'ǘ'},
        {QString("a") + QChar(0xD83D) + QString("b"), char32_t(0xD83D)},
        {QString("a") + QChar(0xDE00), char32_t(0xDE00)},
    };
    for (const auto& [text, found] : cases)
        EXPECT_EQ(foreign_character(text), found) << text;
}

TEST(texts, patterns_match_in_order_and_file_names_stay_in_their_folder)
{
    EXPECT_TRUE(contains_pattern(u"ARROZ CON POLLO", u"RR_Z%POL"));
    EXPECT_FALSE(contains_pattern(u"ARROZ CON POLLO", u"POL%ARROZ"));
    EXPECT_FALSE(contains_pattern(u"ARROZ", u"Z_"));
    EXPECT_EQ(safe_file_name("../a\\b\n:c"), "_._a_b__c");
}

} // namespace
} // namespace morvel
