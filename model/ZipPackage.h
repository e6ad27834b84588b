#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The parts of a ZIP package (an .ods or .xlsx file), read from memory. Each
// part is limited by the bytes it really inflates to, whatever its header
// declares, so a small file cannot make a large part.
class ZipPackage {
public:
    // The most a part may hold.
    static constexpr size_t kMaxPartBytes = size_t(64) << 20;
    // Zero bytes kept after every part read: an XML parser that looks one
    // character ahead finds a terminator there, never memory past the end.
    static constexpr size_t kPadding = 64;

    // False when the bytes are not a ZIP archive this reader understands.
    bool open(const char* data, size_t size);

    bool has(std::string_view name) const;
    const std::vector<std::string>& names() const { return m_names; }

    // A part's bytes, followed by kPadding zero bytes that are not its own.
    struct Part {
        std::string storage;
        size_t size = 0;
        const char* data() const { return storage.data(); }
        std::string_view view() const { return std::string_view(storage.data(), size); }
    };

    enum class Read { Ok, Missing, Damaged, TooLarge };
    Read read(std::string_view name, Part& out) const;

private:
    struct Entry {
        uint16_t method = 0;
        uint32_t compressedSize = 0;
        uint32_t localOffset = 0;
    };
    const unsigned char* m_data = nullptr;
    size_t m_size = 0;
    std::vector<std::string> m_names;
    std::vector<Entry> m_entries;
};
