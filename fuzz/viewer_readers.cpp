#include "fuzz/viewer_readers.hpp"

#include <algorithm>
#include <memory>

#include "console/dos_error.hpp"
#include "console/files.hpp"
#include "engine/page_model.hpp"
#include "fuzz/sample_workspace.hpp"
#include "popup/page_directory.hpp"
#include "viewers/help_text.hpp"
#include "viewers/help_topic.hpp"
#include "viewers/intro_layout.hpp"
#include "viewers/intro_pages.hpp"
#include "viewers/page_examples.hpp"

namespace tov::fuzzing {

namespace {

constexpr int kHelpStatPieceRecords = 8;

// A damaged file is refused with a DOS error, which the program recovers from.
template <typename Read>
void recovered(Read&& read) {
    try {
        read();
    } catch (const console::DosError&) {
    }
}

// A partial last record counts: it reads padded with blanks.
int recordsIn(std::string_view bytes, int recordLength) {
    const auto length = static_cast<std::size_t>(recordLength);
    return static_cast<int>((bytes.size() + length - 1) / length);
}

console::RandomFile recordsOf(std::string_view bytes, const char* dosName, int recordLength) {
    return console::RandomFile::ofContents(std::make_shared<const std::string>(bytes), dosName, recordLength);
}

// The title of a topic, its first page and its last.
void readTopicText(console::RandomFile& text, const HelpTopic& topic) {
    readHelpTitle(text, topic);
    const int pages = topic.pageTotal();
    if (pages >= 1) readHelpPage(text, topic, 1);
    if (pages > 1) readHelpPage(text, topic, pages);
}

}  // namespace

void helpStatRead(std::string_view bytes) {
    static console::RandomFile text = console::RandomFile::ofContents(sampleWorkspace().delivered("HELPTEXT.ZRU"),
                                                                      "HELPTEXT.ZRU", kHelpTextRecordLength);
    console::RandomFile stat = recordsOf(bytes, "HELPSTAT.ZRU", kHelpStatRecordLength);
    // One record past the end too: it reads as blanks. A topic whose title would lie before
    // record 1 is left out: the viewer's reading of it ends at once in a DOS error, and
    // throwing that costs more than all the rest of the reading.
    for (int topic = 1; topic <= recordsIn(bytes, kHelpStatRecordLength) + 1; ++topic) {
        const HelpTopic read = readHelpTopic(stat, topic);
        if (read.firstRecord >= 1) readTopicText(text, read);
    }
}

void helpTextRead(std::string_view bytes) {
    console::RandomFile text = recordsOf(bytes, "HELPTEXT.ZRU", kHelpTextRecordLength);
    const HelpTopic whole{1, std::max(1, recordsIn(bytes, kHelpTextRecordLength))};
    readHelpTitle(text, whole);
    for (int page = 1; page <= whole.pageTotal(); ++page) readHelpPage(text, whole, page);
}

void introRead(std::string_view bytes) {
    console::SequentialReader intro = console::SequentialReader::ofContents(std::string(bytes), "INTRO.ZRU");
    recovered([&] {
        for (const int lineCount : readIntroLineCounts(intro)) {
            const IntroPageLayout layout = introPageLayout(lineCount);
            for (int k = 1; k <= lineCount; ++k) {
                const std::string line = intro.lineRead();
                if (layout.typed()) typedColumn(static_cast<int>(line.size()), 1);
            }
        }
    });
}

void pageDirectoryRead(const Engine& started, std::string_view bytes) {
    console::SequentialReader browse = console::SequentialReader::ofContents(std::string(bytes), "BROWSE.ZRU");
    recovered([&] { readDirectoryLines(browse, started.pages.pageCount); });
}

// F5 opens EXAMPLE again for each page. Pages 1 to 3: the lines of no earlier field, of a few
// and of more passed over; the later pages read the lines of the file alike, only more of them.
void pageExamplesRead(const Engine& started, std::string_view bytes) {
    for (int page = 1; page <= std::min(3, started.pages.pageCount); ++page) {
        console::SequentialReader examples = console::SequentialReader::ofContents(std::string(bytes), "EXAMPLE.ZRU");
        recovered([&] { readPageExamples(examples, pageFirstField(started, page), pageLastField(started, page),
                                         [](int, const std::string&) {}); });
    }
}

std::vector<std::string> helpStatPieces(const std::string& delivered) {
    constexpr std::size_t piece = kHelpStatPieceRecords * kHelpStatRecordLength;
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < delivered.size(); at += piece) pieces.push_back(delivered.substr(at, piece));
    return pieces;
}

std::vector<std::string> helpTextTopics(const std::string& delivered) {
    const std::shared_ptr<const std::string> stat = sampleWorkspace().delivered("HELPSTAT.ZRU");
    console::RandomFile topics = console::RandomFile::ofContents(stat, "HELPSTAT.ZRU", kHelpStatRecordLength);
    std::vector<std::string> seeds;
    for (int n = 1; n <= recordsIn(*stat, kHelpStatRecordLength); ++n) {
        const HelpTopic topic = readHelpTopic(topics, n);
        if (!topic.hasText() || topic.firstRecord < 1) continue;
        const auto from = static_cast<std::size_t>(topic.firstRecord - 1) * kHelpTextRecordLength;
        const auto length = static_cast<std::size_t>(topic.lastRecord - topic.firstRecord + 1) * kHelpTextRecordLength;
        if (from >= delivered.size()) continue;
        std::string seed = delivered.substr(from, length);
        if (std::find(seeds.begin(), seeds.end(), seed) == seeds.end()) seeds.push_back(std::move(seed));
    }
    return seeds;
}

}  // namespace tov::fuzzing
