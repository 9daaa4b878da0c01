/*
 * Makes a randomly suffixed folder when constructed and deletes it with all its contents when
 * destroyed.
 */
#include "tools/preview/temporary_folder.hpp"

#include <random>
#include <system_error>

namespace tov::preview {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::random_device random;
    path_ = fs::temp_directory_path() / (prefix + std::to_string(random()));
    fs::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

}  // namespace tov::preview
