#include "console/directory_index.hpp"

#include <cctype>
#include <chrono>
#include <system_error>
#include <utility>
#include <vector>

#include "console/dos_names.hpp"
#include "console/os_errors.hpp"

namespace tov::console {

namespace fs = std::filesystem;

namespace {

// A folder whose modification time is this close to the moment it was read may change again
// within the same tick of a coarse clock (FAT keeps two seconds): such a reading is not kept.
constexpr auto kSettleTime = std::chrono::seconds(2);

// A name of this many letters or fewer has few spellings (256 at most) and is looked for by a
// stat of each; a longer one in a reading of the folder.
constexpr std::size_t kMostLettersToSpell = 8;

bool entryExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::vector<std::size_t> letterPlaces(const std::string& name) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (isAsciiLetter(name[i])) places.push_back(i);
    return places;
}

// Spelling `variant` of the name: bit k (from the top) set puts the k-th letter in lower case.
// Counting up from 0 gives the spellings in byte order, as upper case comes before lower case.
std::string spelling(std::string name, const std::vector<std::size_t>& letters, unsigned variant) {
    for (std::size_t k = 0; k < letters.size(); ++k) {
        char& c = name[letters[k]];
        const bool lower = (variant >> (letters.size() - 1 - k)) & 1U;
        c = static_cast<char>(lower ? std::tolower(static_cast<unsigned char>(c)) : std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

}  // namespace

std::optional<fs::path> DirectoryIndex::find(const fs::path& directory, const std::string& name,
                                             const std::string& dosName) {
    if (entryExists(directory / name)) return directory / name;
    const std::vector<std::size_t> letters = letterPlaces(name);
    if (letters.size() <= kMostLettersToSpell) {
        for (unsigned variant = 0; variant < (1U << letters.size()); ++variant) {
            const std::string candidate = spelling(name, letters, variant);
            if (entryExists(directory / candidate)) return directory / candidate;
        }
        return std::nullopt;
    }
    const Listing& listing = listingOf(directory, dosName);
    const auto found = listing.byUpperName.find(upperCase(name));
    if (found == listing.byUpperName.end()) return std::nullopt;
    return directory / found->second;
}

const DirectoryIndex::Listing& DirectoryIndex::listingOf(const fs::path& directory, const std::string& dosName) {
    std::error_code error;
    const fs::file_time_type modified = fs::last_write_time(directory, error);
    if (error) throw dosErrorFor(error.value(), dosName);
    Listing& kept = listings_[directory];
    if (kept.settled && kept.modified == modified) return kept;

    Listing listing{modified, fs::file_time_type::clock::now() - modified >= kSettleTime, {}};
    fs::directory_iterator it(directory, error);
    if (error) throw dosErrorFor(error.value(), dosName);
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) throw dosErrorFor(error.value(), dosName);
        const std::string entry = it->path().filename().string();
        auto [place, added] = listing.byUpperName.emplace(upperCase(entry), entry);
        if (!added && entry < place->second) place->second = entry;
    }
    if (error) throw dosErrorFor(error.value(), dosName);
    kept = std::move(listing);
    return kept;
}

}  // namespace tov::console
