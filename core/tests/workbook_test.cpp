/*
 * Checks reading and writing of xlsx workbooks, starting in each test from a fresh copy of a
 * template. Files are prepared either by a Python script through openpyxl (edit_workbook) or by
 * swapping raw XML parts of the package (with_part). Results are read back both by openpyxl and by
 * the workbook class itself, so an error made alike in writing and reading still shows.
 */
#include "core/platform/workbook.h"
#include "core/platform/xlsx/package.h"
#include "testing/database_test.h"
#include "testing/read_workbook.h"

namespace morvel {
namespace {

using namespace testing;

class workbooks : public folder_test {
protected:
    /// The template with one of its parts replaced, or added.
    QString with_part(const QString& name, const QByteArray& bytes) { return with_parts({{name, bytes}}); }

    /// Or several.
    QString with_parts(const xlsx::package& changes)
    {
        // Reads whatever file path names at that moment and writes the result to a new temporary
        // file, so the source stays as it was. A test that assigns the result to path builds its
        // next change on top of this one.
        xlsx::package parts = xlsx::read_package(path);
        parts.insert(changes);
        const QString changed = temporary_path("xlsx");
        EXPECT_TRUE(xlsx::write_package(changed, parts));
        return changed;
    }

    QString path = copiar_plantilla("Pl_SubirComensal").value();
    const QString sheet_part = "xl/worksheets/sheet1.xml";
};

TEST_F(workbooks, another_program_reads_what_is_written_and_the_rest_of_the_template)
{
    // Adds a formula in the row about to be written, a second sheet and a group of columns. The
    // workbook class is not told of any of them, and all must outlast the save.
    edit_workbook(path, "sheet['J5'] = '=1+1'\nbook.create_sheet('Otra')['A1'] = 'intacta'\n"
                        "sheet.column_dimensions.group('K', 'N')");
    workbook book = workbook::open(path).value();
    // Fills A5 to G5. "007" must stay text and keep its zeros, and the text that starts with =
    // must not become a formula. The null date leaves E5 empty, and the control character, which
    // XML cannot hold, is stored as _x0001_. J5 lies beyond the seven values and keeps its
    // formula.
    book.set_row(
        "A5", {"007", -1234.50_d, "=SUM(A1) <&> Ñ", QDate(2026, 3, 5), QDate(), "a\x01z", QDate(1990, 1, 2)});
    book.set("AB6", "Lunes");
    book.merge({"AB6", "AC7"});
    book.style({"AB6", "AC7"},
               {.fill = 0x4472C4, .font_color = 0xFFFFFF, .borders = true, .centred = true, .wrapped = true});
    book.style(cell_ref("B5"), {.bold = true, .format = "#,##0.000"});
    // Columns 11 to 14 were stored as one range, so giving column 12 its own width must split it
    // into 11, 12 and 13 to 14, with the outer parts keeping 13.
    book.set_width(12, 25);
    book.set_width(8, 7);
    ASSERT_TRUE(book.show());

    EXPECT_THAT(opened_files(), ElementsAre(path));
    EXPECT_EQ(workbook_rows(path, 5).first(),
              "'007|-1234.5|'=SUM(A1) <&> Ñ|05/03/2026||a_x0001_z|02/01/1990|||=1+1");
    EXPECT_EQ(workbook_fact(path,
                            "(c := sheet['AB6']).fill.fgColor.rgb, c.font.color.rgb, c.border.top.style, "
                            "c.alignment.vertical, c.alignment.wrap_text, sheet.merged_cells, "
                            "sheet['B5'].number_format, sheet['B5'].font.b"),
              "FF4472C4 FFFFFFFF thin center True AB6:AC7 #,##0.000 True");
    EXPECT_EQ(workbook_fact(path, "[(d.min, d.max, d.width) for d in sheet.column_dimensions.values()][6:]"),
              "[(7, 7, 18.0), (8, 8, 7.0), (11, 11, 13.0), (12, 12, 25.0), (13, 14, 13.0)]");
    EXPECT_EQ(workbook_fact(path, "sheet['A4'].value, sheet.freeze_panes, book['Otra']['A1'].value"),
              "Tipo Doc. A5 intacta");
    EXPECT_EQ(workbook::open(path)->cell("F5"), "a\x01z");
}

TEST_F(workbooks, cells_are_read_with_their_types_however_they_were_stored)
{
    // This file counts its dates from 1904 and not from 1900, which would shift the birth date by
    // about four years if it were ignored. A9 has a format but no value.
    edit_workbook(path, "book.epoch = openpyxl.utils.datetime.CALENDAR_MAC_1904\n"
                        "sheet.append(['Peña', 0.1 + 0.2, 1e16, date(1990, 12, 31), '#N/A'])\n"
                        "sheet['A9'].number_format = '0.00'");
    const workbook book = workbook::open(path).value();
    // The formatted but empty A9 does not count as a row in use.
    EXPECT_EQ(book.last_row(), 5);
    QStringList cells;
    for (int column = 1; column <= 6; ++column)
        cells += book.cell({5, column}).text();
    // 0.1 + 0.2 is stored as 0.30000000000000004 and must read as 0.3, and 1e16 must come without
    // an exponent. An error value and a cell that was never written both read as empty.
    EXPECT_THAT(cells, ElementsAre("Peña", "0.3", "10000000000000000", "31/12/1990", "", ""));

    // The next two changes build on each other: the texts go into a part with an unusual name,
    // which can be found only through the relationships.
    path = with_part("xl/textos.xml", "<sst><si><t/></si><si><t>LUNA</t></si></sst>");
    path = with_part("xl/_rels/workbook.xml.rels", R"(<Relationships>
        <Relationship Id="rId1" Type="x/worksheet" Target="worksheets/sheet1.xml"/>
        <Relationship Id="rId2" Type="x/sharedStrings" Target="textos.xml"/></Relationships>)");
    // The smallest forms a sheet may take: prefixed element names, and rows and cells without
    // references, which are placed by counting. B1 joins its two runs but leaves out the phonetic
    // hint "?", A2 gives the stored result of its formula, and B2 points to text 1, which is LUNA
    // as the count starts at 0.
    const workbook terse = workbook::open(with_part(sheet_part, R"(<x:worksheet xmlns:x="urn:x"><x:sheetData>
        <x:row><x:c><x:v>4.5E3</x:v></x:c><x:c t="inlineStr"><x:is><x:r><x:t>DE </x:t></x:r><x:r><x:rPr/><x:t>LA</x:t></x:r>
        <x:rPh><x:t>?</x:t></x:rPh></x:is></x:c></x:row><x:row><x:c t="str"><x:f>A9</x:f><x:v>SOL</x:v></x:c>
        <x:c t="s"><x:v>1</x:v></x:c></x:row>
        </x:sheetData></x:worksheet>)"))
                               .value();
    EXPECT_THAT((QList{terse.cell("A1"), terse.cell("B1"), terse.cell("A2"), terse.cell("B2")}),
                ElementsAre(4500, "DE LA", "SOL", "LUNA"));
}

TEST_F(workbooks, a_text_that_looks_like_an_escape_code_comes_back_as_it_was)
{
    // Written as it is, _x0041_ would be read back as the letter A, so its first underscore is
    // itself stored as _x005F_. ZZZZ is not hexadecimal, so the last text needs no change. The
    // texts with control characters check that the code made for the character does not merge with
    // what follows it.
    const QStringList texts = {"_x0041_",    "COD_x00A0_x0041_B", "_x005F_x0041_",
                               "\x01x0041_", "_\x02_x12_",        "a_xZZZZ_"};
    workbook book = workbook::open(path).value();
    for (int row = 0; row < texts.size(); ++row)
        book.set({5 + row, 3}, texts[row]);
    ASSERT_TRUE(book.save());

    EXPECT_EQ(workbook_fact(path, "sheet['C5'].value, sheet['C10'].value"), "_x005F_x0041_ a_xZZZZ_");
    const workbook read = workbook::open(path).value();
    for (int row = 0; row < texts.size(); ++row)
        EXPECT_EQ(read.cell({5 + row, 3}).text(), texts[row]) << row;
}

TEST_F(workbooks, a_damaged_foreign_or_swollen_file_gets_a_message)
{
    const QString cut = temporary_path("xlsx");
    ASSERT_TRUE(write_file(cut, read_file(path)->left(2000)));
    // The damaged cases are a truncated file, a wrong root element, badly nested XML, a row past
    // the 1,048,576 of the format and a part with a DOCTYPE. The swollen ones are small on disk
    // but large once unpacked: 110 million blanks, 200 x 16,000 = 3.2 million cells, and 3.1
    // million shared texts. No single row there exceeds the 16,384 columns allowed, so it is the
    // total that must be limited.
    const std::pair<QString, const char*> cases[] = {
        {cut, "dañado"},
        {with_part("xl/workbook.xml", "<document/>"), "dañado"},
        {with_part(sheet_part, "<worksheet><sheetData><row><c></row></sheetData></worksheet>"), "dañado"},
        {with_part(sheet_part, "<worksheet><sheetData><row r='2000000'/></sheetData></worksheet>"), "dañado"},
        {with_part("xl/styles.xml", "<!DOCTYPE s [<!ENTITY a 'b'>]><s/>"), "dañado"},
        {with_part("relleno", QByteArray(110'000'000, ' ')), "demasiado grande"},
        {with_part(
             sheet_part,
             "<worksheet><sheetData>" +
                 QByteArray("<row>" + QByteArray(16'000, 'c').replace("c", "<c/>") + "</row>").repeated(200) +
                 "</sheetData></worksheet>"),
         "demasiado grande"},
        {with_parts({{"xl/_rels/workbook.xml.rels", R"(<Relationships>
             <Relationship Id="rId1" Type="x/worksheet" Target="worksheets/sheet1.xml"/>
             <Relationship Id="rId2" Type="x/sharedStrings" Target="textos.xml"/></Relationships>)"},
                     {"xl/textos.xml", "<sst>" + QByteArray("<si/>").repeated(3'100'000) + "</sst>"}}),
         "demasiado grande"},
    };
    for (const auto& [file, told] : cases) {
        EXPECT_FALSE(workbook::open(file));
        EXPECT_THAT(message().toStdString(), HasSubstr(told));
    }
}

TEST_F(workbooks, a_template_is_copied_only_when_it_exists_and_over_nothing)
{
    EXPECT_FALSE(copiar_plantilla("Otra"));
    EXPECT_EQ(message(), "No se ha encontrado el archivo de plantilla, comuniquese con soporte");
    // The existing file must keep its content when the copy is refused.
    ASSERT_TRUE(write_file(path, "lleno"));
    EXPECT_FALSE(copiar_plantilla("Pl_SubirComensal", path));
    EXPECT_TRUE(message().contains("ya existe"));
    EXPECT_EQ(read_file(path), "lleno");
}

} // namespace
} // namespace morvel
