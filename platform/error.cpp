// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/error.h"

#include <cerrno>
#include <cstring>

namespace bv {

QString DescriptionOf(const std::exception& e) {
    if (auto* rt = dynamic_cast<const RuntimeError*>(&e)) return rt->Description();
    return QString::fromLocal8Bit(e.what());
}

QString HandlerErrorText(const std::exception& e, int handlerNumber) {
    return DescriptionOf(e) + QStringLiteral(" --- ") + QString::number(handlerNumber);
}

QString SystemErrorText(int errnum) {
    return QString::fromLocal8Bit(std::strerror(errnum));
}

void ThrowSystemError(int errnum) {
    int number = 0;
    switch (errnum) {
        case EACCES:
        case EPERM:
            number = kErrPathFileAccess;
            break;
        case ENOENT:
        case ENOTDIR:
            number = kErrPathNotFound;
            break;
        case EEXIST:
        case ENOTEMPTY:
            number = kErrFileExists;
            break;
        default:
            number = 1000 + errnum;
    }
    throw RuntimeError(number, SystemErrorText(errnum));
}

}  // namespace bv
