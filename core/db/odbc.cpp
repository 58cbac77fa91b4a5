/*
 * Runs SQL through the ODBC C interface and turns its results into values and its failures into
 * exceptions. A connection sets up its session once, then makes a short-lived statement for each
 * run, which binds the parameters, executes, reads the first result and drains the rest. Rows
 * arrive in blocks when every column is short enough, otherwise cell by cell, and both ways
 * convert text through text_value. Text crosses to and from the driver as Windows-1252.
 */
#include "core/db/odbc.h"

#include "core/base/dates.h"
#include "core/base/text.h"

#include <QDateTime>
#include <QRegularExpression>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <array>
#include <ranges>
#include <vector>

namespace morvel::odbc {
namespace {

constexpr std::uintptr_t login_timeout_seconds = 5;

SQLCHAR* sql_chars(QByteArray& bytes) { return reinterpret_cast<SQLCHAR*>(bytes.data()); }

// SQL_NO_DATA passes because it is an ordinary end, of rows or of results, and callers compare for
// it themselves. Call this straight after the ODBC function it judges: the next call on the same
// handle replaces the diagnostics read here.
void check(SQLRETURN code, SQLSMALLINT kind, SQLHANDLE handle)
{
    if (SQL_SUCCEEDED(code) || code == SQL_NO_DATA)
        return;
    // Field by field: SQLGetDiagRec loses any message that holds an accented letter.
    std::array<SQLCHAR, 1024> message{};
    // Five characters of SQLSTATE and the terminator.
    std::array<SQLCHAR, 6> state{};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    SQLGetDiagField(kind, handle, 1, SQL_DIAG_MESSAGE_TEXT, message.data(), message.size(), &length);
    SQLGetDiagField(kind, handle, 1, SQL_DIAG_NATIVE, &native, 0, &length);
    SQLGetDiagField(kind, handle, 1, SQL_DIAG_SQLSTATE, state.data(), state.size(), &length);
    // Strips the leading run of bracketed names that drivers and the server put before a message:
    // "[a][b]Text" becomes "Text". Brackets further on stay.
    static const QRegularExpression driver_tags(R"(^(\[[^\]]*\])+)");
    const QString text = from_windows_1252(reinterpret_cast<const char*>(message.data())).remove(driver_tags);
    // A failure without a state of its own still came from the driver, and is not one of ours.
    const QString sqlstate = QString::fromLatin1(reinterpret_cast<const char*>(state.data()));
    throw error(text.isEmpty() ? "Error de la base de datos" : text, native,
                sqlstate.isEmpty() ? "HY000" : sqlstate);
}

SQLHENV environment()
{
    // Made on first use and shared by all connections for the life of the process. The ODBC
    // version has to be set before a connection handle can be allocated from it.
    static const SQLHENV shared = [] {
        SQLHENV handle = nullptr;
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &handle);
        SQLSetEnvAttr(handle, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        return handle;
    }();
    return shared;
}

QString time_zone()
{
    // The offset in force now, daylight saving included. The sign is written apart because the
    // minutes are passed on as an absolute value: -300 gives '-' and 300.
    const int minutes = QDateTime::currentDateTime().offsetFromUtc() / 60;
    return (minutes < 0 ? '-' : '+') + numeros_a_hora(std::abs(minutes));
}

// One statement handle and the buffers that the driver reads from or writes to. The driver keeps
// plain addresses, so the object can be neither copied nor moved, and its destructor frees the
// handle also when run throws.
class statement {
public:
    explicit statement(SQLHDBC connection)
    {
        // With no statement handle yet, the reason for a failure is found on the connection.
        odbc::check(SQLAllocHandle(SQL_HANDLE_STMT, connection, &handle_), SQL_HANDLE_DBC, connection);
    }
    ~statement() { SQLFreeHandle(SQL_HANDLE_STMT, handle_); }
    Q_DISABLE_COPY_MOVE(statement)

