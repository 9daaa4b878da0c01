#include "program/info_file.hpp"

#include "console/numbers.hpp"
#include "engine/data_set_error.hpp"
#include "storage/file_names.hpp"

namespace tov {

InfoFile readInfo(console::SequentialReader& in) {
    InfoFile info;
    info.diskLabel = in.listReadText();
    info.fileExt = in.listReadText();
    in.listReadNumber();
    in.listReadNumber();
    info.nameFieldA = roundToInt(in.listReadNumber());
    info.nameFieldB = roundToInt(in.listReadNumber());
    // Every data file's name is built with it, so it may be nothing but an extension.
    if (!isPlainDosExtension(info.fileExt))
        throw DataSetError("INFO: \"" + info.fileExt + "\" is not a file extension (1 to 3 letters or digits)");
    return info;
}

}  // namespace tov
