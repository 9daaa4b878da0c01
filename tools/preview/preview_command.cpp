/*
 * Carries out the preview command from its words to the exit status. The words are parsed first,
 * then a source folder is compiled into a temporary data set while a finished data set is used
 * where it lies. Both ways meet in writePictures, which paints the pages and sends them to the
 * terminal or to a file. Exceptions from compiling, painting or formatting end as a message and
 * status 1.
 */
#include "tools/preview/preview_command.hpp"

#include <exception>
#include <filesystem>
#include <optional>

#include "tools/preview/page_pictures.hpp"
#include "tools/preview/picture_formats.hpp"
#include "tools/preview/temporary_folder.hpp"
#include "tools/tovdata/compile.hpp"
#include "tools/tovdata/text_file.hpp"

namespace tov::preview {

namespace fs = std::filesystem;

namespace {

struct PreviewArguments {
    fs::path folder;
    PictureRequest request;
    fs::path target;   // empty: the terminal
};

std::optional<int> pageNumber(const std::string& text) {
    // Three digits at most keep stoi within range. 0 is refused further down because onlyPage uses
    // it for every page, while 007 is accepted as 7.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const int page = std::stoi(text);
    return page >= 1 ? std::optional<int>(page) : std::nullopt;
}

std::optional<PreviewArguments> parse(const std::vector<std::string>& arguments) {
    PreviewArguments parsed;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& word = arguments[k];
        // An option that needs a value but comes last fails its own branch, and its leading dash
        // then keeps it from being taken as the folder, so parsing fails.
        const bool valueFollows = k + 1 < arguments.size();
        if (word == "--examples") {
            parsed.request.examples = true;
        } else if (word == "--page" && valueFollows) {
            // Stepping k here takes the value along with its option, so the loop does not read it
            // again as a word of its own.
            const auto page = pageNumber(arguments[++k]);
            if (!page) return std::nullopt;
            parsed.request.onlyPage = *page;
        } else if (word == "--to" && valueFollows) {
            parsed.target = arguments[++k];
        } else if (parsed.folder.empty() && !word.starts_with("-")) {
            parsed.folder = word;
        } else {
            return std::nullopt;
        }
    }
    if (parsed.folder.empty()) return std::nullopt;
    return parsed;
}

// The presence of info.txt alone decides whether the folder is compiled or painted directly.
bool isSourceFolder(const fs::path& folder) { return fs::exists(folder / "info.txt"); }

std::string formatted(const std::vector<PagePicture>& pictures, const PreviewArguments& arguments) {
    // The extension is compared as written, so .PDF in capitals is refused like any unknown one.
    const std::string kind = arguments.target.extension().string();
    if (kind == ".html" || kind == ".htm") return htmlPage(pictures, arguments.folder.filename().string());
    if (kind == ".pdf") return pdfDocument(pictures);
    if (kind == ".png") return pngPicture(pictures);
    throw std::runtime_error(arguments.target.string() + ": the picture is written as .html, .png or .pdf");
}

int writePictures(const fs::path& dataSet, const PreviewArguments& arguments, std::ostream& out,
                  std::ostream& errors) {
    const std::vector<PagePicture> pictures = paintPages(dataSet, arguments.request);
    if (arguments.target.empty()) {
        out << terminalText(pictures);
        return 0;
    }
    // The text is formatted before writeFileBytes is called, so an unknown extension throws
    // without the target being touched.
    if (datatool::writeFileBytes(arguments.target, formatted(pictures, arguments))) return 0;
    errors << arguments.target.string() << ": cannot be written\n";
    return 1;
}

}  // namespace

int previewCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& errors) {
    const auto arguments = parse(words);
    if (!arguments) {
        errors << "usage: tovdata preview SOURCE-OR-DATA-SET [--page N] [--examples] [--to FILE.html|.png|.pdf]\n";
        return 2;
    }
    if (!fs::is_directory(arguments->folder)) {
        errors << arguments->folder.string() << ": is not a folder\n";
        return 1;
    }
    try {
        if (!isSourceFolder(arguments->folder)) return writePictures(arguments->folder, *arguments, out, errors);
        // Lives until the return below has finished, because painting reads the compiled files
        // from this folder.
        const TemporaryFolder compiled("tovdata-preview-data-");
        const datatool::Problems problems = datatool::compileDataSet(arguments->folder, compiled.path());
        // Every problem is printed, but only errors stop the preview; with mere warnings the pages
        // are still painted.
        for (const auto& problem : problems) errors << problem << "\n";
        if (hasErrors(problems)) return 1;
        return writePictures(compiled.path(), *arguments, out, errors);
    } catch (const std::exception& error) {
        // Names the folder the user gave, even when the fault arose in the temporary compiled one.
        errors << arguments->folder.string() << ": " << error.what() << "\n";
        return 1;
    }
}

}  // namespace tov::preview