    outcome run(const QString& sql, const QList<value>& values)
    {
        bind(values);
        QByteArray text = to_windows_1252(sql);
        check(SQLExecDirect(handle_, sql_chars(text), SQLINTEGER(text.size())));

        outcome result;
        // A statement that yields no columns, such as an update, has a row count instead of rows.
        if (const SQLSMALLINT columns = column_count(); columns > 0) {
            result.rows = fetch(columns);
        } else {
            SQLLEN matched = 0;
            SQLRowCount(handle_, &matched);
            result.matched = matched;
        }
        // A CALL yields further results after its rows, at least its final status. Reading to the
        // end brings out an error raised after the first result and leaves the connection free for
        // the next statement. Only the first result is kept.
        for (SQLRETURN more; (more = SQLMoreResults(handle_)) != SQL_NO_DATA;)
            check(more);
        return result;
    }

private:
    // What the driver reads at execution, not at binding, so both fields must stay in place until
    // SQLExecDirect returns.
    struct parameter {
        QByteArray bytes;
        SQLLEN length;
    };

    void check(SQLRETURN code) { odbc::check(code, SQL_HANDLE_STMT, handle_); }

    void bind(const QList<value>& values)
    {
        // The driver is given the address of each length. Without this reserve, a growing vector
        // would move the earlier elements and leave those addresses dangling.
        parameters_.reserve(values.size());
        for (const value& each : values) {
            const QByteArray bytes = each.bytes();
            parameter& bound = parameters_.emplace_back(bytes, bytes.size());
            const SQLSMALLINT type = each.is_bytes()    ? SQL_LONGVARBINARY
                                     : each.is_number() ? SQL_DECIMAL
                                                        : SQL_VARCHAR;
            // Numbers travel as text declared as decimals with their own scale. The column size is
            // one more than the length because a size of 0, which an empty text would give, can be
            // rejected.
            check(SQLBindParameter(handle_, SQLUSMALLINT(parameters_.size()), SQL_PARAM_INPUT,
                                   each.is_bytes() ? SQL_C_BINARY : SQL_C_CHAR, type, bytes.size() + 1,
                                   each.is_number() ? each.number().scale() : 0, bound.bytes.data(),
                                   bound.length, &bound.length));
        }
    }

    SQLSMALLINT column_count()
    {
        SQLSMALLINT count = 0;
        check(SQLNumResultCols(handle_, &count));
        return count;
    }

    result_set fetch(SQLSMALLINT columns)
    {
        QStringList names;
        std::vector<SQLSMALLINT> types(columns);
        std::vector<SQLULEN> sizes(columns);
        for (SQLSMALLINT column = 0; column < columns; ++column) {
            std::array<SQLCHAR, 256> name{};
            check(SQLDescribeCol(handle_, column + 1, name.data(), name.size(), nullptr, &types[column],
                                 &sizes[column], nullptr, nullptr));
            names += from_windows_1252(reinterpret_cast<const char*>(name.data()));
        }

        result_set rows(names);
        // A single column that does not fit sends the whole result down the cell-by-cell path.
        if (std::ranges::all_of(std::views::iota(0, int(columns)),
                                [&](int n) { return fits_a_block(types[n], sizes[n]); })) {
            fetch_in_blocks(rows, types, sizes);
            return rows;
        }
        for (SQLRETURN fetched; (fetched = SQLFetch(handle_)) != SQL_NO_DATA;) {
            check(fetched);
            QList<value> row;
            row.reserve(columns);
            // Left to right, since ODBC drivers may refuse SQLGetData for a column before the last
            // one read.
            for (SQLSMALLINT column = 0; column < columns; ++column)
                row += cell(column + 1, types[column]);
            rows.append(std::move(row));
        }
        return rows;
    }

    /// Room for a value's text beyond the size that the driver gives its column: a sign, a point, an exponent
    /// or a fraction of a second.
    static constexpr SQLULEN spare_room = 40;
    /// A block is at most 256 rows and, so that a result of a few rows costs little room, some 256 KB.
    static constexpr SQLULEN most_block_rows = 256, block_bytes = 256 << 10;

    /// Whether a column's every value is text of a known largest size, which the driver can then write into
    /// buffers a block of rows at a time instead of a call for each cell. Long texts and bytes are read cell
    /// by cell.
    static bool fits_a_block(SQLSMALLINT type, SQLULEN size)
    {
        constexpr std::array others{SQL_CHAR,      SQL_VARCHAR,   SQL_REAL,          SQL_FLOAT,
                                    SQL_TYPE_DATE, SQL_TYPE_TIME, SQL_TYPE_TIMESTAMP};
        return size <= 1000 && (is_number(type) || std::ranges::find(others, type) != others.end());
    }

