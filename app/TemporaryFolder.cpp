/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "app/TemporaryFolder.h"

#include "platform/app/AppError.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace app {

TemporaryFolder::TemporaryFolder(const char* prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp writes the final name into this buffer, so the path is taken from it afterwards.
    if (!::mkdtemp(pattern.data()))
        throw platform::AppError("cannot make a temporary folder: " + std::string(std::strerror(errno)));
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error here keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace app
