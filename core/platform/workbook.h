#pragma once

#include "core/base/value.h"
#include "core/platform/xlsx/cells.h"

#include <memory>

namespace morvel {

/// The first sheet of an .xlsx file, to read or to fill. The rest of the file is kept as it is.
///
///     auto book = workbook::from_template("vtasxcaja");
///     book->set("B3", caja.text("Cod_Caja"));
///     book->set_row({12, 1}, {venta["Cod_Venta"], venta["Fecha"], venta["Total"]});
///     book->style(cell_range({12, 1}, {12, 17}), {.fill = 0xF8CBAD});
///     return book->show();
class workbook {
public:
    /// Nothing, after a message, when the file is damaged, too large or not a workbook.
    static std::optional<workbook> open(const QString& path);
    /// Opens what copiar_plantilla makes.
    static std::optional<workbook> from_template(const QString& plantilla, const QString& destino = {});

    workbook(workbook&&) noexcept;
    workbook& operator=(workbook&&) noexcept;
    ~workbook();

    const QString& path() const;

    /// Text, number or date; null for an empty cell or an error. Of a formula, the result that was saved.
    value cell(cell_ref place) const;
    /// The last row that holds anything.
    int last_row() const;

    /// With the value's own type, so a text is never a formula. The cell keeps the look that the template
    /// gives it, its row or its column; a date that has no date format there gets dd/mm/yyyy.
    void set(cell_ref place, const value& content);
    /// That cell and those to its right.
    void set_row(cell_ref first, const QList<value>& contents);
    void style(cell_range range, const cell_style& changes);
    void merge(cell_range range);
    void set_width(int column, int characters);

    /// Writes the whole file, or tells the user and leaves it as it was.
    [[nodiscard]] bool save() const;
    /// Saves it and hands it to the desktop's spreadsheet program, without waiting for it. Once the desktop
    /// has answered, one notice says what happened: `done` and where the file lies, or, when no program
    /// opens it, `done`, that, and where it lies. Without `done` a workbook that opens needs no notice.
    /// False when it could not be saved or there is no opener.
    bool show(const QString& done = {}) const;

private:
    struct contents;

    explicit workbook(const QString& path);

    std::unique_ptr<contents> contents_;
};

/// Copies Plantillas/<plantilla>.xlsx, to a new file in TmpFiles unless told where, and gives the copy's
/// path. It never replaces a file. Says why when it gives nothing.
std::optional<QString> copiar_plantilla(const QString& plantilla, const QString& destino = {});

} // namespace morvel
