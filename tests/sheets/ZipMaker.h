/*
 * Builds ZIP archives in memory for tests. zip() walks the entries once, writing each local header
 * and body to the output while the matching central records collect in a second buffer. That
 * buffer and the end record are added last, because they need the offsets found on the way. One
 * lambda writes both kinds of header, so a made-up size appears in both alike, while the checksum
 * and the compressed size stay true.
 */
#pragma once
// ZIP packages made in the tests: stored or deflated entries, and the sizes
// their headers declare, when a test wants them to lie.
#include <QByteArray>

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace zipmaker {

struct Entry {
    QByteArray name;
    QByteArray data;
    bool deflate = false;
    std::optional<uint32_t> declaredSize; // the uncompressed size the headers give
};

inline void le16(QByteArray& out, uint32_t v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// Low half first: 0x04034b50 becomes the bytes 50 4b 03 04, which begin with "PK".
inline void le32(QByteArray& out, uint32_t v)
{
    le16(out, v & 0xFFFF);
    le16(out, v >> 16);
}

// Raw deflate, as ZIP keeps it.
inline QByteArray deflateRaw(const QByteArray& data)
{
    z_stream z{};
    // Negative window bits make zlib leave out its own header and checksum, which ZIP entries do
    // not carry.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    // A single call finishes the stream, because deflateBound() has given the output enough room.
    deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

inline QByteArray zip(const std::vector<Entry>& entries)
{
    QByteArray out;
    QByteArray central;
    for (const Entry& e : entries) {
        // Taken before the local header is written, since the central record must point to where
        // that header starts.
        const uint32_t offset = uint32_t(out.size());
        const uint32_t crc =
            uint32_t(crc32(0, reinterpret_cast<const Bytef*>(e.data.constData()), uInt(e.data.size())));
        const QByteArray body = e.deflate ? deflateRaw(e.data) : e.data;
        const uint32_t size = e.declaredSize.value_or(uint32_t(e.data.size()));
        auto header = [&](QByteArray& to, bool isCentral) {
            le32(to, isCentral ? 0x02014b50 : 0x04034b50);
            // The central record has one more version field in front.
            if (isCentral)
                le16(to, 20);
            le16(to, 20);
            le16(to, 0);
            le16(to, e.deflate ? 8 : 0);
            le16(to, 0);
            le16(to, 0x21);
            le32(to, crc);
            le32(to, uint32_t(body.size()));
            le32(to, size);
            le16(to, uint32_t(e.name.size()));
            le16(to, 0);
            if (isCentral) {
                le16(to, 0);
                le16(to, 0);
                le16(to, 0);
                le32(to, 0);
                le32(to, offset);
            }
            to += e.name;
        };
        header(out, false);
        out += body;
        header(central, true);
    }
    const uint32_t centralOffset = uint32_t(out.size());
    out += central;
    le32(out, 0x06054b50);
    le16(out, 0);
    le16(out, 0);
    le16(out, uint32_t(entries.size()));
    le16(out, uint32_t(entries.size()));
    le32(out, uint32_t(central.size()));
    le32(out, centralOffset);
    le16(out, 0);
    return out;
}

} // namespace zipmaker