    /// Which columns are read as decimals.
    static bool is_number(SQLSMALLINT type)
    {
        // SQL_REAL and SQL_FLOAT are absent, so text_value leaves them as text although they can
        // be read in blocks.
        switch (type) {
        case SQL_DECIMAL:
        case SQL_NUMERIC:
        case SQL_TINYINT:
        case SQL_SMALLINT:
        case SQL_INTEGER:
        case SQL_BIGINT:
        case SQL_DOUBLE: return true;
        default: return false;
        }
    }

    void fetch_in_blocks(result_set& rows, const std::vector<SQLSMALLINT>& types,
                         const std::vector<SQLULEN>& sizes)
    {
        // The buffers of one column for a whole block: the text of row n starts at n * width, and
        // its length is lengths[n].
        struct bound {
            SQLLEN width;
            std::unique_ptr<char[]> texts;
            std::vector<SQLLEN> lengths;
        };
        SQLULEN row_bytes = 0;
        for (const SQLULEN size : sizes)
            row_bytes += size + spare_room;
        // Ten columns of size 255 take 2950 bytes a row, so 262144 / 2950 gives 88 rows. Narrow
        // rows stop at 256, and a row wider than the whole allowance still gets a block of one.
        const SQLULEN block_rows = std::clamp<SQLULEN>(block_bytes / row_bytes, 1, most_block_rows);
        std::vector<bound> columns;
        for (std::size_t n = 0; n < types.size(); ++n) {
            const SQLLEN width = SQLLEN(sizes[n] + spare_room);
            // No reserve is needed here: when the vector grows, the elements move but the heap
            // memory they own, which is what the driver is given, stays where it is.
            bound& column =
                columns.emplace_back(width, std::make_unique_for_overwrite<char[]>(block_rows * width),
                                     std::vector<SQLLEN>(block_rows));
            check(SQLBindCol(handle_, SQLUSMALLINT(n + 1), SQL_C_CHAR, column.texts.get(), width,
                             column.lengths.data()));
        }
        // The driver writes here at each SQLFetch how many rows it delivered. With blocks of 256,
        // a result of 300 rows comes as 256 and then 44; the rest of the second block is stale.
        SQLULEN fetched_rows = 0;
        check(SQLSetStmtAttr(handle_, SQL_ATTR_ROW_BIND_TYPE, SQL_BIND_BY_COLUMN, 0));
        check(SQLSetStmtAttr(handle_, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(block_rows), 0));
        check(SQLSetStmtAttr(handle_, SQL_ATTR_ROWS_FETCHED_PTR, &fetched_rows, 0));

        for (SQLRETURN fetched; (fetched = SQLFetch(handle_)) != SQL_NO_DATA;) {
            check(fetched);
            for (SQLULEN at = 0; at < fetched_rows; ++at) {
                QList<value> row;
                row.reserve(qsizetype(columns.size()));
                for (std::size_t n = 0; n < columns.size(); ++n) {
                    const bound& column = columns[n];
                    // The length leaves out the terminator, which also needs room. A column of
                    // size 10 has a width of 50, so a text of 49 fits and one of 50 has already
                    // been cut.
                    const SQLLEN length = column.lengths[at];
                    if (length == SQL_NULL_DATA) {
                        row += value();
                        continue;
                    }
                    // The driver says how long a value was even when it cut it.
                    if (length >= column.width)
                        throw error("Un valor de la base de datos es más largo que su columna", 0);
                    row +=
                        text_value(QByteArrayView(column.texts.get() + at * column.width, length), types[n]);
                }
                rows.append(std::move(row));
            }
        }
        // The handle outlives this method, and run still calls SQLMoreResults on it. The driver
        // must forget the addresses of these local buffers first, and fetch single rows again.
        SQLSetStmtAttr(handle_, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
        SQLSetStmtAttr(handle_, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(1), 0);
        SQLFreeStmt(handle_, SQL_UNBIND);
    }

    value cell(SQLUSMALLINT column, SQLSMALLINT type)
    {
        const bool binary = type == SQL_BINARY || type == SQL_VARBINARY || type == SQL_LONGVARBINARY;
        const std::optional<QByteArrayView> bytes = read(column, binary);
        if (!bytes)
            return {};
        // Copied, because the view points into a buffer that the next read overwrites.
        if (binary)
            return bytes->toByteArray();
        return text_value(*bytes, type);
    }

    /// The value of a cell that the driver gave as text.
    value text_value(QByteArrayView bytes, SQLSMALLINT type)
    {
        if (is_number(type))
            return number(bytes);
        if (type == SQL_TYPE_DATE)
            return date_from_sql(from_windows_1252(bytes));
        return from_windows_1252(bytes);
    }

    /// A number as its text would give it, read without making the text when it is plain ASCII, as the server
    /// writes numbers.
    decimal number(QByteArrayView bytes)
    {
        // Left uninitialised: only the part that the copy fills is viewed. ASCII bytes widen to
        // the same UTF-16 code, so longer or non-ASCII text alone needs the real conversion.
        std::array<char16_t, 128> wide;
        if (bytes.size() > qsizetype(wide.size()) ||
            std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; }))
            return decimal::leading(from_windows_1252(bytes));
        std::copy(bytes.begin(), bytes.end(), wide.begin());
        return decimal::leading(QStringView(wide.data(), bytes.size()));
    }

