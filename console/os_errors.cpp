/*
 * Translates errno values into a smaller set of DOS errors, several of them sharing one number,
 * and pairs that number with the file's DOS name in an error object.
 */
#include "console/os_errors.hpp"

#include <cerrno>

namespace tov::console {

int dosErrorNumber(int osError) {
    switch (osError) {
        case ENOENT: return dos::FileNotFound;
        case ENOTDIR: return dos::PathNotFound;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return dos::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY: return dos::PermissionDenied;
        case EISDIR: return dos::PathFileAccessError;
        case EMFILE:
        case ENFILE: return dos::TooManyFiles;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ: return dos::BadFileName;
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM: return dos::DiskNotReady;
        case EBADF: return dos::BadFileNameOrNumber;
        default: return dos::DeviceIOError;   // EIO and the rest: the diskette misbehaved
    }
}

// The error is returned, not thrown, so the caller decides when to raise it.
DosError dosErrorFor(int osError, const std::string& dosName) {
    return DosError(dosErrorNumber(osError), dosName);
}

}  // namespace tov::console
