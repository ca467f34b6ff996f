/*
 * Gathers the machine's model, system name and memory from firmware files, os-release, uname and
 * sysconf. Each source may fail on its own, leaving a default or a shorter text in its field.
 */
#include "platform/device/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

namespace platform {
namespace {

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // For "  ab " the first kept index is 2 and the last is 3, so the length is 2.
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

std::string firstLine(FileSystem& files, const std::string& path) {
    const auto text = files.readText(path);
    if (!text.ok()) return {};
    return trimmed(std::string_view(text.value()).substr(0, text.value().find('\n')));
}

/// The value of KEY=value or KEY="value" in an os-release file.
std::string osReleaseValue(std::string_view text, std::string_view key) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // The '=' must follow the key directly, so NAME does not match a line such as NAME_X=1.
        // The first matching line wins.
        if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != '=') continue;
        std::string value = trimmed(line.substr(key.size() + 1));
        // Strips one pair of equal quotes; the size check keeps a lone quote from counting as both
        // ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

} // namespace

std::string DeviceInfo::prettyName(std::string_view osRelease) {
    std::string name = osReleaseValue(osRelease, "PRETTY_NAME");
    return name.empty() ? osReleaseValue(osRelease, "NAME") : name;
}

DeviceInfo DeviceInfo::read(FileSystem& files) {
    DeviceInfo info;
    const std::string vendor = firstLine(files, "/sys/class/dmi/id/sys_vendor");
    const std::string product = firstLine(files, "/sys/class/dmi/id/product_name");
    // Trimming drops the joining space when either part is missing. With both missing the text is
    // empty and the default model stays.
    const std::string model = trimmed(vendor + " " + product);
    if (!model.empty()) info.model = model;

    auto release = files.readText("/etc/os-release");
    // The second path is read only when the first cannot be.
    if (!release.ok()) release = files.readText("/usr/lib/os-release");
    const std::string distribution = release.ok() ? prettyName(release.value()) : std::string();
    utsname system{};
    const std::string kernel = ::uname(&system) == 0 ? std::string(system.sysname) + " " + system.release : "Linux";
    info.operatingSystem = distribution.empty() ? kernel : distribution + ", " + kernel;

    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // Both calls give -1 on failure, which leaves the total at 0. Otherwise 4194304 pages of 4096
    // bytes make 16384 MB.
    if (pages > 0 && pageSize > 0) info.totalMemoryMb = std::int64_t(pages) * pageSize / (1024 * 1024);
    return info;
}

} // namespace platform