    /// Nearly every cell fits the first read, which also tells how much is left of one that does not. What is
    /// read stays valid until the next read.
    std::optional<QByteArrayView> read(SQLUSMALLINT column, bool binary)
    {
        const SQLSMALLINT type = binary ? SQL_C_BINARY : SQL_C_CHAR;
        // The driver ends text with a zero byte but not binary data, so the first read holds 511
        // characters or 512 bytes.
        const SQLLEN terminator = binary ? 0 : 1;
        const SQLLEN room = SQLLEN(start_.size()) - terminator;

        SQLLEN length = 0;
        check(SQLGetData(handle_, column, type, start_.data(), start_.size(), &length));
        if (length == SQL_NULL_DATA)
            return std::nullopt;
        if (length <= room)
            return QByteArrayView(start_.data(), length);
        // The second SQLGetData continues where the first stopped. For a text of 1300, 511
        // characters are copied from the first read and 789 follow, asked for with room for 790;
        // the terminator falls on the extra byte that QByteArray keeps after its data.
        long_cell_.resize(length);
        std::copy_n(start_.data(), room, long_cell_.data());
        check(
            SQLGetData(handle_, column, type, long_cell_.data() + room, length - room + terminator, &length));
        return QByteArrayView(long_cell_);
    }

    SQLHSTMT handle_ = nullptr;
    // Must not grow past its reserve while the statement is bound.
    std::vector<parameter> parameters_;
    std::array<char, 512> start_;
    QByteArray long_cell_;
};

} // namespace

connection::connection(const QString& connection_text)
{
    SQLHDBC handle = nullptr;
    check(SQLAllocHandle(SQL_HANDLE_DBC, environment(), &handle), SQL_HANDLE_ENV, environment());
    // Owned before connecting, so that a failure in any later step releases the handle as well.
    handle_.reset(handle);
    // Takes effect only when set before the connection is made. The result is not checked, so a
    // driver without this attribute can still connect.
    SQLSetConnectAttr(handle, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(login_timeout_seconds), 0);

    QByteArray text = to_windows_1252(connection_text);
    // With SQL_DRIVER_NOPROMPT, an incomplete connection text is an error instead of a dialog of
    // the driver's.
    check(
        SQLDriverConnect(handle, nullptr, sql_chars(text), SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT),
        SQL_HANDLE_DBC, handle);

    // These settings belong to the session, so each new connection repeats them. The strict mode
    // makes the server refuse a value that does not fit instead of altering it, and the time zone
    // makes its current time follow this station's clock.
    run("SET collation_connection = latin1_spanish_ci, time_zone = '" + time_zone() +
        "', sql_mode = 'STRICT_ALL_TABLES,NO_ZERO_DATE,NO_ZERO_IN_DATE,ERROR_FOR_DIVISION_BY_ZERO,"
        "NO_ENGINE_SUBSTITUTION'");
    // A check made after taking a lock must see what the lock's last holder committed.
    run("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED");
}

void connection::disconnect::operator()(void* handle) const
{
    // A connected handle cannot be freed, so disconnecting comes first. Where the connection was
    // never made this call merely fails, and the handle is freed all the same.
    SQLDisconnect(handle);
    SQLFreeHandle(SQL_HANDLE_DBC, handle);
}

outcome connection::run(const QString& sql, const QList<value>& values)
{
    // The temporary statement lasts until the end of this line, so its handle is freed before the
    // caller sees the outcome.
    return statement(handle_.get()).run(sql, values);
}

} // namespace morvel::odbc
