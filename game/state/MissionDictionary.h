#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

/// Mission id -> number of passed levels. Keeps its pairs in insertion order, the order the save records
/// list them in.
class MissionDictionary {
public:
    using Entry = std::pair<std::uint8_t, std::uint8_t>;

    std::optional<std::uint8_t> find(std::uint8_t key) const {
        auto it = std::ranges::find(entries_, key, &Entry::first);
        if (it == entries_.end()) return std::nullopt;
        return it->second;
    }

    /// Replaces the value of a present key in place or appends a new pair.
    void set(std::uint8_t key, std::uint8_t value) {
        auto it = std::ranges::find(entries_, key, &Entry::first);
        if (it == entries_.end())
            entries_.emplace_back(key, value);
        else
            it->second = value;
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const std::vector<Entry>& entries() const { return entries_; }
    bool operator==(const MissionDictionary&) const = default;

private:
    std::vector<Entry> entries_;
};
