/*
 * Parses text from a byte buffer with one forward cursor. The line reader takes the next line and
 * moves the cursor; the dictionary and CSV readers are built on it, so they all share the position
 * and go on where the last call stopped. CSV fields collect in a member list that each call
 * clears, so a caller must use or copy a record before it asks for the next.
 */
#include "framework/localization/KVOByteReader.h"

#include "framework/files/KVOFilesUtils.h"

#include <stdexcept>

namespace {

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    // The search goes on behind each match and never looks at replaced text, so four quotes in a
    // row become two.
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string withLineFeeds(std::string_view text) { return replaceAll(text, "\\n", "\n"); }

std::string unquoted(std::string_view field) { return replaceAll(field, "\"\"", "\""); }

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

} // namespace

KVOByteReader KVOByteReader::Open(const std::string& path) {
    auto bytes = KVOFilesUtils::fileSystem().readBytes(path);
    if (!bytes.ok())
        throw std::runtime_error("cannot read " + path + ": " + std::string(platform::toString(bytes.error())));
    return KVOByteReader(std::move(bytes).value());
}

std::string KVOByteReader::ReadLine(std::span<const std::uint8_t> buffer, std::size_t start, std::size_t count) {
    const auto* begin = reinterpret_cast<const char*>(buffer.data()) + start;
    return std::string(begin, count);
}

std::optional<std::string> KVOByteReader::ReadLine(bool skipEmptyLines) {
    // A line ends at a single byte, so after a CRLF line the cursor rests on the LF, which this
    // skip swallows.
    if (skipEmptyLines)
        while (mOffset < mBuffer.size() && mBuffer[mOffset] < 0x20) ++mOffset;
    if (mOffset >= mBuffer.size()) {
        mOffset = mBuffer.size();
        return std::nullopt;
    }
    std::size_t end = mOffset;
    while (end < mBuffer.size() && mBuffer[end] != '\n' && mBuffer[end] != '\r') ++end;
    std::string line = ReadLine(mBuffer, mOffset, end - mOffset);
    // Steps over the line-end byte. After a last line without one the cursor is one past the size,
    // which the next read sets back.
    mOffset = end + 1;
    return line;
}

std::map<std::string, std::string> KVOByteReader::ReadDictionary() {
    std::map<std::string, std::string> entries;
    while (canRead()) {
        const auto line = ReadLine();
        // Bytes may remain and still hold no line, when all of them are control bytes that the
        // read skips.
        if (!line) break;
        if (line->starts_with("//")) continue;
        const auto equals = line->find('=');
        // Text is needed on both sides, so "=x" and "x=" are passed over. The first sign splits:
        // "a=b=c" gives "a" and "b=c".
        if (equals == std::string::npos || equals == 0 || equals + 1 == line->size()) continue;
        const std::string key(trimmed(std::string_view(*line).substr(0, equals)));
        // Trimming comes before the conversion, so a backslash-n written at either end of the
        // value survives as a line feed.
        entries[key] = withLineFeeds(std::string(trimmed(std::string_view(*line).substr(equals + 1))));
    }
    return entries;
}

const std::vector<std::string>* KVOByteReader::ReadCSV() {
    mTemp.clear();
    std::string line;
    bool insideQuotes = false;
    std::size_t fieldStart = 0;
    // Where the scan goes on: a line joined to an open quoted field is scanned from the join only, since
    // everything before it scans the same as before.
    std::size_t scanFrom = 0;

    while (canRead()) {
        if (insideQuotes) {
            // Read without skipping, so empty lines and leading tabs inside the quoted field are
            // kept.
            const auto next = ReadLine(false);
            if (!next) return nullptr;
            scanFrom = line.size();
            line += '\n';
            line += withLineFeeds(*next);
        } else {
            const auto next = ReadLine(true);
            if (!next) return nullptr;
            line = withLineFeeds(*next);
            fieldStart = 0;
            scanFrom = 0;
        }

        for (std::size_t i = scanFrom; i < line.size(); ++i) {
            const char ch = line[i];
            if (ch == ',') {
                if (insideQuotes) continue;
                mTemp.emplace_back(line.substr(fieldStart, i - fieldStart));
                fieldStart = i + 1;
            } else if (ch == '"') {
                if (!insideQuotes) {
                    fieldStart = i + 1;
                    insideQuotes = true;
                } else if (i + 1 == line.size()) {
                    mTemp.push_back(unquoted(std::string_view(line).substr(fieldStart, i - fieldStart)));
                    // Returns here because the code after the loop would add the same field again,
                    // with its closing quote.
                    return &mTemp;
                } else if (line[i + 1] == '"') {
                    // Passes the second quote of a pair so that it does not close the field; the
                    // pair is joined when the field is stored. The line "a""b",c gives a"b and c.
                    ++i;
                } else {
                    mTemp.push_back(unquoted(std::string_view(line).substr(fieldStart, i - fieldStart)));
                    insideQuotes = false;
                    if (line[i + 1] == ',') {
                        // Passes the comma too, or the next step would take it as the end of a
                        // field and add this text a second time.
                        ++i;
                        fieldStart = i + 1;
                    }
                }
            }
        }

        // A quoted field still open goes on in the next line, also when its opening quote ended this one.
        if (insideQuotes) continue;
        // A line that ends in a comma gets no empty last field: "a,b," gives two fields.
        if (fieldStart < line.size()) mTemp.emplace_back(line.substr(fieldStart));
        return &mTemp;
    }
    // Reached at the end of the data, also with a quoted field still open; that unfinished record
    // is not returned.
    return nullptr;
}
