#pragma once

#include <cstddef>
#include <random>
#include <string>

namespace tov::test_support {

// Short texts of a few characters, the same every run, for tests that edit at random.
class RandomText {
public:
    RandomText(unsigned seed, std::string alphabet) : random_(seed), alphabet_(std::move(alphabet)) {}

    std::size_t upTo(std::size_t most) { return std::uniform_int_distribution<std::size_t>(0, most)(random_); }
    std::string text(std::size_t longest) {
        std::string text(upTo(longest), ' ');
        for (char& c : text) c = alphabet_[upTo(alphabet_.size() - 1)];
        return text;
    }

private:
    std::mt19937 random_;
    std::string alphabet_;
};

}  // namespace tov::test_support
