// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/error.h"

#include "platform/handlerfailure.h"
#include "platform/texts.h"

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

HandlerFailure FailureOf(const std::exception& e, int handler, MsgIcon icon) {
    return HandlerFailure{handler, DescriptionOf(e), QString(), icon};
}

// The afterword, when there is one, follows after two CrLf: description "Locked", handler 10 and
// afterword "Close it" give "Locked --- 10", then an empty line, then "Close it".
QString HandlerFailureText(const HandlerFailure& failure) {
    QString text = failure.description + QStringLiteral(" --- ") + QString::number(failure.handler);
    if (!failure.afterword.isEmpty()) text += CrLf + CrLf + failure.afterword;
    return text;
}

QString SystemErrorText(int errnum) {
    return QString::fromLocal8Bit(std::strerror(errnum));
}

// Two errno values share each named number, so EACCES and EPERM both give 75; every other errno is
// offset by 1000, errno 28 giving 1028.
int SystemErrorNumber(int errnum) {
    switch (errnum) {
        case EACCES:
        case EPERM:
            return kErrPathFileAccess;
        case ENOENT:
        case ENOTDIR:
            return kErrPathNotFound;
        case EEXIST:
        case ENOTEMPTY:
            return kErrFileExists;
        default:
            return 1000 + errnum;
    }
}

void ThrowSystemError(int errnum) {
    throw RuntimeError(SystemErrorNumber(errnum), SystemErrorText(errnum));
}

}  // namespace bv
