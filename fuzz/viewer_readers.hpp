#pragma once
// The reader targets of the viewers' files: HELPSTAT, HELPTEXT, INTRO, BROWSE and EXAMPLE
// handed as bytes to the code the viewers read them with. Nothing is drawn and no key is
// pressed; the fuzz targets fuzz_helptext, fuzz_intro, ... go through the viewers themselves.

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"

namespace tov::fuzzing {

void helpStatRead(std::string_view bytes);   // each record's topic, and its text in the delivered HELPTEXT
void helpTextRead(std::string_view bytes);   // the bytes as the text of one topic, page by page
void introRead(std::string_view bytes);      // the counts, then every page's lines
// Over the page table start-up read from the delivered files.
void pageDirectoryRead(const Engine& started, std::string_view bytes);
void pageExamplesRead(const Engine& started, std::string_view bytes);   // the examples of the first pages

// Seeds: HELPSTAT in pieces of a few records, HELPTEXT one topic (title and text) a seed.
std::vector<std::string> helpStatPieces(const std::string& delivered);
std::vector<std::string> helpTextTopics(const std::string& delivered);

}  // namespace tov::fuzzing
