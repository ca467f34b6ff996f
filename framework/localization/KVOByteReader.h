#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// Reads lines, key-and-value dictionaries and CSV records from a byte buffer of UTF-8 text.
class KVOByteReader {
public:
    explicit KVOByteReader(std::vector<std::uint8_t> bytes) : mBuffer(std::move(bytes)) {}
    explicit KVOByteReader(std::string_view text) : mBuffer(text.begin(), text.end()) {}

    /// The whole file at that path, through the framework's file system; throws std::runtime_error when it
    /// cannot be read.
    static KVOByteReader Open(const std::string& path);

    bool canRead() const { return mOffset < mBuffer.size(); }

    /// The next line, without its line-end byte (LF or CR); none at the end. Skipping empty lines also skips
    /// every control byte before the line, tabs included.
    std::optional<std::string> ReadLine(bool skipEmptyLines = true);
    static std::string ReadLine(std::span<const std::uint8_t> buffer, std::size_t start, std::size_t count);

    /// "key = value" lines; "//" starts a comment line; backslash-n is a line feed; a later key wins.
    std::map<std::string, std::string> ReadDictionary();

    /// The next record: commas separate fields; a field opened by a double quote runs to its closing quote
    /// across commas and lines and writes a quote as two; backslash-n is a line feed. None at the end.
    /// The list is reused by the next call.
    const std::vector<std::string>* ReadCSV();

private:
    std::vector<std::uint8_t> mBuffer;
    std::size_t mOffset = 0;
    std::vector<std::string> mTemp;
};
