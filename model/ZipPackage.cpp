/*
 * Finds the parts of a ZIP archive held in memory and unpacks them one at a time. open() searches
 * backwards for the end record, walks the central directory it points to and fills two parallel
 * vectors, where one index stands for the same part in both. read() looks a name up there, follows
 * the entry to its local header and copies or inflates the data behind it. The archive itself is
 * not copied, so its bytes must stay in place for as long as read() is called.
 */
#include "ZipPackage.h"

#include <zlib.h>

#include <algorithm>

namespace {

uint16_t le16(const unsigned char* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

uint32_t le32(const unsigned char* p)
{
    // Each byte is widened before its shift, since a top byte of 0x80 or more shifted by 24 would
    // not fit a signed int.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

constexpr uint32_t kEndOfCentral = 0x06054b50;
constexpr uint32_t kCentral = 0x02014b50;
constexpr uint32_t kLocal = 0x04034b50;
constexpr size_t kEndSize = 22;
constexpr size_t kCentralSize = 46;
constexpr size_t kLocalSize = 30;
constexpr uint16_t kStored = 0;
constexpr uint16_t kDeflated = 8;

} // namespace

bool ZipPackage::open(const char* data, size_t size)
{
    m_data = reinterpret_cast<const unsigned char*>(data);
    m_size = size;
    m_names.clear();
    m_entries.clear();
    if (size < kEndSize)
        return false;
    // The end record sits at the end, before a comment of at most 64 KB.
    size_t end = size - kEndSize + 1;
    const size_t lowest = size > kEndSize + 0xFFFF ? size - kEndSize - 0xFFFF : 0;
    bool found = false;
    // The test uses end before lowering it, so the body starts at the last place a record fits:
    // with 100 bytes, end starts at 79 and 78 is tried first. If nothing matches down to 0, end
    // wraps round, so it is used only when found is set.
    while (end-- > lowest) {
        if (le32(m_data + end) == kEndOfCentral) {
            found = true;
            break;
        }
    }
    if (!found)
        return false;
    const unsigned char* e = m_data + end;
    const uint16_t count = le16(e + 10);
    const uint32_t centralSize = le32(e + 12);
    const uint32_t centralOffset = le32(e + 16);
    // The offset is tested first so that the subtraction after it cannot wrap.
    if (size_t(centralOffset) > end || size_t(centralSize) > end - centralOffset)
        return false;
    size_t at = centralOffset;
    const size_t centralEnd = size_t(centralOffset) + centralSize;
    m_names.reserve(count);
    m_entries.reserve(count);
    for (uint16_t i = 0; i < count; ++i) {
        // at never passes centralEnd, because each record is checked whole before it is stepped
        // over.
        if (centralEnd - at < kCentralSize || le32(m_data + at) != kCentral)
            return false;
        const unsigned char* c = m_data + at;
        Entry entry;
        entry.method = le16(c + 10);
        entry.compressedSize = le32(c + 20);
        const size_t nameLength = le16(c + 28);
        const size_t extraLength = le16(c + 30);
        const size_t commentLength = le16(c + 32);
        entry.localOffset = le32(c + 42);
        const size_t record = kCentralSize + nameLength + extraLength + commentLength;
        if (centralEnd - at < record)
            return false;
        m_names.emplace_back(reinterpret_cast<const char*>(c + kCentralSize), nameLength);
        m_entries.push_back(entry);
        at += record;
    }
    return true;
}

bool ZipPackage::has(std::string_view name) const
{
    return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
}

ZipPackage::Read ZipPackage::read(std::string_view name, Part& out) const
{
    out.storage.clear();
    out.size = 0;
    // If a name occurs twice, the first entry is the one read.
    const auto it = std::find(m_names.begin(), m_names.end(), name);
    if (it == m_names.end())
        return Read::Missing;
    const Entry& entry = m_entries[size_t(it - m_names.begin())];
    // The data follows the local header, whose name and extra field may
    // differ in length from the central directory's.
    const size_t local = entry.localOffset;
    if (local > m_size || m_size - local < kLocalSize || le32(m_data + local) != kLocal)
        return Read::Damaged;
    const size_t start = local + kLocalSize + le16(m_data + local + 26) + le16(m_data + local + 28);
    if (start > m_size || m_size - start < entry.compressedSize)
        return Read::Damaged;
    const unsigned char* in = m_data + start;

    if (entry.method == kStored) {
        if (entry.compressedSize > kMaxPartBytes)
            return Read::TooLarge;
        out.storage.reserve(entry.compressedSize + kPadding);
        out.storage.assign(reinterpret_cast<const char*>(in), entry.compressedSize);
    } else if (entry.method == kDeflated) {
        z_stream z{};
        // Negative window bits select raw deflate data, which is how ZIP holds it, without a zlib
        // header.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return Read::Damaged;
        z.next_in = const_cast<unsigned char*>(in);
        z.avail_in = entry.compressedSize;
        // Grown as the data inflates: the declared size is not trusted.
        std::string& buffer = out.storage;
        size_t used = 0;
        int rc = Z_OK;
        while (rc != Z_STREAM_END) {
            // Room is added only when the buffer is full: 64 KB, then 128 KB, doubling up to
            // kMaxPartBytes.
            if (used == buffer.size()) {
                if (buffer.size() >= kMaxPartBytes) {
                    inflateEnd(&z);
                    return Read::TooLarge;
                }
                buffer.resize(std::min(kMaxPartBytes, std::max<size_t>(size_t(64) << 10, buffer.size() * 2)));
            }
            z.next_out = reinterpret_cast<unsigned char*>(buffer.data() + used);
            z.avail_out = uInt(buffer.size() - used);
            rc = inflate(&z, Z_NO_FLUSH);
            used = buffer.size() - z.avail_out;
            // Z_BUF_ERROR with room left: the input ended before the stream.
            if ((rc == Z_BUF_ERROR && z.avail_out > 0) ||
                (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)) {
                inflateEnd(&z);
                buffer.clear();
                return Read::Damaged;
            }
        }
        inflateEnd(&z);
        buffer.resize(used);
    } else {
        return Read::Damaged;
    }
    // The size is taken before the padding goes on: a 10-byte part has size 10 and 74 bytes of
    // storage.
    out.size = out.storage.size();
    out.storage.append(kPadding, '\0');
    return Read::Ok;
}
