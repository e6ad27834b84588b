/*
 * Tells a spreadsheet's format from its bytes, reads separated text within a workbook's limits,
 * and turns a result into bytes and back. The ZIP signature is tested before the text check, and
 * the file name only chooses between the two text formats. Text rows come from CsvReader and are
 * then cut to the cell limit that decode enforces. The encoder and decoder walk the same fields in
 * the same order, so a change to one needs the same change in the other.
 */
#include "SheetFormat.h"

#include "CsvReader.h"
#include "WorkbookCells.h"
#include "ZipPackage.h"

#include <QFileInfo>

#include <cstdint>
#include <cstring>
#include <string_view>

namespace SheetFormat {

namespace {

// Text files have no NUL bytes, except UTF-16, which starts with its mark.
bool looksLikeText(const QByteArray& bytes)
{
    // Tested before the NUL search, since plain letters in UTF-16 have a zero byte each and would
    // look like binary data.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    // Empty input passes too, so an empty file counts as text.
    return !bytes.contains('\0');
}

SheetReader::Format packageFormat(const QByteArray& bytes)
{
    ZipPackage zip;
    if (!zip.open(bytes.constData(), size_t(bytes.size())))
        return SheetReader::Format::Unknown;
    ZipPackage::Part part;
    // OpenDocument names its type first thing in the package.
    if (zip.read("mimetype", part) == ZipPackage::Read::Ok) {
        const std::string_view type = part.view();
        // Only the first 46 characters, the length of this type, are compared, so a longer type
        // that begins the same way is accepted. Any other readable type settles the matter as
        // Unknown, and the checks below are not reached.
        return type.substr(0, 46) == "application/vnd.oasis.opendocument.spreadsheet"
                   ? SheetReader::Format::Ods
                   : SheetReader::Format::Unknown;
    }
    if (zip.read("[Content_Types].xml", part) == ZipPackage::Read::Ok) {
        const std::string_view types = part.view();
        return types.find("spreadsheetml") != std::string_view::npos ||
                       types.find("ms-excel") != std::string_view::npos
                   ? SheetReader::Format::Xlsx
                   : SheetReader::Format::Unknown;
    }
    // Reached only when neither part above could be read.
    return zip.has("content.xml") ? SheetReader::Format::Ods : SheetReader::Format::Unknown;
}

// ---- the result's encoding --------------------------------------------------

constexpr char kHead[] = "CDSR";
// Both marks are used with an explicit length of 4, which leaves out the array's closing NUL. This
// one lets decode tell a whole result from one that was cut off.
constexpr char kTail[] = "END.";

// Lowest byte first whatever the machine's own order: 258 becomes 02 01 00 00.
void put32(QByteArray& out, uint32_t v)
{
    const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    out.append(b, 4);
}

// A read position over bytes it does not own: they must outlive it, and get hands out pointers
// into them, not copies. A failed call leaves the position where it was.
class Input {
public:
    explicit Input(const QByteArray& bytes) : m_bytes(bytes) {}
    bool get32(uint32_t& v)
    {
        if (m_bytes.size() - m_at < 4)
            return false;
        const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.constData() + m_at);
        v = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
        m_at += 4;
        return true;
    }
    bool get(qsizetype n, const char** data)
    {
        // Compared with what remains rather than by adding n to the position, so a huge length
        // cannot overflow.
        if (n < 0 || m_bytes.size() - m_at < n)
            return false;
        *data = m_bytes.constData() + m_at;
        m_at += n;
        return true;
    }
    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

} // namespace

// "words.TSV" gives Tsv and "words.txt" gives Csv, but a ZIP package stays a package under either
// name.
SheetReader::Format detect(const QByteArray& bytes, const QString& fileName)
{
    if (bytes.startsWith("PK\x03\x04"))
        return packageFormat(bytes);
    if (!looksLikeText(bytes))
        return SheetReader::Format::Unknown;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == QLatin1String("tsv") || suffix == QLatin1String("tab") ? SheetReader::Format::Tsv
                                                                            : SheetReader::Format::Csv;
}

namespace {
// A CSV cell is cut where a workbook's is, past what any card side holds,
// so that a card makes the same of it: trimmed first, as a card side is,
// and ending in a letter once cut, so that it is still too long.
void boundCells(SheetRows& rows)
{
    // Counted in UTF-16 units here, as decode counts a cell's length.
    const qsizetype limit = qsizetype(WorkbookCells::kMaxCellBytes);
    for (QStringList& row : rows)
        for (QString& cell : row)
            if (cell.size() > limit) {
                cell = cell.trimmed();
                // Trimming alone may bring the cell within the limit, and then it is kept whole.
                if (cell.size() > limit) {
                    cell.truncate(limit);
                    cell[limit - 1] = u'x';
                }
            }
}
} // namespace

SheetReader::Result readSeparated(const QByteArray& bytes, SheetReader::Format format)
{
    SheetReader::Result r;
    r.format = format;
    CsvReader::Bounds bounds;
    bounds.columns = WorkbookCells::kColumns;
    bounds.records = WorkbookCells::kMaxRows;
    bounds.recordsWithText = WorkbookCells::kMaxRowsWithText;
    // Points into r, so the count of rows left out lands directly in the result.
    bounds.notKept = &r.rowsNotKept;
    r.rows = CsvReader::read(bytes, format == SheetReader::Format::Tsv ? QChar(u'\t') : QChar(), bounds);
    boundCells(r.rows);
    r.status = SheetReader::Status::Ok;
    return r;
}

QByteArray encode(const SheetReader::Result& r)
{
    // A result with one row holding the single cell "ab" takes 36 bytes: mark 4, four numbers 16,
    // cell count 4, length 4, text 4, end mark 4.
    QByteArray out(kHead, 4);
    put32(out, uint32_t(r.status));
    put32(out, uint32_t(r.format));
    put32(out, uint32_t(r.rowsNotKept));
    put32(out, uint32_t(r.rows.size()));
    for (const QStringList& row : r.rows) {
        // Cells past the column limit are dropped, because decode refuses a whole result over one
        // row that is too wide.
        const qsizetype cells = std::min<qsizetype>(row.size(), WorkbookCells::kColumns);
        put32(out, uint32_t(cells));
        // As UTF-16, exactly as held: text from a file may hold lone
        // surrogates, which UTF-8 cannot carry.
        for (qsizetype c = 0; c < cells; ++c) {
            const QString& text = row[c];
            // The length is in UTF-16 units, so two bytes follow for each.
            put32(out, uint32_t(text.size()));
            out.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        }
    }
    out.append(kTail, 4);
    return out;
}

std::optional<SheetReader::Result> decode(const QByteArray& bytes)
{
    Input in(bytes);
    const char* head = nullptr;
    uint32_t status = 0, format = 0, notKept = 0, rows = 0;
    if (!in.get(4, &head) || std::string_view(head, 4) != std::string_view(kHead, 4) || !in.get32(status) ||
        !in.get32(format) || !in.get32(notKept) || !in.get32(rows))
        return std::nullopt;
    // Checked before the casts and before the resize below, so a bad count cannot ask for a huge
    // allocation. An enumerator with a value above NotASheet or Xlsx would be refused here.
    if (status > uint32_t(SheetReader::Status::NotASheet) || format > uint32_t(SheetReader::Format::Xlsx) ||
        rows > uint32_t(WorkbookCells::kMaxRows) || notKept > uint32_t(WorkbookCells::kMaxRows))
        return std::nullopt;
    SheetReader::Result r;
    r.status = SheetReader::Status(status);
    r.format = SheetReader::Format(format);
    r.rowsNotKept = long(notKept);
    r.rows.resize(rows);
    for (QStringList& row : r.rows) {
        uint32_t cells = 0;
        if (!in.get32(cells) || cells > uint32_t(WorkbookCells::kColumns))
            return std::nullopt;
        if (cells)
            row.reserve(qsizetype(cells));
        for (uint32_t c = 0; c < cells; ++c) {
            uint32_t length = 0;
            const char* text = nullptr;
            // The bytes are known to be present before a string of that length is made.
            if (!in.get32(length) || length > uint32_t(WorkbookCells::kMaxCellBytes) ||
                !in.get(qsizetype(length) * 2, &text))
                return std::nullopt;
            QString cell(qsizetype(length), Qt::Uninitialized);
            std::memcpy(cell.data(), text, size_t(length) * 2);
            row.append(cell);
        }
    }
    const char* tail = nullptr;
    // Bytes left over after the end mark make the result invalid too.
    if (!in.get(4, &tail) || std::string_view(tail, 4) != std::string_view(kTail, 4) || !in.atEnd())
        return std::nullopt;
    return r;
}

} // namespace SheetFormat
